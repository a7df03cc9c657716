#!/usr/bin/env bash
# The first double-dummy run (empty cache) against DDS called directly with its own batch
# calls (bench/dd_direct.cpp), on the same generated pages, side by side: each round runs the
# program's batch in a fresh copy of the pages and then the direct program on them, on 4 cores
# (taskset -c 0-3) and on all cores, and at the end prints per core setting the boards solved
# per second of both (median, min-max), the ratio of the medians and the spread of the ratios
# of the rounds, the CPU seconds per board (user and system) of each, their peak memory, and
# the load of the machine before and after. Both are timed as whole processes: the program's
# batch with everything it writes, the direct program with its reading of the pages.
#
#   bench/dd_first_run.sh [BUILD_DIR]     (default: build-bench)
# Environment: KAARTLENS_BENCH_PAGES (100), KAARTLENS_BENCH_BOARDS (30), KAARTLENS_BENCH_REPEAT
# (3), KAARTLENS_BENCH_CORES (the settings, "0-3 all": a taskset list, or "all"),
# KAARTLENS_BENCH_PROGRAM (another build's program to time in place of BUILD_DIR's).
set -euo pipefail

source_dir="$(cd "$(dirname "$0")/.." && pwd)"
source "$source_dir/bench/bench_helpers.sh"
use_build "${1:-$source_dir/build-bench}"
program="${KAARTLENS_BENCH_PROGRAM:-$program}"
direct="$build_dir/bench/kaartlens_dd_direct"
[[ -x "$direct" ]] || { echo "not found: $direct" >&2; exit 2; }
for tool in taskset /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 2; }
done

pages="${KAARTLENS_BENCH_PAGES:-100}"
boards_per_page="${KAARTLENS_BENCH_BOARDS:-30}"
repeats="${KAARTLENS_BENCH_REPEAT:-3}"
read -r -a core_settings <<<"${KAARTLENS_BENCH_CORES:-0-3 all}"
work_dir="$(mktemp -d)"
trap 'rm -rf "$work_dir"' EXIT
"$generator" --seed 1 --pages "$pages" --boards "$boards_per_page" "$work_dir/pages" >/dev/null

# "$@" on the cores of setting $cores.
on_cores() {
  if [ "$cores" = all ]; then "$@"; else taskset -c "$cores" "$@"; fi
}
# The program's first run in a fresh copy of the pages; its peak memory and CPU seconds into
# $work_dir/peak_kB.
first_run() {
  rm -rf "$work_dir/run" && cp -r "$work_dir/pages" "$work_dir/run"
  (cd "$work_dir/run" && printf 'b\n\n' |
    KAARTLENS_DD=1 on_cores /usr/bin/time -f '%M %U %S' -o "$work_dir/peak_kB" "$program" >/dev/null)
}
direct_run() {
  on_cores /usr/bin/time -f '%M %U %S' -o "$work_dir/peak_kB" "$direct" "$work_dir/pages" \
    >"$work_dir/direct_out"
}

boards=""
echo "$pages pages of $boards_per_page boards; $(nproc) cores; load before: $(uptime | sed 's/.*load average: //')"
for ((round = 0; round < repeats; ++round)); do
  for cores in "${core_settings[@]}"; do
    seconds="$(wall_time first_run)"
    [ -n "$boards" ] || boards="$(wc -l <"$work_dir/run/data/dubbeldummy.txt")"
    echo "$seconds $(cat "$work_dir/peak_kB")" >>"$work_dir/program_$cores"
    seconds="$(wall_time direct_run)"
    echo "$seconds $(cat "$work_dir/peak_kB")" >>"$work_dir/direct_$cores"
    [ "$(cut -d' ' -f1 "$work_dir/direct_out")" = "$boards" ] ||
      { echo "the direct program solved $(cut -d' ' -f1 "$work_dir/direct_out") boards, the program $boards" >&2; exit 1; }
  done
done
echo "load after: $(uptime | sed 's/.*load average: //')"
echo "$boards distinct boards solved per run; $repeats rounds; boards per second, median (min-max)"
for cores in "${core_settings[@]}"; do
  rate() { awk -v b="$boards" '{ printf "%.2f\n", b / $1 }' "$1"; }
  program_rate="$(rate "$work_dir/program_$cores" | spread)"
  direct_rate="$(rate "$work_dir/direct_$cores" | spread)"
  ratios="$(paste -d' ' "$work_dir/direct_$cores" "$work_dir/program_$cores" |
    awk '{ printf "%.3f\n", $1 / $5 }' | spread)"
  peak() { cut -d' ' -f2 "$1" | sort -n | tail -n 1; }
  cpu() { awk -v b="$boards" '{ printf "%.3f\n", ($3 + $4) / b }' "$1" | spread; }
  echo "cores $cores:"
  echo "  program  $program_rate, CPU s/board $(cpu "$work_dir/program_$cores"), peak $(peak "$work_dir/program_$cores") kB"
  echo "  direct   $direct_rate, CPU s/board $(cpu "$work_dir/direct_$cores"), peak $(peak "$work_dir/direct_$cores") kB"
  awk -v a="${program_rate%% *}" -v b="${direct_rate%% *}" -v r="$ratios" \
    'BEGIN { printf "  program / direct: %.2f (ratios of the rounds: %s)\n", a / b, r }'
done
