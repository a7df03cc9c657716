#!/usr/bin/env bash
# Runs the Linux program and the Windows program (under an emulator such as Wine) on copies
# of the same folder of pages and checks that both leave the same results:
# - every text file of the Windows run has CR LF line ends only, and with CR LF turned into
#   LF equals the Linux file byte for byte;
# - the binary partnership files (data/*.dat) are equal byte for byte;
# - the console output, CR LF turned into LF and the printed paths "output\x" read as
#   "output/x", and the exit status are equal.
# Each run is a batch ("b") and a batch with the trace ("t"), typed as a console sends it, with
# the double-dummy analysis: the batch's output/dubbeldummy.csv and the figures in
# output/overzicht.html must be there, so that both builds are shown to compute the same ones.
# Then, on the example pages, a page name typed as Explorer shows it (without ".txt", in other
# case) must convert that page, and a name of no page must name the nearest pages; and a page
# counted and then taken from the folder must make the next batch name data\vorige in the
# platform's form.
#
# Usage: windows_matches_linux.sh LINUX_PROGRAM WINDOWS_PROGRAM SOURCE_DIR [EMULATOR...]
# The pages are SOURCE_DIR/examples when it holds pages, else SOURCE_DIR/tests/e2e/fixtures;
# the environment variable KAARTLENS_PAGES_DIR names another folder (pages and any other
# starting files).
set -euo pipefail

