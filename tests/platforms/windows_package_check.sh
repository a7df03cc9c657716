#!/usr/bin/env bash
# Checks the Windows package as a player gets it:
# - the zip is named kaartlens-<version>-windows.zip and holds exactly kaartlens.exe,
#   LEESMIJ.txt and the folder voorbeeld with the example pages, byte for byte;
# - LEESMIJ.txt is plain ASCII text with CR LF line ends (every Notepad shows it right);
# - the kaartlens.exe taken out of the zip, put with the example pages into a fresh folder,
#   shows the menu with the version of the zip's name, runs the batch over every page to its
#   summary with exit status 0, and leaves the overview per partnership.
#
# Usage: windows_package_check.sh ZIP SOURCE_DIR [EMULATOR...]
set -euo pipefail

if (($# < 2)); then
  echo "usage: $0 ZIP SOURCE_DIR [EMULATOR...]" >&2
  exit 2
fi
zip=$(realpath "$1")
source_dir=$(realpath "$2")
shift 2
emulator=("$@")
export WINEDEBUG=${WINEDEBUG:--all}

source "$(dirname "$0")/../support/script_helpers.sh"

zip_name=${zip##*/}
version=${zip_name#kaartlens-}
version=${version%-windows.zip}
if [ "$zip_name" != "kaartlens-$version-windows.zip" ] || [ -z "$version" ]; then
  fault "$zip_name is not named kaartlens-<version>-windows.zip"
fi

unzip -l "$zip"
expected_entries=$(
  printf '%s\n' kaartlens.exe LEESMIJ.txt voorbeeld/
  for page in "$source_dir"/examples/*.txt; do echo "voorbeeld/${page##*/}"; done
)
entries=$(unzip -Z1 "$zip")
if [ "$(LC_ALL=C sort <<<"$entries")" != "$(LC_ALL=C sort <<<"$expected_entries")" ]; then
  fault "the zip holds other entries than expected:"
  diff <(LC_ALL=C sort <<<"$expected_entries") <(LC_ALL=C sort <<<"$entries") >&2 || true
fi

unpacked="$work_dir/unpacked"
unzip -q "$zip" -d "$unpacked"
for page in "$source_dir"/examples/*.txt; do
  cmp -s "$page" "$unpacked/voorbeeld/${page##*/}" ||
    fault "voorbeeld/${page##*/} differs from examples/"
done
readme="$unpacked/LEESMIJ.txt"
if [ ! -s "$readme" ]; then
  fault "LEESMIJ.txt missing or empty"
else
  # Whether the Perl pattern $1 matches somewhere in LEESMIJ.txt.
  readme_has() { perl -0777 -ne "exit(/$1/ ? 0 : 1)" "$readme"; }
  if readme_has '(?<!\r)\n'; then fault "LEESMIJ.txt has a line end without CR"; fi
  if readme_has '\r(?!\n)'; then fault "LEESMIJ.txt has a CR without LF"; fi
  if readme_has '[^\t\r\n\x20-\x7e]'; then fault "LEESMIJ.txt is not plain ASCII"; fi
  if readme_has '@[A-Za-z_]+@'; then fault "LEESMIJ.txt has an unreplaced @VARIABLE@"; fi
  grep -q "^Versie $version"$'\r'"\$" "$readme" || fault "LEESMIJ.txt does not name version $version"
fi

# A player puts the program beside the pages and starts the batch with "b" and Enter.
folder="$work_dir/folder"
mkdir "$folder"
cp "$unpacked/voorbeeld/"*.txt "$folder/"
cp "$unpacked/kaartlens.exe" "$folder/"
page_count=$(find "$source_dir/examples" -maxdepth 1 -name '*.txt' | wc -l)
status=0
(cd "$folder" &&
  printf 'b\n\n' | "${emulator[@]}" ./kaartlens.exe >"$work_dir/stdout" 2>"$work_dir/stderr") ||
  status=$?
((status == 0)) || fault "the batch ended with exit status $status"
grep -q "^Kaartlens - versie $version - d\.d\. " "$work_dir/stdout" ||
  fault "the menu does not show version $version"
grep -q "^$page_count bestanden succesvol geconverteerd - [0-9]* spellen\." "$work_dir/stdout" ||
  fault "no summary of $page_count converted pages"
[ ! -s "$work_dir/stderr" ] || fault "standard error is not empty: $(head -c 300 "$work_dir/stderr")"
[ -s "$folder/output/overzicht.txt" ] || fault "output/overzicht.txt missing or empty"

if ((faults > 0)); then
  echo "console output of the batch:" >&2
  tail -n 15 "$work_dir/stdout" >&2
  echo "$faults fault(s) in the Windows package $zip_name" >&2
  exit 1
fi
echo "the Windows package $zip_name is complete and its program runs the example batch"
