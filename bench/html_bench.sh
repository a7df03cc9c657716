#!/usr/bin/env bash
# Size and opening time of output/overzicht.html at a large batch: generates 1,000 session
# pages of 30 boards in a fresh temporary folder, runs the batch and prints its peak memory,
# the page's size per board, and in headless Chromium (median of 3 runs each):
# - klaar_ms: the page's own clock when its script has run (every section laid out, the rows
#   ready to open), from the start of the navigation;
# - shot_s minus empty_s: the wall time of a screenshot of the page (its first partnership on
#   screen) less that of a screenshot of an empty page (the browser's own start);
# - open_ms: the page's clock when a URL fragment has opened the "Totaal" row of the last
#   partnership (its boards parsed and listed).
#
#   bench/html_bench.sh [BUILD_DIR]      (default: build)
# Environment: KAARTLENS_BENCH_PAGES (1000), KAARTLENS_BENCH_BOARDS (30).
set -euo pipefail

bron="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$bron/build}"
[[ "$build" = /* ]] || build="$PWD/$build"
programma="$build/kaartlens"
generator="$build/tools/kaartlens_genpages"
for nodig in "$programma" "$generator"; do
  [[ -x "$nodig" ]] || { echo "not found: $nodig (build first)" >&2; exit 2; }
done
for nodig in chromium /usr/bin/time; do
  command -v "$nodig" >/dev/null || { echo "missing: $nodig" >&2; exit 2; }
done

paginas="${KAARTLENS_BENCH_PAGES:-1000}"
spellen="${KAARTLENS_BENCH_BOARDS:-30}"
werk="$(mktemp -d)"
trap 'rm -rf "$werk"' EXIT
mkdir -p "$werk/map"
"$generator" --seed 1 --pages "$paginas" --boards "$spellen" "$werk/map"
(cd "$werk/map" && printf 'b\n\n' | /usr/bin/time -f '%e %M' -o "$werk/tijd" "$programma" >/dev/null)
read -r wand piek <"$werk/tijd"
pagina="$werk/map/output/overzicht.html"
bytes=$(stat -c %s "$pagina")
borden=$((paginas * spellen))
echo "batch: $paginas pages, $borden boards, ${wand} s, peak memory ${piek} kB"
echo "overzicht.html: $bytes bytes, $((bytes / borden)) bytes per board"

sandbox=()
if [ "$(id -u)" -eq 0 ]; then sandbox=(--no-sandbox); fi
browser() {
  local profiel
  profiel=$(mktemp -d "$werk/profiel.XXXXXX")
  HOME=$profiel chromium --headless --disable-gpu --no-first-run --disable-background-networking \
    --disable-component-update --disable-sync "${sandbox[@]}" --user-data-dir="$profiel" "$@" \
    2>/dev/null
  rm -rf "$profiel"
}
mediaan() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
klaar() { grep -o 'data-klaar="[0-9]*"' | tr -dc '0-9'; }
echo '<!DOCTYPE html><html lang="nl"><head><meta charset="utf-8"><title>leeg</title></head><body></body></html>' \
  >"$werk/leeg.html"
laatste=$(grep -o '<section class="paar" id="p[0-9]*"' "$pagina" | tail -1 | tr -dc '0-9')

for i in 1 2 3; do browser --dump-dom "file://$pagina" | klaar; echo; done | mediaan >"$werk/klaar"
for i in 1 2 3; do browser --dump-dom "file://$pagina#p$laatste-0" | klaar; echo; done | mediaan >"$werk/open"
for doel in "$pagina" "$werk/leeg.html"; do
  for i in 1 2 3; do
    begin=$(date +%s.%N)
    browser --window-size=1280,1000 --screenshot="$werk/shot.png" "file://$doel" >/dev/null
    einde=$(date +%s.%N)
    awk -v b="$begin" -v e="$einde" 'BEGIN { printf "%.2f\n", e - b }'
  done | mediaan
done >"$werk/shots"
{ read -r shot; read -r leeg; } <"$werk/shots"
echo "chromium: klaar_ms $(cat "$werk/klaar"), shot_s $shot, empty_s $leeg" \
  "(page itself $(awk -v a="$shot" -v b="$leeg" 'BEGIN { printf "%.2f", a - b }') s)," \
  "open_ms $(cat "$werk/open")"
