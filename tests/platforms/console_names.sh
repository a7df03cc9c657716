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
windows_program=$(realpath "$1")
source_dir=$2
shift 2
emulator=("$@")
export WINEDEBUG=${WINEDEBUG:--all}

source "$(dirname "$0")/../support/script_helpers.sh"
printf 'b\r\n\r\n' >"$work_dir/input"
expected_names=$(printf 'Ren\xc3\xa9-Mi\xc3\xabke')
expected_skip_note=$(printf '\xc5\x81ukasz.txtovergeslagen')

for encoding in utf-8 windows-1252; do
  folder="$work_dir/$encoding"
  mkdir -p "$folder"
  if [ "$encoding" = utf-8 ]; then
    rene='Ren\xc3\xa9' mieke='Mi\xc3\xabke'
  else
    rene='Ren\xe9' mieke='Mi\xebke'
  fi
  perl -pe "s/jan\\.b/$rene/g; s/piet/$mieke/g" \
    "$source_dir/tests/e2e/fixtures/toernooi_paren.txt" >"$folder/z.txt"
  printf 'Spel 1 (N/Niemand)\n' >"$folder/$(printf '\xc5\x81ukasz.txt')"
  command_line=$(printf '%q ' "${emulator[@]}" "$windows_program")
  (cd "$folder" && script -qec "$command_line < $(printf '%q' "$work_dir/input")" /dev/null \
    >"$work_dir/screen" 2>&1)
  # What the terminal shows, without its control sequences and line ends.
  perl -pe 's/\e\[[0-9;?]*[A-Za-z]//g; s/\e\][^\a]*\a//g; s/\r//g' "$work_dir/screen" \
    >"$work_dir/text"
  if grep -aqF "$expected_names" "$work_dir/text"; then
    echo "$encoding: the console shows $expected_names"
  else
    fault "$encoding: the console does not show $expected_names; it shows:"
    grep -a 'spellen' "$work_dir/text" >&2 || cat "$work_dir/text" >&2
  fi
  if tr -d ' ' <"$work_dir/text" | grep -aqF "$expected_skip_note"; then
    echo "$encoding: standard error shows $expected_skip_note"
  else
    fault "$encoding: standard error does not show $expected_skip_note; the console shows:"
    grep -a 'overgeslagen' "$work_dir/text" >&2 || cat "$work_dir/text" >&2
  fi
done
exit $((faults > 0))
