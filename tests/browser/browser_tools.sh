# What both browser tests need: the check, before they start, of the Debian tools named and the
# npm package puppeteer-core in tests/browser/node_modules (a missing one ends the test with
# exit status 77, a skipped test, except under CI, where it fails the test), and the batches
# and generated pages they run the program on ($program and $generator).
# Usage: source browser_tools.sh; require_browser_tools BROWSER_DIR TOOL...

missing() {
  echo "$1 is missing ($2; tools/setup tests installs it)" >&2
  if [ -n "${CI:-}" ]; then exit 1; fi
  exit 77
}

require_browser_tools() {
  local browser_dir=$1 tool
  shift
  for tool in "$@"; do
    command -v "$tool" >/dev/null || missing "$tool" "Debian package '${tool/node/nodejs}'"
  done
  [ -d "$browser_dir/node_modules/puppeteer-core" ] ||
    missing puppeteer-core "npm package, in tests/browser/node_modules"
}

# A batch in the folder $1 (made when missing) over the pages there, with partnership minimum
# $2 in the settings file (the default file when empty).
batch() {
  local folder=$1
  if [ -n "$2" ]; then
    (cd "$folder" && printf 'e\n' | "$program" >/dev/null)
    sed -i "s/^parameter 1;24;/parameter 1;$2;/" "$folder/Init_Kaartlens.csv"
  fi
  (cd "$folder" && printf 'b\n\n' | "$program" >/dev/null)
}

# A page of jan.b with partner $2 on date $3 into file $1, generated from seed $4.
player_page() {
  "$generator" --page "$1" --seed "$4" --boards 8 --kind toernooi --scoring paren --owner jan.b \
    --partner "$2" --date "$3" --event "Zondag middag toernooi A" \
    --opponents frits,wim.d,kees,anna,henk.v,truus,gerard,els,dirk,marja
}
