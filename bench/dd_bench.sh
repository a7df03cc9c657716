#!/usr/bin/env bash
# The double-dummy analysis in a large batch: generates 1,000 session pages of 30 boards and
#   1. runs the batch once with an empty cache, on a terminal made by script(1), and shows the
#      wall time, the peak memory and the last progress line it showed;
#   2. runs it again and again with the warm cache, and as often without the analysis
#      (KAARTLENS_DD=0), one after the other, and prints the medians with their spread and the
#      ratio of the medians (target at most 1.3).
#
#   bench/dd_bench.sh [BUILD_DIR]     (default: build-bench)
# Environment: KAARTLENS_BENCH_PAGES (1000), KAARTLENS_BENCH_BOARDS (30),
# KAARTLENS_BENCH_REPEAT (5), KAARTLENS_BENCH_DD_CACHE (a data/dubbeldummy.txt that a first run
# of the same pages filled: put into data/ in place of step 1, which takes some 45 minutes for
# 30,000 boards on six free cores).
set -euo pipefail

source_dir="$(cd "$(dirname "$0")/.." && pwd)"
source "$source_dir/bench/bench_helpers.sh"
use_build "${1:-$source_dir/build-bench}"
for tool in script /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 2; }
done

pages="${KAARTLENS_BENCH_PAGES:-1000}"
boards_per_page="${KAARTLENS_BENCH_BOARDS:-30}"
repeats="${KAARTLENS_BENCH_REPEAT:-5}"
use_dd_cache
work_dir="$(mktemp -d)"
trap 'rm -rf "$work_dir"' EXIT
folder="$work_dir/pages"
"$generator" --seed 1 --pages "$pages" --boards "$boards_per_page" "$folder" >/dev/null

# One batch in the folder with the analysis switched by $1 (1 or 0); its peak memory into
# $work_dir/peak_kB.
batch() {
  (cd "$folder" && printf 'b\n\n' |
    KAARTLENS_DD=$1 /usr/bin/time -f '%M' -o "$work_dir/peak_kB" "$program" >/dev/null)
}
# The same on a terminal, its screen into $work_dir/terminal.
batch_on_terminal() {
  script -qfec "cd '$folder' && printf 'b\\n\\n' | KAARTLENS_DD=1 /usr/bin/time -f '%M' \
    -o '$work_dir/peak_kB' '$program'" "$work_dir/terminal" >/dev/null
}


boards=$((pages * boards_per_page))
echo "$pages pages, $boards boards; $(nproc) cores"
if [ -n "$dd_cache" ]; then
  put_dd_cache "$folder"
  echo "first run left out: the cache $dd_cache"
else
  cold="$(wall_time batch_on_terminal)"
  last_progress="$(tr '\r' '\n' <"$work_dir/terminal" | grep -a 'Dubbeldummy-analyse:' | tail -n 1)"
  echo "first run, empty cache: $cold s, peak memory $(cat "$work_dir/peak_kB") kB"
  echo "  its last progress line: $last_progress"
fi
echo "  cache: $(wc -l <"$folder/data/dubbeldummy.txt") boards, $(du -k "$folder/data/dubbeldummy.txt" | cut -f1) kB"

: >"$work_dir/warm"
: >"$work_dir/off"
for ((i = 0; i < repeats; ++i)); do
  sync
  wall_time batch 1 >>"$work_dir/warm"
  echo >>"$work_dir/warm"
  warm_peak="$(cat "$work_dir/peak_kB")"
  sync
  wall_time batch 0 >>"$work_dir/off"
  echo >>"$work_dir/off"
  off_peak="$(cat "$work_dir/peak_kB")"
done
warm_median="$(spread <"$work_dir/warm")"
off_median="$(spread <"$work_dir/off")"
echo "wall time in seconds, median (min-max) of $repeats runs"
echo "  warm cache:       $warm_median, peak $warm_peak kB"
echo "  without analysis: $off_median, peak $off_peak kB"
awk -v a="${warm_median%% *}" -v b="${off_median%% *}" \
  'BEGIN { printf "ratio warm / without: %.2f (target at most 1.3)\n", a / b }'
