#!/usr/bin/env bash
# Opens output/overzicht.html in a real browser (Debian's headless Chromium) and checks the
# page after its script ran, and validates its HTML with tidy:
# - a batch over the example pages: a URL fragment opens row 1 of the partnership and the
#   first board in it; the row shows as many boards as it counts, the board four hands of 13
#   cards; a screenshot of that view is kept as BUILD_DIR/overview.png;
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
program=$(realpath "$1")
generator=$(realpath "$2")
source_dir=$3
build_dir=$(realpath "$4")

for tool in chromium tidy perl; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool is missing (Debian package '$tool'; .ci/run installs it)" >&2
    if [ -n "${CI:-}" ]; then exit 1; fi
    exit 77
  fi
done

source "$(dirname "$0")/../support/script_helpers.sh"

# A batch in a fresh folder $1: the pages of $2, settings with partnership minimum $3 (or the
# default file when empty).
batch() {
  local folder=$work_dir/$1
  mkdir -p "$folder"
  cp -R "$2/." "$folder/"
  if [ -n "$3" ]; then
    (cd "$folder" && printf 'e\n' | "$program" >/dev/null)
    sed -i "s/^parameter 1;24;/parameter 1;$3;/" "$folder/Init_Kaartlens.csv"
  fi
  (cd "$folder" && printf 'b\n\n' | "$program" >/dev/null)
}

# Chromium's sandbox cannot run as root.
sandbox=()
if [ "$(id -u)" -eq 0 ]; then sandbox=(--no-sandbox); fi
# Chromium in a fresh profile of its own, with the arguments given.
chromium_fresh() {
  local profile
  profile=$(mktemp -d "$work_dir/profile.XXXXXX")
  HOME=$profile XDG_CONFIG_HOME=$profile XDG_CACHE_HOME=$profile \
    chromium --headless --disable-gpu --no-first-run --disable-background-networking \
    --disable-component-update --disable-sync "${sandbox[@]}" --user-data-dir="$profile" "$@"
}
# The page $1 at URL fragment $2 after its script ran, into $3; the console log into $3.log.
dom() {
  chromium_fresh --enable-logging=stderr --v=0 --dump-dom "file://$1$2" >"$3" 2>"$3.log"
}
# A screenshot of the page $1 at URL fragment $2 into $3.
screenshot() {
  chromium_fresh --hide-scrollbars --window-size=1280,1400 --screenshot="$3" "file://$1$2" \
    >/dev/null 2>"$work_dir/screenshot.log"
}

# The fragment that opens row $2 of the partnership in section $3 (1 = first, -1 = last) of
# the page $1 and the first board counted in it (in date order); "" when the page has no such
# row.
fragment() {
  perl -MJSON::PP -e '
    my ($page_file, $n, $which) = @ARGV;
    local $/; open my $f, "<", $page_file or die; my $html = <$f>;
    my @partnerships = $html =~ /<section class="paar" id="p(\d+)"/g;
    exit 0 unless @partnerships;
    my $p = $partnerships[$which > 0 ? $which - 1 : $which];
    my ($sessions) = $html =~ m{<script type="application/json" id="sessie-gegevens">(.*?)</script>}s;
    $sessions = decode_json($sessions);
    my @boards;
    while ($html =~ m{<script type="application/json" class="spellen" data-sessie="(\d+)">(.*?)</script>}sg) {
      my $session = $1;
      for my $board (@{decode_json($2)}) {
        next unless $board->[14] == $p;
        my @situations = @{$board->[15]};
        for (my $i = 0; $i < @situations; $i += 2) {
          push @boards, [$session, $board->[0]] if $situations[$i] == $n;
        }
      }
    }
    exit 0 unless @boards;
    my $date_key = sub { my $x = $sessions->[$_[0]]; $x->[2] . $x->[1] . $x->[0] };
    @boards = sort { $date_key->($a->[0]) cmp $date_key->($b->[0]) || $a->[0] <=> $b->[0] ||
                     $a->[1] <=> $b->[1] } @boards;
    print "#p$p-$n-s$boards[0][0]-$boards[0][1]\n";
  ' "$1" "$2" "$3"
}