if (($# < 3)); then
  echo "usage: $0 LINUX_PROGRAM WINDOWS_PROGRAM SOURCE_DIR [EMULATOR...]" >&2
  exit 2
fi
linux_program=$(realpath "$1")
windows_program=$(realpath "$2")
source_dir=$3
shift 3
emulator=("$@")

if [ ! -x "$linux_program" ]; then
  echo "Linux program $linux_program missing:" \
    "build it first (cmake --workflow --preset default)" >&2
  exit 1
fi

pages_dir="${KAARTLENS_PAGES_DIR:-$source_dir/examples}"
if [ -z "${KAARTLENS_PAGES_DIR:-}" ] && ! compgen -G "$pages_dir/*.txt" >/dev/null; then
  pages_dir="$source_dir/tests/e2e/fixtures"
fi
echo "pages: $pages_dir" >&2

source "$(dirname "$0")/../support/script_helpers.sh"
export WINEDEBUG=${WINEDEBUG:--all}
export KAARTLENS_DD=1

crlf_to_lf() { perl -pe 's/\r\n/\n/g' "$1"; }
console_as_linux() {
  perl -pe 's/\r\n/\n/g; s{\boutput\\}{output/}g; s{\bdata\\vorige}{data/vorige}g' "$1"
}
has_bare_lf() { perl -0777 -ne 'exit(/(?<!\r)\n/ ? 0 : 1)' "$1"; }

# Per menu choice and platform a folder with the run's working folder "run", its console
# output (stdout, stderr) and its exit status.
# The menu inputs: two batches, a typed page name and a name of no page (which names the
# nearest pages, after which the menu ends at the end of input).
choices=(b t)
if [ -f "$pages_dir/zondagmiddag_20210207.txt" ]; then
  choices+=(ZondagMiddag_20210207 zondagmidag)
fi
for choice in "${choices[@]}"; do
  for platform in linux windows; do
    mkdir -p "$work_dir/$choice/$platform"
    cp -R "$pages_dir/." "$work_dir/$choice/$platform/run"
  done
  (cd "$work_dir/$choice/linux/run" &&
    printf '%s\n\n' "$choice" | "$linux_program" >../stdout 2>../stderr) &&
    echo 0 >"$work_dir/$choice/linux/status" || echo $? >"$work_dir/$choice/linux/status"
  (cd "$work_dir/$choice/windows/run" &&
    printf '%s\r\n\r\n' "$choice" | "${emulator[@]}" "$windows_program" >../stdout 2>../stderr) &&
    echo 0 >"$work_dir/$choice/windows/status" || echo $? >"$work_dir/$choice/windows/status"

  linux_dir="$work_dir/$choice/linux"
  windows_dir="$work_dir/$choice/windows"
  cmp -s "$linux_dir/status" "$windows_dir/status" ||
    fault "$choice: exit status $(cat "$linux_dir/status") on Linux," \
      "$(cat "$windows_dir/status") on Windows"
  for stream in stdout stderr; do
    if ! console_as_linux "$windows_dir/$stream" | cmp -s - "$linux_dir/$stream"; then
      fault "$choice: $stream differs:"
      console_as_linux "$windows_dir/$stream" | diff "$linux_dir/$stream" - | head -20 >&2 || true
    fi
  done

  linux_files=$(cd "$linux_dir/run" && find . -type f | LC_ALL=C sort)
  windows_files=$(cd "$windows_dir/run" && find . -type f | LC_ALL=C sort)
  if [ "$linux_files" != "$windows_files" ]; then
    fault "$choice: other files:"
    diff <(echo "$linux_files") <(echo "$windows_files") >&2 || true
  fi
  compared=0
  while IFS= read -r f; do
    [ -f "$windows_dir/run/$f" ] || continue
    if cmp -s "$pages_dir/$f" "$linux_dir/run/$f" 2>/dev/null; then continue; fi  # an input file
    compared=$((compared + 1))
    case "$f" in
      ./data/*.dat)
        cmp -s "$linux_dir/run/$f" "$windows_dir/run/$f" || fault "$choice: $f differs (binary)"
        ;;
      *)
        if has_bare_lf "$windows_dir/run/$f"; then fault "$choice: $f has a line end without CR"; fi
        crlf_to_lf "$windows_dir/run/$f" | cmp -s - "$linux_dir/run/$f" ||
          fault "$choice: $f differs"
        ;;
    esac
  done <<<"$linux_files"
  echo "$choice: compared $compared result files and the console output" >&2
  case "$choice" in
    b | t)
      [ -f "$linux_dir/run/output/dubbeldummy.csv" ] || fault "$choice: no output/dubbeldummy.csv"
      grep -q 'class="dd-note"' "$linux_dir/run/output/overzicht.html" ||
        fault "$choice: no double-dummy figures in output/overzicht.html"
      ((compared > 0)) || fault "$choice: no result files"
      ;;
    zondagmidag)
      grep -aq "Bedoel je misschien een van deze pagina's?" "$windows_dir/stdout" ||
        fault "$choice: the Windows program names no nearest pages"
      ;;
    *)
      grep -aq 'Bestand geconverteerd - 18 spellen.' "$windows_dir/stdout" ||
        fault "$choice: the Windows program does not find zondagmiddag_20210207.txt"
      ;;
  esac
done

# A page counted on its own and then taken from the folder: the next batch says so and names
# data\vorige as the platform writes paths.
if [ -f "$pages_dir/competitie_20210311.txt" ]; then
  for platform in linux windows; do
    run="$work_dir/gone/$platform/run"
    mkdir -p "$run"
    export KAARTLENS_DD=0  # the note alone is compared here
    cp -R "$pages_dir/." "$run"
    if [ "$platform" = linux ]; then
      (cd "$run" && printf 'competitie_20210311.txt\n\n' | "$linux_program" >/dev/null &&
        rm competitie_20210311.txt && printf 'b\n\n' | "$linux_program" >../stdout 2>../stderr) ||
        fault "gone: the Linux runs failed"
    else
      (cd "$run" && printf 'competitie_20210311.txt\r\n\r\n' |
        "${emulator[@]}" "$windows_program" >/dev/null &&
        rm competitie_20210311.txt &&
        printf 'b\r\n\r\n' | "${emulator[@]}" "$windows_program" >../stdout 2>../stderr) ||
        fault "gone: the Windows runs failed"
    fi
  done
  grep -aqF 'de vorige partnertellingen staan in data\vorige.' "$work_dir/gone/windows/stdout" ||
    fault "gone: the Windows batch does not name data\vorige"
  console_as_linux "$work_dir/gone/windows/stdout" | cmp -s - "$work_dir/gone/linux/stdout" ||
    fault "gone: the console output differs"
  echo "gone: compared the console output of the batch" >&2
fi

if ((faults > 0)); then
  echo "$faults difference(s) between the Windows and the Linux results" >&2
  exit 1
fi
echo "the Windows results equal the Linux results"
