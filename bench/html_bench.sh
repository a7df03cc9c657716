#!/usr/bin/env bash
# Size and opening time of output/overzicht.html at a large batch: generates 1,000 session
# pages of 30 boards in a fresh temporary folder, runs the batch and prints its peak memory,
# the page's size per board, and in headless Chromium (median of 3 runs each):
# - ready_ms: the page's own clock when its script has run (every section laid out, the rows
#   ready to open), from the start of the navigation;
# - shot_s minus empty_s: the wall time of a screenshot of the page (its first partnership on
#   screen) less that of a screenshot of an empty page (the browser's own start);
# - open_ms: the page's clock when a URL fragment has opened the "Totaal" row of the last
#   partnership (its boards parsed and listed);
# - board_ms: the same for a fragment that opens the last session of the sessions table and
#   its last board with the view of its play.
#
#   bench/html_bench.sh [BUILD_DIR]      (default: build)
# Environment: KAARTLENS_BENCH_PAGES (1000), KAARTLENS_BENCH_BOARDS (30), and
# KAARTLENS_BENCH_DD_CACHE: the double-dummy cache (data/dubbeldummy.txt) of a batch over the
# same generated pages, which puts the figures of the analysis on the page; boards missing in
# it are solved (30,000 new boards take the best part of an hour on 15 cores).
set -euo pipefail
# Without a cache the batch runs without the double-dummy analysis (bench/dd_bench.sh measures
# that), so that it measures the files alone.
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
source "$source_dir/bench/bench_helpers.sh"
use_dd_cache
if [ -n "$dd_cache" ]; then export KAARTLENS_DD=1; else export KAARTLENS_DD=0; fi
use_build "${1:-$source_dir/build}"
for tool in chromium /usr/bin/time perl; do
  command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 2; }
done

pages="${KAARTLENS_BENCH_PAGES:-1000}"
boards_per_page="${KAARTLENS_BENCH_BOARDS:-30}"
work_dir="$(mktemp -d)"
trap 'rm -rf "$work_dir"' EXIT
mkdir -p "$work_dir/folder"
"$generator" --seed 1 --pages "$pages" --boards "$boards_per_page" "$work_dir/folder"
if [ -n "$dd_cache" ]; then put_dd_cache "$work_dir/folder"; fi
(cd "$work_dir/folder" &&
  printf 'b\n\n' | /usr/bin/time -f '%e %M' -o "$work_dir/time" "$program" >/dev/null)
read -r wall peak <"$work_dir/time"
page="$work_dir/folder/output/overzicht.html"
bytes=$(stat -c %s "$page")
boards=$((pages * boards_per_page))
echo "batch: $pages pages, $boards boards, ${wall} s, peak memory ${peak} kB," \
  "double-dummy analysis $([ -n "$dd_cache" ] && echo on || echo off)"
echo "overzicht.html: $bytes bytes, $((bytes / boards)) bytes per board"

sandbox=()
if [ "$(id -u)" -eq 0 ]; then sandbox=(--no-sandbox); fi
# Chromium in a fresh profile of its own, with the arguments given.
browser() {
  local profile
  profile=$(mktemp -d "$work_dir/profile.XXXXXX")
  HOME=$profile chromium --headless --disable-gpu --no-first-run --disable-background-networking \
    --disable-component-update --disable-sync "${sandbox[@]}" --user-data-dir="$profile" "$@" \
    2>/dev/null
  rm -rf "$profile"
}
# The page's own clock in milliseconds when its script has run, from the dumped DOM.
ready_ms() { grep -o 'data-ready="[0-9]*"' | tr -dc '0-9'; }
echo '<!DOCTYPE html><html lang="en"><head><meta charset="utf-8"><title>empty</title></head><body></body></html>' \
  >"$work_dir/empty.html"
# The fragments of the "Totaal" row of the last partnership and of the last board of the last
# session (reports/html/overview.js).
read -r row_fragment board_fragment < <(perl -MJSON::PP -e '
  local $/; open my $f, "<", $ARGV[0] or die; my $html = <$f>;
  my @sections = $html =~ /<section class="partnership" data-pair="(\d+)"/g;
  my ($pairs) = $html =~ m{<script type="application/json" id="pair-data">(.*?)</script>}s;
  my ($sessions) = $html =~ m{<script type="application/json" id="session-data">(.*?)</script>}s;
  my @rows = $html =~ /<tr class="session" data-session="(\d+)"/g;
  my ($boards) = $html =~ m{<script type="application/json" class="boards" data-session="$rows[-1]">(.*?)</script>}s;
  my $escape = sub { my $t = shift; utf8::encode($t); $t =~ s/([^A-Za-z0-9_.!~*\x27()-])/sprintf("%%%02X", ord $1)/ge; $t };
  my $p = decode_json($pairs)->[$sections[-1]];
  my $s = decode_json($sessions)->[$rows[-1]];
  my $b = decode_json($boards)->[-1];
  print "#paar=" . join("/", map { $escape->($_) } $p->[1], $p->[2], $p->[3] ? "paren" : "butler") .
    "&situatie=0 #sessie=" . join("/", map { $escape->($_) } "$s->[2]$s->[1]$s->[0]", $s->[3], $s->[5]) .
    "&spel=$b->[0]\n";
' "$page")

for i in 1 2 3; do browser --dump-dom "file://$page" | ready_ms; echo; done | median >"$work_dir/ready"
for fragment in "$row_fragment" "$board_fragment"; do
  for i in 1 2 3; do
    browser --dump-dom "file://$page$fragment" | ready_ms
    echo
  done | median
done >"$work_dir/open"
{ read -r open_ms; read -r board_ms; } <"$work_dir/open"
for shown in "$page" "$work_dir/empty.html"; do
  for i in 1 2 3; do
    start=$(date +%s.%N)
    browser --window-size=1280,1000 --screenshot="$work_dir/shot.png" "file://$shown" >/dev/null
    end=$(date +%s.%N)
    awk -v b="$start" -v e="$end" 'BEGIN { printf "%.2f\n", e - b }'
  done | median
done >"$work_dir/shots"
{ read -r shot_s; read -r empty_s; } <"$work_dir/shots"
echo "chromium: ready_ms $(cat "$work_dir/ready"), shot_s $shot_s, empty_s $empty_s" \
  "(page itself $(awk -v a="$shot_s" -v b="$empty_s" 'BEGIN { printf "%.2f", a - b }') s)," \
  "open_ms $open_ms, board_ms $board_ms"