# Checks the dumped DOM $1 (name $2): the script ran without error, the row of fragment $3
# is open with as many boards as it counts, and its board shows four hands of 13 cards.
check_dom() {
  local dom=$1 what=$2 fragment=$3
  if ! grep -q 'data-klaar="' "$dom"; then fault "$what: the script did not finish"; fi
  if grep -q 'data-scriptfout=' "$dom"; then
    fault "$what: script error: $(grep -o 'data-scriptfout="[^"]*"' "$dom")"
  fi
  if grep -E 'CONSOLE|Uncaught' "$dom.log" >/dev/null; then
    fault "$what: the browser's console log:"
    grep -E 'CONSOLE|Uncaught' "$dom.log" | head -5 >&2
  fi
  perl -e '
    my ($dom, $fragment) = @ARGV;
    local $/; open my $f, "<", $dom or die; my $html = <$f>;
    my ($p, $n) = $fragment =~ /^#p(\d+)-(\d+)-/ or die "fragment $fragment\n";
    my ($row) = $html =~ m{(<tr class="rij open" data-paar="$p" data-n="$n">.*?</tr>)}s
      or die "row $n of partnership $p is not open\n";
    my ($count) = $row =~ /data-aantal="(\d+)"/;
    my ($list) = $html =~ m{<tr class="rij open" data-paar="$p" data-n="$n">.*?</tr>(<tr class="spellen">.*?</table></div></td></tr>)}s
      or die "row $n of partnership $p shows no list\n";
    my $listed = () = $list =~ /<tr class="spel-rij"/g;
    die "row $n counts $count boards, its list shows $listed\n" unless $listed == $count;
    my ($diagram) = $list =~ m{<tr class="diagram-rij">(.*?)</table>}s
      or die "no board opened in row $n\n";
    $diagram =~ s{<div class="midden">.*}{}s;
    my @hands = split /<div class="hand/, $diagram;
    shift @hands;
    my @cards = map { scalar(() = /<span class="kaart">/g) } @hands;
    die "the board shows hands of @cards cards\n" unless "@cards" eq "13 13 13 13";
  ' "$dom" "$fragment" || fault "$what: $fragment"
}

# The example batch, as a user starts it (default settings), and a generated club with every
# partnership reported.
batch examples "$source_dir/examples" ""
mkdir -p "$work_dir/club_pages"
"$generator" --seed 3 --pages 40 --boards 12 "$work_dir/club_pages"
batch club "$work_dir/club_pages" 0

example_page=$work_dir/examples/output/overzicht.html
club_page=$work_dir/club/output/overzicht.html
for page in "$example_page" "$club_page"; do
  if ! tidy -errors -quiet "$page" >/dev/null 2>"$work_dir/tidy.log"; then
    fault "tidy finds errors in $page:"
    head -20 "$work_dir/tidy.log" >&2
  fi
done

example_fragment=$(fragment "$example_page" 1 1)
club_fragment=$(fragment "$club_page" 0 -1)
[ -n "$example_fragment" ] || fault "no partnership with row 1 in the example batch"
[ -n "$club_fragment" ] || fault "no partnership in the generated batch"

# The three browser runs at once.
dom "$example_page" "$example_fragment" "$work_dir/example.dom" &
dom "$club_page" "$club_fragment" "$work_dir/club.dom" &
screenshot "$example_page" "$example_fragment" "$build_dir/overview.png" &
wait

check_dom "$work_dir/example.dom" "example batch" "$example_fragment"
check_dom "$work_dir/club.dom" "generated batch" "$club_fragment"
report_blocks=$(grep -c '^Totalen ' "$work_dir/club/output/overzicht.txt" || true)
page_sections=$(grep -o '<section class="paar"' "$work_dir/club.dom" | wc -l)
if [ "$report_blocks" -lt 4 ] || [ "$page_sections" -ne "$report_blocks" ]; then
  fault "generated batch: $report_blocks partnerships in overzicht.txt," \
    "$page_sections sections on the page"
fi
if [ ! -s "$build_dir/overview.png" ]; then fault "no screenshot"; fi

if ((faults > 0)); then
  echo "$faults problem(s) with overzicht.html in the browser" >&2
  exit 1
fi
echo "overzicht.html: $page_sections partnerships and the opened rows and boards as expected," \
  "no script error, tidy without errors; screenshot: $build_dir/overview.png"
