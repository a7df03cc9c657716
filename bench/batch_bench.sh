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
# The batches run without the double-dummy analysis (bench/dd_bench.sh measures that), so that
# they measure the files alone.
export KAARTLENS_DD=0

source_dir="$(cd "$(dirname "$0")/.." && pwd)"
source "$source_dir/bench/bench_helpers.sh"
use_build "${1:-$source_dir/build-bench}"
baseline=""
if [[ $# -ge 2 ]]; then
  baseline="$2/kaartlens"
  [[ "$baseline" = /* ]] || baseline="$PWD/$baseline"
  [[ -x "$baseline" ]] || { echo "not found: $baseline (build first)" >&2; exit 2; }
fi
if [[ ! -x /usr/bin/time ]]; then
  echo "/usr/bin/time is missing (Debian package 'time')" >&2
  exit 2
fi

page_counts="${KAARTLENS_BENCH_PAGES:-100 1000}"
boards_per_page="${KAARTLENS_BENCH_BOARDS:-30}"
repeats="${KAARTLENS_BENCH_REPEAT:-5}"
shm_parent="${KAARTLENS_BENCH_SHM-/dev/shm}"
disk_dir="$(mktemp -d "${KAARTLENS_BENCH_TMP:-/tmp}/kaartlens-bench.XXXXXX")"
ram_dir=""
if [[ -n "$shm_parent" && -d "$shm_parent" ]]; then
  ram_dir="$(mktemp -d "$shm_parent/kaartlens-bench.XXXXXX")"
fi
trap 'rm -rf "$disk_dir" ${ram_dir:+"$ram_dir"}' EXIT
measurements="$disk_dir/measurements"
: >"$measurements"

echo "disk:     $disk_dir (on $(df -P "$disk_dir" | awk 'NR == 2 {print $1}'))"
[[ -n "$ram_dir" ]] && echo "RAM disk: $ram_dir (on $(df -P "$ram_dir" | awk 'NR == 2 {print $1}'))"
echo "program:  $program"
[[ -n "$baseline" ]] && echo "baseline: $baseline"
echo "$repeats runs of each variant, one after the other"

# One batch of the program $1 in the folder $2: menu choice "b" (batch), then Enter for the
# closing wait; its user and system time and peak memory into $2.time, its console output
# into $2.console.
run_batch() {
  (cd "$2" && printf 'b\n\n' | /usr/bin/time -f '%U %S %M' -o "$2.time" "$1" >"$2.console")
}
# One batch of variant $1, the program $2 in the folder $3 of $4 pages (its outputs from a
# previous run removed first); appends "variant pages wall user sys peak_kB boards" to the
# measurements.
batch() {
  local variant=$1 executable=$2 folder=$3 pages=$4 wall counted_boards
  rm -rf "$folder/output" "$folder/data" "$folder/Init_Kaartlens.csv"
  # Every run starts on a disk that has written and removed what came before.
  sync
  wall="$(wall_time run_batch "$executable" "$folder")"
  counted_boards="$(sed -n 's/.* geconverteerd - \([0-9]*\) spellen\..*/\1/p' "$folder.console")"
  echo "$variant $pages $wall $(cat "$folder.time") $counted_boards" >>"$measurements"
}

# The I/O floor of the batch last run in $1 of $2 pages: its pages read, its outputs copied,
# on the same disk.
copy_batch_files() {
  cat "$1"/*.txt >/dev/null && cp -r "$1/output" "$1/data" "$2"
}
floor() {
  local folder=$1 pages=$2 wall
  rm -rf "$folder.copy"
  mkdir "$folder.copy"
  sync
  wall="$(wall_time copy_batch_files "$folder" "$folder.copy")"
  echo "floor $pages $wall - - - 0" >>"$measurements"
  rm -rf "$folder.copy"
}

largest=""
for n in $page_counts; do
  "$generator" --seed 1 --pages "$n" --boards "$boards_per_page" "$disk_dir/$n"
  [[ -n "$ram_dir" ]] && cp -r "$disk_dir/$n" "$ram_dir/$n"
  for ((i = 1; i <= repeats; ++i)); do
    [[ -n "$baseline" ]] && batch baseline "$baseline" "$disk_dir/$n" "$n"
    [[ -n "$ram_dir" ]] && batch ram "$program" "$ram_dir/$n" "$n"
    batch disk "$program" "$disk_dir/$n" "$n"
    floor "$disk_dir/$n" "$n"
  done
  largest="$n"
done

echo
echo "wall time in seconds, median (min-max) of $repeats runs; boards/s and peak memory of the median run"
printf '%-9s %6s %7s %22s %10s %9s\n' variant pages boards wall_s boards/s peak_kB
for n in $page_counts; do
  for variant in baseline ram disk floor; do
    grep -q "^$variant $n " "$measurements" || continue
    grep "^$variant $n " "$measurements" | sort -k3,3g | awk -v v="$variant" -v n="$n" '
      { wall[NR] = $3; peak[NR] = $6; boards[NR] = $7 }
      END {
        m = int((NR + 1) / 2)
        spread = sprintf("%.3f (%.3f-%.3f)", wall[m], wall[1], wall[NR])
        if (v == "floor") printf "%-9s %6d %7s %22s %10s %9s\n", v, n, "-", spread, "-", "-"
        else printf "%-9s %6d %7d %22s %10.0f %9d\n", v, n, boards[m], spread,
          (wall[m] > 0 ? boards[m] / wall[m] : 0), peak[m] }'
  done
done

echo
echo "ratios of the medians"
for n in $page_counts; do
  awk -v n="$n" '$2 == n { w[$1] = w[$1] " " $3 }
    function median(list,    a, k) {
      k = split(list, a, " "); if (k == 0) return 0
      for (i = 1; i <= k; ++i) for (j = i + 1; j <= k; ++j) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
      return a[int((k + 1) / 2)] }
    END {
      d = median(w["disk"]); f = median(w["floor"]); r = median(w["ram"]); b = median(w["baseline"])
      printf "%5d pages: disk / floor %.1f (target at most 3)", n, (f > 0 ? d / f : 0)
      if (r > 0) printf ", disk / RAM disk %.1f", d / r
      if (b > 0) printf ", baseline / this build %.1f (target at least 10)", (d > 0 ? b / d : 0)
      printf "\n" }' "$measurements"
done

if [[ "${KAARTLENS_BENCH_STRACE:-1}" = 1 && -n "$largest" ]]; then
  if command -v strace >/dev/null; then
    echo
    echo "system calls of the $largest-page batch on the disk, strace -c -f (every call of the process)"
    for variant in disk baseline; do
      executable="$program"
      if [[ "$variant" = baseline ]]; then
        [[ -n "$baseline" ]] || continue
        executable="$baseline"
      fi
      folder="$disk_dir/$largest"
      rm -rf "$folder/output" "$folder/data" "$folder/Init_Kaartlens.csv"
      (cd "$folder" && printf 'b\n\n' | strace -c -f -U name,calls -o "$disk_dir/strace.$variant" \
        "$executable" >"$folder.console")
      counted_boards="$(sed -n 's/.* geconverteerd - \([0-9]*\) spellen\..*/\1/p' "$folder.console")"
      # Renames: per page the session PBN and overview put in place (0.067 per board at 30
      # boards a page), and each partnership file once at the batch's end.
      awk -v v="$variant" -v b="$counted_boards" '
        $1 == "total" { total = $2 }
        $1 == "rename" || $1 == "renameat" || $1 == "renameat2" { renames += $2 }
        $1 ~ /^(open|openat|read|write|writev|close|lseek)$/ { printf "  %s %s: %d (%.3f per board)\n", v, $1, $2, $2 / b }
        END {
          printf "%-9s %d boards: %d system calls, %.3f per board (target at most 0.8); %d renames, %.4f per board (target at most 0.08)\n",
            v, b, total, total / b, renames, renames / b }' "$disk_dir/strace.$variant"
    done
  else
    echo "strace is missing (Debian package 'strace')" >&2
  fi
fi
