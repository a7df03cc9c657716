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
linux_prog=$(realpath "$1")
bron=$3
if [ ! -x "$linux_prog" ]; then
  echo "Linux program $linux_prog missing: build it first (cmake --workflow --preset default)" >&2
  exit 1
fi

paginas=$(mktemp -d)
trap 'rm -rf "$paginas"' EXIT
perl -pe 's/jan\.b/Ren\xc3\xa9/g; s/piet/Mi\xc3\xabke/g' \
  "$bron/tests/e2e/fixtures/toernooi_paren.txt" >"$paginas/zondag.txt"
# The program's own settings file, with the partnership minimum at one board.
(cd "$paginas" && printf 'e\n' | "$linux_prog" >/dev/null)
rm -rf "$paginas/output" "$paginas/data"
perl -pi -e 's/^parameter 1;24;/parameter 1;1;/' "$paginas/Init_Kaartlens.csv"
grep -q '^parameter 1;1;' "$paginas/Init_Kaartlens.csv"

PAGINAS="$paginas" bash "$(dirname "$0")/windows_matches_linux.sh" "$@"
