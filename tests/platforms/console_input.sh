#!/usr/bin/env bash
# Names typed in a console window: the Windows program runs with its standard input and output
# on a console (Wine's, in a pseudo-terminal made by script(1)) whose code page is 850, as on a
# Dutch Windows, so the console's bytes for "é" are not those of any page. The player types the
# name of a page at the menu, and Enter at the closing wait; the page must be found and
# converted. Once for "sessie_rené.txt" (é is in the ANSI code page), once for "Łukasz.txt"
# (Ł is in no ANSI code page of Western Europe), and once "Sessie_René" for "sessie_rené.txt", as
# Explorer shows the name, in other case. Input redirected from a file keeps its bytes:
# the name in UTF-8 and in Windows-1252 both find the page.
#
# Usage: console_input.sh WINDOWS_PROGRAM SOURCE_DIR [EMULATOR...]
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
page="$source_dir/tests/e2e/fixtures/toernooi_paren.txt"
session_file=output/Zondag_middag_toernooi_A20210207_jan_b.pbn
program_for_cmd=$(winepath -w "$windows_program" 2>/dev/null || echo "$windows_program")

# What the terminal shows so far, without control sequences, line ends and blanks.
screen_text() {
  perl -pe 's/\e\[[0-9;?]*[A-Za-z]//g; s/\e\][^\a]*\a//g; s/[\r\n ]//g' "$work_dir/screen"
}

# Waits until the terminal shows `$1` (without blanks); false after 30 seconds.
wait_for_screen() {
  for _ in $(seq 1 150); do
    screen_text 2>/dev/null | grep -aqF "$1" && return 0
    sleep 0.2
  done
  return 1
}

# Runs the program in a console window in the folder `$1`, types `$2` and Enter at the menu and
# Enter at the closing wait.
type_in_console() {
  local folder=$1 typed=$2
  rm -f "$work_dir/keys" "$work_dir/screen"
  mkfifo "$work_dir/keys"
  local command_line
  command_line=$(printf '%q ' "${emulator[@]}" cmd /c "chcp 850 > nul & $program_for_cmd")
  (cd "$folder" && timeout 120 script -qec "$command_line" /dev/null <"$work_dir/keys" \
    >"$work_dir/screen" 2>&1) &
  local console=$!
  exec 7>"$work_dir/keys"
  if wait_for_screen 'Invoer:'; then
    # Keys typed before the console reads them would pass through the terminal's own line
    # editing, which turns the Enter (CR) into a line feed.
    printf '%s\r' "$typed" >&7
    wait_for_screen 'programmaaftesluiten' && printf '\r' >&7
  fi
  sleep 1
  exec 7>&-
  wait "$console" || true
}

# Each line: the page's file name, then the name typed for it (as Explorer shows it: without
# ".txt", in other case).
while IFS='|' read -r name typed; do
  folder="$work_dir/console_$RANDOM"
  mkdir -p "$folder"
  cp "$page" "$folder/$name"
  type_in_console "$folder" "$typed"
  if [ -f "$folder/$session_file" ] && screen_text | grep -aqF 'Bestandgeconverteerd-2spellen.'; then
    echo "console: the typed name $typed finds its page $name"
  else
    fault "console: the typed name $typed does not find its page $name; the console shows:"
    perl -pe 's/\e\[[0-9;?]*[A-Za-z]//g; s/\e\][^\a]*\a//g; s/\r//g' "$work_dir/screen" |
      tail -5 >&2
  fi
done < <(printf 'sessie_ren\xc3\xa9.txt|sessie_ren\xc3\xa9.txt\n\xc5\x81ukasz.txt|\xc5\x81ukasz.txt\n'
  printf 'sessie_ren\xc3\xa9.txt|Sessie_Ren\xc3\xa9\n')

# Redirected input: the bytes as they are, in UTF-8 and in Windows-1252.
for typed in 'sessie_ren\xc3\xa9.txt' 'sessie_ren\xe9.txt'; do
  folder="$work_dir/redirected_$RANDOM"
  mkdir -p "$folder"
  cp "$page" "$folder/$(printf 'sessie_ren\xc3\xa9.txt')"
  printf "$typed\\r\\n\\r\\n" >"$work_dir/input"
  (cd "$folder" && "${emulator[@]}" "$windows_program" <"$work_dir/input" >"$work_dir/out" 2>&1) ||
    true
  if [ -f "$folder/$session_file" ]; then
    echo "redirected: the bytes $typed find the page"
  else
    fault "redirected: the bytes $typed do not find the page; the program wrote:"
    tail -3 "$work_dir/out" >&2
  fi
done
exit $((faults > 0))
