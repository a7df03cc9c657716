#!/usr/bin/env bash
# Opens output/overzicht.html in Debian's headless Chromium (puppeteer-core, study_checks.js)
# for the views of what to study and of sharing a board, over two batches:
# - the example pages with the double-dummy analysis, its answers from the cache
#   examples_dubbeldummy.txt put into the folder's data/ first;
# - 40 generated pages of a club (both scoring forms), without the analysis.
# study_checks.js compares what the page copies and links with the session PBN files and the
# lists of what to study with the batch's dubbeldummy.csv, and leaves the screenshots
# BUILD_DIR/overview_share.png and BUILD_DIR/overview_study.png.
# Exit status 77 (a skipped test) when chromium, node or puppeteer-core (tools/setup tests) is
# missing, except under CI, where that fails the test.
#
# Usage: study_in_browser.sh PROGRAM PAGE_GENERATOR SOURCE_DIR BUILD_DIR
set -euo pipefail

if (($# != 4)); then
  echo "usage: $0 PROGRAM PAGE_GENERATOR SOURCE_DIR BUILD_DIR" >&2
  exit 2
fi
program=$(realpath "$1")
generator=$(realpath "$2")
source_dir=$(realpath "$3")
build_dir=$(realpath "$4")
browser_dir=$source_dir/tests/browser

missing() {
  echo "$1 is missing ($2; tools/setup tests installs it)" >&2
  if [ -n "${CI:-}" ]; then exit 1; fi
  exit 77
}
for tool in chromium node; do
  command -v "$tool" >/dev/null || missing "$tool" "Debian package '${tool/node/nodejs}'"
done
[ -d "$browser_dir/node_modules/puppeteer-core" ] ||
  missing puppeteer-core "npm package, in tests/browser/node_modules"

source "$source_dir/tests/support/script_helpers.sh"

mkdir -p "$work_dir/examples/data" "$work_dir/club"
cp -R "$source_dir/examples/." "$work_dir/examples/"
cp "$browser_dir/examples_dubbeldummy.txt" "$work_dir/examples/data/dubbeldummy.txt"
(cd "$work_dir/examples" && printf 'b\n\n' | KAARTLENS_DD=1 "$program" >/dev/null)
"$generator" --seed 3 --pages 40 --boards 12 "$work_dir/club"
(cd "$work_dir/club" && printf 'e\n' | KAARTLENS_DD=0 "$program" >/dev/null)
sed -i "s/^parameter 1;24;/parameter 1;0;/" "$work_dir/club/Init_Kaartlens.csv"
(cd "$work_dir/club" && printf 'b\n\n' | KAARTLENS_DD=0 "$program" >/dev/null)

if ! node "$browser_dir/study_checks.js" --chromium "$(command -v chromium)" \
  --examples "$work_dir/examples/output" --club "$work_dir/club/output" \
  --screenshot-share "$build_dir/overview_share.png" \
  --screenshot-study "$build_dir/overview_study.png" --profile-dir "$work_dir"; then
  fault "the checks in the browser failed"
fi
if ((faults > 0)); then
  echo "$faults problem(s) with overzicht.html in the browser" >&2
  exit 1
fi
echo "overzicht.html: sharing and what to study passed in the browser;" \
  "screenshots: $build_dir/overview_share.png, $build_dir/overview_study.png"
