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
    [[ -x "$executable" ]] || { echo "not found: $executable (build first)" >&2; exit 2; }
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
