#!/usr/bin/env bash
# Names on a console window: the Windows program runs a batch with its standard output on a
# console (Wine's, in a pseudo-terminal made by script(1), which shows what the console holds
# as UTF-8), once for a page saved in UTF-8 and once for one in Windows-1252, with the players
# "René" and "Miëke". Both batch lines must show the names as written. The page's file name is
# short, so that the names stand before the console's 80th column, where its lines wrap. Beside
# it lies Łukasz.txt, a file that looks like a page but is none: the batch names it on standard
# error, which must show the name as written too (Ł is in no ANSI code page of Western Europe, so
# the program holds the name in UTF-8). The console may show a blank by moving the cursor, so
# that line is compared without its blanks.
#
# Usage: console_names.sh WINDOWS_PROGRAM SOURCE_DIR [EMULATOR...]
set -euo pipefail

if (($# < 2)); then
  echo "usage: $0 WINDOWS_PROGRAM SOURCE_DIR [EMULATOR...]" >&2
  exit 2
fi
windows_prog=$(realpath "$1")
bron=$2
shift 2
emulator=("$@")
export WINEDEBUG=${WINEDEBUG:--all}

werk=$(mktemp -d)
trap 'rm -rf "$werk"' EXIT
printf 'b\r\n\r\n' >"$werk/invoer"
verwacht=$(printf 'Ren\xc3\xa9-Mi\xc3\xabke')

fouten=0
for codering in utf-8 windows-1252; do
  map="$werk/$codering"
  mkdir -p "$map"
  if [ "$codering" = utf-8 ]; then rene='Ren\xc3\xa9' mieke='Mi\xc3\xabke'; else rene='Ren\xe9' mieke='Mi\xebke'; fi
  perl -pe "s/jan\\.b/$rene/g; s/piet/$mieke/g" "$bron/tests/e2e/fixtures/toernooi_paren.txt" \
    >"$map/z.txt"
  printf 'Spel 1 (N/Niemand)\n' >"$map/$(printf '\xc5\x81ukasz.txt')"
  opdracht=$(printf '%q ' "${emulator[@]}" "$windows_prog")
  (cd "$map" && script -qec "$opdracht < $(printf '%q' "$werk/invoer")" /dev/null >"$werk/scherm" 2>&1)
  # What the terminal shows, without its control sequences and line ends.
  perl -pe 's/\e\[[0-9;?]*[A-Za-z]//g; s/\e\][^\a]*\a//g; s/\r//g' "$werk/scherm" >"$werk/tekst"
  if grep -aqF "$verwacht" "$werk/tekst"; then
    echo "$codering: the console shows $verwacht"
  else
    echo "FOUT: $codering: the console does not show $verwacht; it shows:" >&2
    grep -a 'spellen' "$werk/tekst" >&2 || cat "$werk/tekst" >&2
    fouten=$((fouten + 1))
  fi
  overgeslagen=$(printf '\xc5\x81ukasz.txtovergeslagen')
  if tr -d ' ' <"$werk/tekst" | grep -aqF "$overgeslagen"; then
    echo "$codering: standard error shows $overgeslagen"
  else
    echo "FOUT: $codering: standard error does not show $overgeslagen; the console shows:" >&2
    grep -a 'overgeslagen' "$werk/tekst" >&2 || cat "$werk/tekst" >&2
    fouten=$((fouten + 1))
  fi
done
exit $((fouten > 0))
