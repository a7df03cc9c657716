#!/usr/bin/env bash
# End-to-end batch benchmark. Generates 100 and 1,000 session pages of 30 boards each and runs
# the batch over them, in one run of this script:
# - on the disk (a folder under /tmp) and on a RAM disk (/dev/shm), so that the disk's cost
#   shows as a ratio;
# - beside the I/O floor on the same disk: the time to read the pages and write the batch's
#   output files with plain copies (cat of the pages, cp -r of the output and data folders
#   the batch produced);
# - optionally beside another build of the program (a baseline) on the same disk;
# each variant repeated, one after the other, with the median and the spread (min-max).
# Then the system calls of the largest batch under strace -c -f, per board, and the renames
# per board, for this build and the baseline.
#
#   bench/batch_bench.sh [BUILD_DIR [BASELINE_BUILD_DIR]]    (default BUILD_DIR: build-bench)
#
# BUILD_DIR must hold kaartlens and tools/kaartlens_genpages, e.g. from
#   cmake --preset bench && cmake --build --preset bench
# BASELINE_BUILD_DIR holds another kaartlens (its pages come from BUILD_DIR's generator).
# Environment: KAARTLENS_BENCH_PAGES (default "100 1000"), KAARTLENS_BENCH_BOARDS (30),
# KAARTLENS_BENCH_REPEAT (5), KAARTLENS_BENCH_TMP (parent of the folder on disk, default
# /tmp), KAARTLENS_BENCH_SHM (parent of the folder on the RAM disk, default /dev/shm; empty:
# no RAM disk runs), KAARTLENS_BENCH_STRACE (1, the default, for the system-call counts).
set -euo pipefail

