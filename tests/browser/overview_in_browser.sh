#!/usr/bin/env bash
# Opens output/overzicht.html in a real browser (Debian's headless Chromium, driven by
# puppeteer-core through overview_checks.js) and validates its HTML with tidy. The batches:
# - the example pages with the default settings (anneke and pdekker below the minimum), with
#   the double-dummy analysis: its answers come from the cache examples_dubbeldummy.txt, put
#   into the folder's data/ first (a board missing there is solved);
# - 40 generated pages of a club (both scoring forms, every partnership reported);
# - one player's pages with three partners, seventeen sessions with one of them, and the
#   same folder again after a second batch that added pages before and after those;
# - the example page of the Sunday afternoon rewritten: every trick line lists its cards in
#   reverse order (not in playing order), and the score of each contract by East or West is
#   written from North-South's side.
# What overview_checks.js checks is listed at its top; it leaves a screenshot of a board in
# mid-play as BUILD_DIR/overview.png, one of a board with its double-dummy figures as
# BUILD_DIR/overview_dd.png, one of a board on a phone 360 pixels wide as
# BUILD_DIR/overview_phone.png, one of a board with its bar to the boards before and after it
# as BUILD_DIR/overview_board_steps.png and one of a partnership printed by its button as
# BUILD_DIR/overview_print.png.
# Exit status 77 (a skipped test) when chromium, tidy, node or puppeteer-core
# (tools/setup tests) is missing, except under CI, where that fails the test.
#
# Usage: overview_in_browser.sh PROGRAM PAGE_GENERATOR SOURCE_DIR BUILD_DIR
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
require_browser_tools "$browser_dir" chromium tidy node

source "$source_dir/tests/support/script_helpers.sh"
# The batches but the example batch run without the double-dummy analysis, which would take
# most of the test's time.
export KAARTLENS_DD=0

mkdir -p "$work_dir/examples/data" "$work_dir/club" "$work_dir/player" "$work_dir/reordered"
cp -R "$source_dir/examples/." "$work_dir/examples/"
cp "$browser_dir/examples_dubbeldummy.txt" "$work_dir/examples/data/dubbeldummy.txt"
KAARTLENS_DD=1 batch "$work_dir/examples" ""
"$generator" --seed 3 --pages 40 --boards 12 "$work_dir/club"
batch "$work_dir/club" 0

# Seventeen sessions with mieke, six with ria, four with loes, every few days of 2022.
seed=100
for i in $(seq 1 27); do
  partner=mieke
  if ((i % 4 == 1)); then partner=ria; fi
  if ((i % 7 == 3)); then partner=loes; fi
  day=$(date -u -d "2022-01-03 +$((i * 4)) days" +%d-%m-%Y)
  player_page "$work_dir/player/m_$(printf '%02d' "$i").txt" "$partner" "$day" $((seed++))
done
batch "$work_dir/player" 0
cp "$work_dir/player/output/overzicht.html" "$work_dir/first_batch.html"
# The second batch: pages before and after those of the first, whose names sort before and
# after theirs, with a partner of the first batch and a new one.
for i in 1 2 3; do
  player_page "$work_dir/player/a_$i.txt" mieke "0$i-12-2021" $((seed++))
  player_page "$work_dir/player/z_$i.txt" anneke "0$i-12-2022" $((seed++))
done
batch "$work_dir/player" 0

awk '
  /^\*Resultaat:.*door [WO] / {
    score = $NF
    sub(/-?[0-9]+$/, score ~ /^-/ ? substr(score, 2) : "-" score)
  }
  /^\*Slagen/ { print; tricks = 1; next }
  tricks && /^$/ { tricks = 0 }
  tricks {
    n = split(substr($0, 5), card, " ")
    line = substr($0, 1, 4)
    for (i = n; i >= 1; --i) line = line card[i] (i > 1 ? " " : "")
    print line
    next
  }
  { print }' "$source_dir/examples/zondagmiddag_20210207.txt" >"$work_dir/reordered/zondagmiddag_20210207.txt"
batch "$work_dir/reordered" 0

for page in "$work_dir/examples/output/overzicht.html" "$work_dir/club/output/overzicht.html" \
  "$work_dir/first_batch.html" "$work_dir/player/output/overzicht.html" \
  "$work_dir/reordered/output/overzicht.html"; do
  if ! tidy -errors -quiet "$page" >/dev/null 2>"$work_dir/tidy.log"; then
    fault "tidy finds errors in $page:"
    head -20 "$work_dir/tidy.log" >&2
  fi
done

if ! node "$browser_dir/overview_checks.js" --chromium "$(command -v chromium)" \
  --examples "$work_dir/examples/output/overzicht.html" \
  --examples-csv "$work_dir/examples/output/dubbeldummy.csv" \
  --club "$work_dir/club/output/overzicht.html" \
  --club-report "$work_dir/club/output/overzicht.txt" \
  --first-batch "$work_dir/first_batch.html" \
  --second-batch "$work_dir/player/output/overzicht.html" \
  --reordered "$work_dir/reordered/output/overzicht.html" \
  --screenshot "$build_dir/overview.png" \
  --screenshot-dd "$build_dir/overview_dd.png" \
  --screenshot-phone "$build_dir/overview_phone.png" \
  --screenshot-steps "$build_dir/overview_board_steps.png" \
  --screenshot-print "$build_dir/overview_print.png" \
  --profile-dir "$work_dir"; then
  fault "the checks in the browser failed"
fi

if ((faults > 0)); then
  echo "$faults problem(s) with overzicht.html in the browser" >&2
  exit 1
fi
echo "overzicht.html: every check in the browser passed, tidy without errors;" \
  "screenshots: $build_dir/overview{,_dd,_phone,_board_steps,_print}.png"
