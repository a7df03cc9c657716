#!/usr/bin/env bash
# Runs the Linux program and the Windows program (under an emulator such as Wine) on copies
# of the same folder of pages and checks that both leave the same results:
# - every text file of the Windows run has CR LF line ends only, and with CR LF turned into
#   LF equals the Linux file byte for byte;
# - the binary partnership files (data/*.dat) are equal byte for byte;
# - the console output, CR LF turned into LF and the printed paths "output\x" read as
#   "output/x", and the exit status are equal.
# Each run is a batch ("b") and a batch with the trace ("t"), typed as a console sends it.
#
# Usage: windows_matches_linux.sh LINUX_PROGRAM WINDOWS_PROGRAM SOURCE_DIR [EMULATOR...]
# The pages are SOURCE_DIR/examples when it holds pages, else SOURCE_DIR/tests/e2e/fixtures;
# the environment variable PAGINAS names another folder (pages and any other starting files).
set -euo pipefail

if (($# < 3)); then
  echo "usage: $0 LINUX_PROGRAM WINDOWS_PROGRAM SOURCE_DIR [EMULATOR...]" >&2
  exit 2
fi
linux_prog=$(realpath "$1")
windows_prog=$(realpath "$2")
bron=$3
shift 3
emulator=("$@")

if [ ! -x "$linux_prog" ]; then
  echo "Linux program $linux_prog missing: build it first (cmake --workflow --preset default)" >&2
  exit 1
fi

paginas="${PAGINAS:-$bron/examples}"
if [ -z "${PAGINAS:-}" ] && ! compgen -G "$paginas/*.txt" >/dev/null; then
  paginas="$bron/tests/e2e/fixtures"
fi
echo "pages: $paginas" >&2

source "$(dirname "$0")/../support/script_helpers.sh"
export WINEDEBUG=${WINEDEBUG:--all}

crlf_naar_lf() { perl -pe 's/\r\n/\n/g' "$1"; }
console_als_linux() { perl -pe 's/\r\n/\n/g; s{\boutput\\}{output/}g' "$1"; }
heeft_kale_lf() { perl -0777 -ne 'exit(/(?<!\r)\n/ ? 0 : 1)' "$1"; }

for opdracht in b t; do
  for platform in linux windows; do
    mkdir -p "$werk/$opdracht/$platform"
    cp -R "$paginas/." "$werk/$opdracht/$platform/map"
  done
  (cd "$werk/$opdracht/linux/map" &&
    printf '%s\n\n' "$opdracht" | "$linux_prog" >../stdout 2>../stderr) &&
    echo 0 >"$werk/$opdracht/linux/status" || echo $? >"$werk/$opdracht/linux/status"
  (cd "$werk/$opdracht/windows/map" &&
    printf '%s\r\n\r\n' "$opdracht" | "${emulator[@]}" "$windows_prog" >../stdout 2>../stderr) &&
    echo 0 >"$werk/$opdracht/windows/status" || echo $? >"$werk/$opdracht/windows/status"

  l="$werk/$opdracht/linux"
  w="$werk/$opdracht/windows"
  cmp -s "$l/status" "$w/status" ||
    fout "$opdracht: exit status $(cat "$l/status") on Linux, $(cat "$w/status") on Windows"
  for stroom in stdout stderr; do
    if ! console_als_linux "$w/$stroom" | cmp -s - "$l/$stroom"; then
      fout "$opdracht: $stroom differs:"
      console_als_linux "$w/$stroom" | diff "$l/$stroom" - | head -20 >&2 || true
    fi
  done

  lijst_l=$(cd "$l/map" && find . -type f | LC_ALL=C sort)
  lijst_w=$(cd "$w/map" && find . -type f | LC_ALL=C sort)
  if [ "$lijst_l" != "$lijst_w" ]; then
    fout "$opdracht: other files:"
    diff <(echo "$lijst_l") <(echo "$lijst_w") >&2 || true
  fi
  aantal=0
  while IFS= read -r f; do
    [ -f "$w/map/$f" ] || continue
    if cmp -s "$paginas/$f" "$l/map/$f" 2>/dev/null; then continue; fi  # an input file
    aantal=$((aantal + 1))
    case "$f" in
      ./data/*.dat)
        cmp -s "$l/map/$f" "$w/map/$f" || fout "$opdracht: $f differs (binary)"
        ;;
      *)
        if heeft_kale_lf "$w/map/$f"; then fout "$opdracht: $f has a line end without CR"; fi
        crlf_naar_lf "$w/map/$f" | cmp -s - "$l/map/$f" || fout "$opdracht: $f differs"
        ;;
    esac
  done <<<"$lijst_l"
  echo "$opdracht: compared $aantal result files and the console output" >&2
  ((aantal > 0)) || fout "$opdracht: no result files"
done

if ((fouten > 0)); then
  echo "$fouten difference(s) between the Windows and the Linux results" >&2
  exit 1
fi
echo "the Windows results equal the Linux results"
