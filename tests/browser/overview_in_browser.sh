#!/usr/bin/env bash
# Opens output/overzicht.html in a real browser (Debian's headless Chromium) and checks the
# page after its script ran, and validates its HTML with tidy:
# - a batch over the example pages: a URL fragment opens row 1 of the partnership and the
#   first board in it; the row shows as many boards as it counts, the board four hands of 13
#   cards; a screenshot of that view is kept as BUILD_DIR/overzicht.png;
# - a batch over generated pages (both scoring forms, every partnership reported): every
#   partnership section of overzicht.txt is on the page, and the "Totaal" row of the last
#   one opens to all of its boards;
# - no script error (the page's own record in the DOM and the browser's console log), and
#   no error from tidy on either page.
# Exit status 77 (a skipped test) when chromium or tidy is missing, except under CI.
#
# Usage: overview_in_browser.sh PROGRAM PAGE_GENERATOR SOURCE_DIR BUILD_DIR
set -euo pipefail

if (($# != 4)); then
  echo "usage: $0 PROGRAM PAGE_GENERATOR SOURCE_DIR BUILD_DIR" >&2
  exit 2
fi
programma=$(realpath "$1")
generator=$(realpath "$2")
bron=$3
build=$(realpath "$4")

for nodig in chromium tidy perl; do
  if ! command -v "$nodig" >/dev/null; then
    echo "$nodig is missing (Debian package '$nodig'; .ci/run installs it)" >&2
    if [ -n "${CI:-}" ]; then exit 1; fi
    exit 77
  fi
done

source "$(dirname "$0")/../support/script_helpers.sh"

# A batch in a fresh folder: the pages of $2, settings with partnership minimum $3 (or the
# default file when empty).
batch() {
  local map=$werk/$1
  mkdir -p "$map"
  cp -R "$2/." "$map/"
  if [ -n "$3" ]; then
    (cd "$map" && printf 'e\n' | "$programma" >/dev/null)
    sed -i "s/^parameter 1;24;/parameter 1;$3;/" "$map/Init_Kaartlens.csv"
  fi
  (cd "$map" && printf 'b\n\n' | "$programma" >/dev/null)
}

# Chromium's sandbox cannot run as root.
sandbox=()
if [ "$(id -u)" -eq 0 ]; then sandbox=(--no-sandbox); fi
# Chromium in a fresh profile of its own, with the arguments given.
chromium_kaal() {
  local profiel
  profiel=$(mktemp -d "$werk/profiel.XXXXXX")
  HOME=$profiel XDG_CONFIG_HOME=$profiel XDG_CACHE_HOME=$profiel \
    chromium --headless --disable-gpu --no-first-run --disable-background-networking \
    --disable-component-update --disable-sync "${sandbox[@]}" --user-data-dir="$profiel" "$@"
}
# The page at URL fragment $2 after its script ran, into $3; the console log into $3.log.
dom() {
  chromium_kaal --enable-logging=stderr --v=0 --dump-dom "file://$1$2" >"$3" 2>"$3.log"
}
# A screenshot of the page at URL fragment $2 into $3.
screenshot() {
  chromium_kaal --hide-scrollbars --window-size=1280,1400 --screenshot="$3" "file://$1$2" \
    >/dev/null 2>"$werk/screenshot.log"
}

# The fragment that opens row $2 of the partnership in section $3 (1 = first, -1 = last) and
# the first board counted in it (in date order); "" when the page has no such row.
fragment() {
  perl -MJSON::PP -e '
    my ($pagina, $n, $welke) = @ARGV;
    local $/; open my $f, "<", $pagina or die; my $html = <$f>;
    my @paren = $html =~ /<section class="paar" id="p(\d+)"/g;
    exit 0 unless @paren;
    my $p = $paren[$welke > 0 ? $welke - 1 : $welke];
    my ($sessies) = $html =~ m{<script type="application/json" id="sessie-gegevens">(.*?)</script>}s;
    $sessies = decode_json($sessies);
    my @spellen;
    while ($html =~ m{<script type="application/json" class="spellen" data-sessie="(\d+)">(.*?)</script>}sg) {
      my $s = $1;
      for my $spel (@{decode_json($2)}) {
        next unless $spel->[14] == $p;
        my @sit = @{$spel->[15]};
        for (my $i = 0; $i < @sit; $i += 2) {
          push @spellen, [$s, $spel->[0]] if $sit[$i] == $n;
        }
      }
    }
    exit 0 unless @spellen;
    my $sleutel = sub { my $x = $sessies->[$_[0]]; $x->[2] . $x->[1] . $x->[0] };
    @spellen = sort { $sleutel->($a->[0]) cmp $sleutel->($b->[0]) || $a->[0] <=> $b->[0] ||
                      $a->[1] <=> $b->[1] } @spellen;
    print "#p$p-$n-s$spellen[0][0]-$spellen[0][1]\n";
  ' "$1" "$2" "$3"
}

# Checks the dumped DOM $1 (name $2): the script ran without error, the row of fragment $3
# is open with as many boards as it counts, and its board shows four hands of 13 cards.
controleer_dom() {
  local dom=$1 wat=$2 frag=$3
  if ! grep -q 'data-klaar="' "$dom"; then fout "$wat: the script did not finish"; fi
  if grep -q 'data-scriptfout=' "$dom"; then
    fout "$wat: script error: $(grep -o 'data-scriptfout="[^"]*"' "$dom")"
  fi
  if grep -E 'CONSOLE|Uncaught' "$dom.log" >/dev/null; then
    fout "$wat: the browser's console log:"
    grep -E 'CONSOLE|Uncaught' "$dom.log" | head -5 >&2
  fi
  perl -e '
    my ($dom, $frag) = @ARGV;
    local $/; open my $f, "<", $dom or die; my $html = <$f>;
    my ($p, $n) = $frag =~ /^#p(\d+)-(\d+)-/ or die "fragment $frag\n";
    my ($rij) = $html =~ m{(<tr class="rij open" data-paar="$p" data-n="$n">.*?</tr>)}s
      or die "row $n of partnership $p is not open\n";
    my ($aantal) = $rij =~ /data-aantal="(\d+)"/;
    my ($lijst) = $html =~ m{<tr class="rij open" data-paar="$p" data-n="$n">.*?</tr>(<tr class="spellen">.*?</table></div></td></tr>)}s
      or die "row $n of partnership $p shows no list\n";
    my $spellen = () = $lijst =~ /<tr class="spel-rij"/g;
    die "row $n counts $aantal boards, its list shows $spellen\n" unless $spellen == $aantal;
    my ($diagram) = $lijst =~ m{<tr class="diagram-rij">(.*?)</table>}s
      or die "no board opened in row $n\n";
    $diagram =~ s{<div class="midden">.*}{}s;
    my @handen = split /<div class="hand/, $diagram;
    shift @handen;
    my @kaarten = map { scalar(() = /<span class="kaart">/g) } @handen;
    die "the board shows hands of @kaarten cards\n" unless "@kaarten" eq "13 13 13 13";
  ' "$dom" "$frag" || fout "$wat: $frag"
}

# The example batch, as a user starts it (default settings), and a generated club with every
# partnership reported.
batch voorbeelden "$bron/examples" ""
mkdir -p "$werk/club_paginas"
"$generator" --seed 3 --pages 40 --boards 12 "$werk/club_paginas"
batch club "$werk/club_paginas" 0

voorbeeld=$werk/voorbeelden/output/overzicht.html
club=$werk/club/output/overzicht.html
for pagina in "$voorbeeld" "$club"; do
  if ! tidy -errors -quiet "$pagina" >/dev/null 2>"$werk/tidy.log"; then
    fout "tidy finds errors in $pagina:"
    head -20 "$werk/tidy.log" >&2
  fi
done

frag_voorbeeld=$(fragment "$voorbeeld" 1 1)
frag_club=$(fragment "$club" 0 -1)
[ -n "$frag_voorbeeld" ] || fout "no partnership with row 1 in the example batch"
[ -n "$frag_club" ] || fout "no partnership in the generated batch"

# The three browser runs at once.
dom "$voorbeeld" "$frag_voorbeeld" "$werk/voorbeeld.dom" &
dom "$club" "$frag_club" "$werk/club.dom" &
screenshot "$voorbeeld" "$frag_voorbeeld" "$build/overzicht.png" &
wait

controleer_dom "$werk/voorbeeld.dom" "example batch" "$frag_voorbeeld"
controleer_dom "$werk/club.dom" "generated batch" "$frag_club"
blokken=$(grep -c '^Totalen ' "$werk/club/output/overzicht.txt" || true)
secties=$(grep -o '<section class="paar"' "$werk/club.dom" | wc -l)
if [ "$blokken" -lt 4 ] || [ "$secties" -ne "$blokken" ]; then
  fout "generated batch: $blokken partnerships in overzicht.txt, $secties sections on the page"
fi
if [ ! -s "$build/overzicht.png" ]; then fout "no screenshot"; fi

if ((fouten > 0)); then
  echo "$fouten problem(s) with overzicht.html in the browser" >&2
  exit 1
fi
echo "overzicht.html: $secties partnerships and the opened rows and boards as expected," \
  "no script error, tidy without errors; screenshot: $build/overzicht.png"
