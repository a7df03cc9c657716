#!/usr/bin/env bash
# A page saved in UTF-8 whose players are "René" and "Miëke", run by the Linux and by the
# Windows program (windows_matches_linux.sh): both leave the same files under the same names
# (René_Miëke_p.dat and the session files ending in René, UTF-8 on the Linux side of Wine) with
# the same contents, the partnership totals included; a minimum of one board lets the pair's
# block into overzicht.txt.
#
# Usage: accented_names_match_linux.sh LINUX_PROGRAM WINDOWS_PROGRAM SOURCE_DIR [EMULATOR...]
set -euo pipefail

if (($# < 3)); then
  echo "usage: $0 LINUX_PROGRAM WINDOWS_PROGRAM SOURCE_DIR [EMULATOR...]" >&2
  exit 2
fi
linux_program=$(realpath "$1")
source_dir=$3
if [ ! -x "$linux_program" ]; then
  echo "Linux program $linux_program missing:" \
    "build it first (cmake --workflow --preset default)" >&2
  exit 1
fi

pages_dir=$(mktemp -d)
trap 'rm -rf "$pages_dir"' EXIT
perl -pe 's/jan\.b/Ren\xc3\xa9/g; s/piet/Mi\xc3\xabke/g' \
  "$source_dir/tests/e2e/fixtures/toernooi_paren.txt" >"$pages_dir/zondag.txt"
# The program's own settings file, with the partnership minimum at one board.
(cd "$pages_dir" && printf 'e\n' | "$linux_program" >/dev/null)
rm -rf "$pages_dir/output" "$pages_dir/data"
perl -pi -e 's/^parameter 1;24;/parameter 1;1;/' "$pages_dir/Init_Kaartlens.csv"
grep -q '^parameter 1;1;' "$pages_dir/Init_Kaartlens.csv"

KAARTLENS_PAGES_DIR="$pages_dir" bash "$(dirname "$0")/windows_matches_linux.sh" "$@"