bron="$(cd "$(dirname "$0")/.." && pwd)"
absoluut() { if [[ "$1" = /* ]]; then echo "$1"; else echo "$PWD/$1"; fi; }
build="$(absoluut "${1:-$bron/build-bench}")"
programma="$build/kaartlens"
generator="$build/tools/kaartlens_genpages"
basis=""
if [[ $# -ge 2 ]]; then basis="$(absoluut "$2")/kaartlens"; fi
for bestand in "$programma" "$generator" ${basis:+"$basis"}; do
  if [[ ! -x "$bestand" ]]; then
    echo "not found: $bestand (build first: cmake --preset bench && cmake --build --preset bench)" >&2
    exit 2
  fi
done
if [[ ! -x /usr/bin/time ]]; then
  echo "/usr/bin/time is missing (Debian package 'time')" >&2
  exit 2
fi

paginas="${KAARTLENS_BENCH_PAGES:-100 1000}"
spellen="${KAARTLENS_BENCH_BOARDS:-30}"
herhaal="${KAARTLENS_BENCH_REPEAT:-5}"
shm_ouder="${KAARTLENS_BENCH_SHM-/dev/shm}"
schijf="$(mktemp -d "${KAARTLENS_BENCH_TMP:-/tmp}/kaartlens-bench.XXXXXX")"
ram=""
if [[ -n "$shm_ouder" && -d "$shm_ouder" ]]; then ram="$(mktemp -d "$shm_ouder/kaartlens-bench.XXXXXX")"; fi
trap 'rm -rf "$schijf" ${ram:+"$ram"}' EXIT
metingen="$schijf/metingen"
: >"$metingen"

echo "disk:     $schijf (on $(df -P "$schijf" | awk 'NR == 2 {print $1}'))"
[[ -n "$ram" ]] && echo "RAM disk: $ram (on $(df -P "$ram" | awk 'NR == 2 {print $1}'))"
echo "program:  $programma"
[[ -n "$basis" ]] && echo "baseline: $basis"
echo "$herhaal runs of each variant, one after the other"

# Runs "$@" and prints its wall time in seconds (to the millisecond).
wandtijd() {
  local begin eind
  begin=$(date +%s%N)
  "$@"
  eind=$(date +%s%N)
  awk -v ns=$((eind - begin)) 'BEGIN { printf "%.3f", ns / 1e9 }'
}

# One batch of the program $2 in the folder $3 (its outputs from a previous run removed
# first); appends "variant pages wall user sys peak_kB boards" to the measurements.
draai_batch() {
  (cd "$2" && printf 'b\n\n' | /usr/bin/time -f '%U %S %M' -o "$2.tijd" "$1" >"$2.console")
}
batch() {
  local variant=$1 prog=$2 map=$3 n=$4 wand geteld
  rm -rf "$map/output" "$map/data" "$map/Init_Kaartlens.csv"
  # Every run starts on a disk that has written and removed what came before.
  sync
  # Menu choice "b" (batch), then Enter for the closing wait.
  wand="$(wandtijd draai_batch "$prog" "$map")"
  geteld="$(sed -n 's/.* geconverteerd - \([0-9]*\) spellen\..*/\1/p' "$map.console")"
  echo "$variant $n $wand $(cat "$map.tijd") $geteld" >>"$metingen"
}

# The I/O floor of the batch last run in $1: its pages read, its outputs copied, on the same
# disk.
kopieer() {
  cat "$1"/*.txt >/dev/null && cp -r "$1/output" "$1/data" "$2"
}
vloer() {
  local map=$1 n=$2 wand
  rm -rf "$map.kopie"
  mkdir "$map.kopie"
  sync
  wand="$(wandtijd kopieer "$map" "$map.kopie")"
  echo "floor $n $wand - - - 0" >>"$metingen"
  rm -rf "$map.kopie"
}

laatste=""
for n in $paginas; do
  "$generator" --seed 1 --pages "$n" --boards "$spellen" "$schijf/$n"
  [[ -n "$ram" ]] && cp -r "$schijf/$n" "$ram/$n"
  for ((i = 1; i <= herhaal; ++i)); do
    [[ -n "$basis" ]] && batch baseline "$basis" "$schijf/$n" "$n"
    [[ -n "$ram" ]] && batch ram "$programma" "$ram/$n" "$n"
    batch disk "$programma" "$schijf/$n" "$n"
    vloer "$schijf/$n" "$n"
  done
  laatste="$n"
done

echo
echo "wall time in seconds, median (min-max) of $herhaal runs; boards/s and peak memory of the median run"
printf '%-9s %6s %7s %22s %10s %9s\n' variant pages boards wall_s boards/s peak_kB
for n in $paginas; do
  for variant in baseline ram disk floor; do
    grep -q "^$variant $n " "$metingen" || continue
    grep "^$variant $n " "$metingen" | sort -k3,3g | awk -v v="$variant" -v n="$n" '
      { wand[NR] = $3; piek[NR] = $6; spel[NR] = $7 }
      END {
        m = int((NR + 1) / 2)
        spread = sprintf("%.3f (%.3f-%.3f)", wand[m], wand[1], wand[NR])
        if (v == "floor") printf "%-9s %6d %7s %22s %10s %9s\n", v, n, "-", spread, "-", "-"
        else printf "%-9s %6d %7d %22s %10.0f %9d\n", v, n, spel[m], spread,
          (wand[m] > 0 ? spel[m] / wand[m] : 0), piek[m] }'
  done
done

echo
echo "ratios of the medians"
for n in $paginas; do
  awk -v n="$n" '$2 == n { w[$1] = w[$1] " " $3 }
    function mediaan(lijst,    a, k) {
      k = split(lijst, a, " "); if (k == 0) return 0
      for (i = 1; i <= k; ++i) for (j = i + 1; j <= k; ++j) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
      return a[int((k + 1) / 2)] }
    END {
      d = mediaan(w["disk"]); f = mediaan(w["floor"]); r = mediaan(w["ram"]); b = mediaan(w["baseline"])
      printf "%5d pages: disk / floor %.1f (target at most 3)", n, (f > 0 ? d / f : 0)
      if (r > 0) printf ", disk / RAM disk %.1f", d / r
      if (b > 0) printf ", baseline / this build %.1f (target at least 10)", (d > 0 ? b / d : 0)
      printf "\n" }' "$metingen"
done

if [[ "${KAARTLENS_BENCH_STRACE:-1}" = 1 && -n "$laatste" ]]; then
  if command -v strace >/dev/null; then
    echo
    echo "system calls of the $laatste-page batch on the disk, strace -c -f (every call of the process)"
    for variant in disk baseline; do
      prog="$programma"
      if [[ "$variant" = baseline ]]; then
        [[ -n "$basis" ]] || continue
        prog="$basis"
      fi
      map="$schijf/$laatste"
      rm -rf "$map/output" "$map/data" "$map/Init_Kaartlens.csv"
      (cd "$map" && printf 'b\n\n' | strace -c -f -U name,calls -o "$schijf/strace.$variant" \
        "$prog" >"$map.console")
      geteld="$(sed -n 's/.* geconverteerd - \([0-9]*\) spellen\..*/\1/p' "$map.console")"
      awk -v v="$variant" -v b="$geteld" '
        $1 == "total" { totaal = $2 }
        $1 == "rename" || $1 == "renameat" || $1 == "renameat2" { hernoemd += $2 }
        $1 ~ /^(open|openat|read|write|writev|close|lseek)$/ { printf "  %s %s: %d (%.3f per board)\n", v, $1, $2, $2 / b }
        END {
          printf "%-9s %d boards: %d system calls, %.3f per board (target at most 0.8); %d renames, %.4f per board (target at most 0.05)\n",
            v, b, totaal, totaal / b, hernoemd, hernoemd / b }' "$schijf/strace.$variant"
    done
  else
    echo "strace is missing (Debian package 'strace')" >&2
  fi
fi
