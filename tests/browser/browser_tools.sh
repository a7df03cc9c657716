# What both browser tests need, checked before they start: the Debian tools named and the npm
# package puppeteer-core in tests/browser/node_modules. A missing one ends the test with exit
# status 77 (a skipped test), except under CI, where it fails the test.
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
