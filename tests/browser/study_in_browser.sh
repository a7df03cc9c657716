#!/usr/bin/env bash
# Opens output/overzicht.html in Debian's headless Chromium (puppeteer-core, study_checks.js)
# for the views of what to study and of sharing a board, over two batches:
# - the example pages with the double-dummy analysis, its answers from the cache
#   examples_dubbeldummy.txt put into the folder's data/ first;
# - 40 generated pages of a club (both scoring forms), without the analysis;
# - one player's pages of 2022 with three partners, seventeen sessions with one of them.
# study_checks.js checks the figures of a period and a partner against those the program wrote
# and against the boards of the period, compares what the page copies and links with the
# session PBN files and the lists of what to study with the batch's dubbeldummy.csv, and leaves
# the screenshots BUILD_DIR/overview_filter.png, BUILD_DIR/overview_share.png and
# BUILD_DIR/overview_study.png.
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

source "$browser_dir/browser_tools.sh"
require_browser_tools "$browser_dir" chromium node

source "$source_dir/tests/support/script_helpers.sh"

mkdir -p "$work_dir/examples/data" "$work_dir/club" "$work_dir/player"
cp -R "$source_dir/examples/." "$work_dir/examples/"
cp "$browser_dir/examples_dubbeldummy.txt" "$work_dir/examples/data/dubbeldummy.txt"
(cd "$work_dir/examples" && printf 'b\n\n' | KAARTLENS_DD=1 "$program" >/dev/null)
"$generator" --seed 3 --pages 40 --boards 12 "$work_dir/club"
KAARTLENS_DD=0 batch "$work_dir/club" 0
# Seventeen sessions with mieke, six with ria, four with loes, every four days of 2022.
for i in $(seq 1 27); do
  partner=mieke
  if ((i % 4 == 1)); then partner=ria; fi
  if ((i % 7 == 3)); then partner=loes; fi
  player_page "$work_dir/player/m_$(printf '%02d' "$i").txt" "$partner" \
    "$(date -u -d "2022-01-03 +$((i * 4)) days" +%d-%m-%Y)" $((100 + i))
done
KAARTLENS_DD=0 batch "$work_dir/player" ""

if ! node "$browser_dir/study_checks.js" --chromium "$(command -v chromium)" \
  --examples "$work_dir/examples/output" --club "$work_dir/club/output" \
  --player "$work_dir/player/output" --screenshot-filter "$build_dir/overview_filter.png" \
  --screenshot-share "$build_dir/overview_share.png" \
  --screenshot-study "$build_dir/overview_study.png" --profile-dir "$work_dir"; then
  fault "the checks in the browser failed"
fi
if ((faults > 0)); then
  echo "$faults problem(s) with overzicht.html in the browser" >&2
  exit 1
fi
echo "overzicht.html: a period and a partner, what to study and sharing passed in the browser;" \
  "screenshots: $build_dir/overview_filter.png, $build_dir/overview_share.png," \
  "$build_dir/overview_study.png"
