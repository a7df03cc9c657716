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
bron=$(realpath "$2")
shift 2
emulator=("$@")
export WINEDEBUG=${WINEDEBUG:--all}

source "$(dirname "$0")/../support/script_helpers.sh"

naam=${zip##*/}
versie=${naam#kaartlens-}
versie=${versie%-windows.zip}
if [ "$naam" != "kaartlens-$versie-windows.zip" ] || [ -z "$versie" ]; then
  fout "$naam is not named kaartlens-<version>-windows.zip"
fi

unzip -l "$zip"
verwacht=$(
  printf '%s\n' kaartlens.exe LEESMIJ.txt voorbeeld/
  for pagina in "$bron"/examples/*.txt; do echo "voorbeeld/${pagina##*/}"; done
)
inhoud=$(unzip -Z1 "$zip")
if [ "$(LC_ALL=C sort <<<"$inhoud")" != "$(LC_ALL=C sort <<<"$verwacht")" ]; then
  fout "the zip holds other entries than expected:"
  diff <(LC_ALL=C sort <<<"$verwacht") <(LC_ALL=C sort <<<"$inhoud") >&2 || true
fi

uit="$werk/uit"
unzip -q "$zip" -d "$uit"
for pagina in "$bron"/examples/*.txt; do
  cmp -s "$pagina" "$uit/voorbeeld/${pagina##*/}" || fout "voorbeeld/${pagina##*/} differs from examples/"
done
leesmij="$uit/LEESMIJ.txt"
if [ ! -s "$leesmij" ]; then
  fout "LEESMIJ.txt missing or empty"
else
  heeft() { perl -0777 -ne "exit(/$1/ ? 0 : 1)" "$leesmij"; }
  if heeft '(?<!\r)\n'; then fout "LEESMIJ.txt has a line end without CR"; fi
  if heeft '\r(?!\n)'; then fout "LEESMIJ.txt has a CR without LF"; fi
  if heeft '[^\t\r\n\x20-\x7e]'; then fout "LEESMIJ.txt is not plain ASCII"; fi
  if heeft '@[A-Za-z_]+@'; then fout "LEESMIJ.txt has an unreplaced @VARIABLE@"; fi
  grep -q "^Versie $versie"$'\r'"\$" "$leesmij" || fout "LEESMIJ.txt does not name version $versie"
fi

# A player puts the program beside the pages and starts the batch with "b" and Enter.
map="$werk/map"
mkdir "$map"
cp "$uit/voorbeeld/"*.txt "$map/"
cp "$uit/kaartlens.exe" "$map/"
paginas=$(find "$bron/examples" -maxdepth 1 -name '*.txt' | wc -l)
status=0
(cd "$map" && printf 'b\n\n' | "${emulator[@]}" ./kaartlens.exe >"$werk/stdout" 2>"$werk/stderr") ||
  status=$?
((status == 0)) || fout "the batch ended with exit status $status"
grep -q "^Kaartlens - versie $versie - d\.d\. " "$werk/stdout" ||
  fout "the menu does not show version $versie"
grep -q "^$paginas bestanden succesvol geconverteerd - [0-9]* spellen\." "$werk/stdout" ||
  fout "no summary of $paginas converted pages"
[ ! -s "$werk/stderr" ] || fout "standard error is not empty: $(head -c 300 "$werk/stderr")"
[ -s "$map/output/overzicht.txt" ] || fout "output/overzicht.txt missing or empty"

if ((fouten > 0)); then
  echo "console output of the batch:" >&2
  tail -n 15 "$werk/stdout" >&2
  echo "$fouten fault(s) in the Windows package $naam" >&2
  exit 1
fi
echo "the Windows package $naam is complete and its program runs the example batch"
