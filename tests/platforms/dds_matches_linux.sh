#!/usr/bin/env bash
# Runs the double-dummy measuring tool of the Linux build (Debian's libdds) and of the Windows
# build (DDS built from source, under an emulator such as Wine) on the same seeded random deals
# and checks that every answer is the same: tables, par scores and contracts, opening leads
# and the play analysis.
#
# Usage: dds_matches_linux.sh LINUX_TOOL WINDOWS_TOOL [EMULATOR...]
# The environment variable DEALS sets the number of deals (default 6).
set -euo pipefail

if (($# < 2)); then
  echo "usage: $0 LINUX_TOOL WINDOWS_TOOL [EMULATOR...]" >&2
  exit 2
fi
linux_tool=$1
windows_tool=$2
shift 2
emulator=("$@")
if [ ! -x "$linux_tool" ]; then
  echo "Linux tool $linux_tool missing: build it first (cmake --workflow --preset default)" >&2
  exit 1
fi

source "$(dirname "$0")/../support/script_helpers.sh"
export WINEDEBUG=${WINEDEBUG:--all}

deals=${DEALS:-6}
options=(--deals "$deals" --seed 20210210 --threads 4 --memory 500 --print)
"$linux_tool" "${options[@]}" >"$work_dir/linux.txt" || fault "the Linux tool failed"
"${emulator[@]}" "$windows_tool" "${options[@]}" >"$work_dir/windows.txt" ||
  fault "the Windows tool failed"
# The answers, without the timings; CR LF of the Windows console read as LF.
grep -E '^(deal |  )' "$work_dir/linux.txt" >"$work_dir/linux.answers" || true
perl -pe 's/\r\n/\n/g' "$work_dir/windows.txt" | grep -E '^(deal |  )' \
  >"$work_dir/windows.answers" || true
lines=$(wc -l <"$work_dir/linux.answers")
((lines == 3 * deals)) || fault "the Linux tool printed $lines answer lines, not $((3 * deals))"
if ! cmp -s "$work_dir/linux.answers" "$work_dir/windows.answers"; then
  fault "the Windows answers differ from the Linux answers:"
  diff "$work_dir/linux.answers" "$work_dir/windows.answers" | head -n 20 >&2 || true
fi
grep -E 'CPU' "$work_dir/windows.txt" | perl -pe 's/\r//' >&2 || true
((faults == 0)) || exit 1
echo "the answers on $deals deals are the same on Linux and Windows"
