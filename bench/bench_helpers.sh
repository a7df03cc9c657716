# Shared by the benchmark scripts (sourced, after `set -euo pipefail`).

# The program and the page generator of the build folder $1 (relative to the current folder, or
# absolute): sets $build_dir, $program and $generator, and ends the script when either is not
# built.
use_build() {
  build_dir="$1"
  [[ "$build_dir" = /* ]] || build_dir="$PWD/$build_dir"
  program="$build_dir/kaartlens"
  generator="$build_dir/tools/kaartlens_genpages"
  for executable in "$program" "$generator"; do
    [[ -x "$executable" ]] ||
      { echo "not found: $executable (build first: cmake --preset bench && cmake --build --preset bench)" >&2; exit 2; }
  done
}

# Runs "$@" and prints its wall time in seconds (to the millisecond).
wall_time() {
  local start end
  start=$(date +%s%N)
  "$@"
  end=$(date +%s%N)
  awk -v ns=$((end - start)) 'BEGIN { printf "%.3f", ns / 1e9 }'
}

# KAARTLENS_BENCH_DD_CACHE: a data/dubbeldummy.txt that a batch of the same pages filled. Sets
# $dd_cache to its absolute path ("" when none is given); ends the script when it is missing.
use_dd_cache() {
  dd_cache="${KAARTLENS_BENCH_DD_CACHE:-}"
  [ -n "$dd_cache" ] || return 0
  [ -f "$dd_cache" ] || { echo "not found: $dd_cache" >&2; exit 2; }
  dd_cache="$(realpath "$dd_cache")"
}

# Puts the cache $dd_cache into the data folder of the page folder $1.
put_dd_cache() {
  mkdir -p "$1/data"
  cp "$dd_cache" "$1/data/dubbeldummy.txt"
}

# The median of the numbers on standard input, and "median (min-max)" of them.
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
spread() {
  sort -n | awk '{ v[NR] = $1 } END { printf "%.3f (%.3f-%.3f)", v[int((NR + 1) / 2)], v[1], v[NR] }'
}
