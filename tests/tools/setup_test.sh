#!/usr/bin/env bash
# tools/setup and tools/deb-src-entries on apt configurations in a temporary folder (apt-config
# and apt-get indextargets read them through APT_CONFIG), with stand-ins for dpkg-query,
# apt-get, sudo and npm on the PATH, so nothing of the machine's own apt or packages is touched.
#   sources  apt's source entries derived from either form of the system's entries, byte for
#            byte, read back by apt itself as the source entries of the same archives, added
#            once; a system without any entry stops with its message
#   npm      npm packages that cannot be installed end tools/setup with the warning as its
#            last line, below apt's and npm's output; exit status 0, under CI 1
# Exit status 77 (a skipped test) when apt-config or apt-get is missing.
#
# Usage: setup_test.sh SOURCE_DIR sources|npm
set -euo pipefail

if (($# != 2)); then
  echo "usage: $0 SOURCE_DIR sources|npm" >&2
  exit 2
fi
source_dir=$(realpath "$1")
part=$2
if ! command -v apt-config >/dev/null || ! command -v apt-get >/dev/null; then
  echo "apt-config or apt-get is missing" >&2
  exit 77
fi
source "$source_dir/tests/support/script_helpers.sh"

# A copy of the scripts, with the browser test's lock file beside them, as tools/setup finds it.
project=$work_dir/project
mkdir -p "$project/tools" "$project/tests/browser"
cp "$source_dir/tools/setup" "$source_dir/tools/deb-src-entries" "$project/tools/"
printf '{"lockfileVersion": 3}\n' >"$project/tests/browser/package-lock.json"

# The stand-ins. dpkg-query reports every package installed but those in $MISSING; apt-get
# logs its calls into $work_dir/apt-get.log and prints as many lines as a real install;
# npm installs the packages when NPM_WORKS is 1 and otherwise prints its errors and fails.
bin=$work_dir/bin
mkdir -p "$bin"
cat >"$bin/dpkg-query" <<'EOF'
#!/bin/bash
package=${!#}
[[ $package == -* ]] && exit 0
[[ " ${MISSING:-} " == *" $package "* ]] && exit 1
printf installed
EOF
cat >"$bin/apt-get" <<'EOF'
#!/bin/bash
[ "$1" = indextargets ] && exec /usr/bin/apt-get "$@"
echo "apt-get $*" >>"$WORK_DIR/apt-get.log"
if [ "$1" = install ]; then
  for i in $(seq 1 1400); do echo "Setting up package-$i ..."; done
fi
EOF
cat >"$bin/sudo" <<'EOF'
#!/bin/bash
exec "$@"
EOF
cat >"$bin/npm" <<'EOF'
#!/bin/bash
if [ "${NPM_WORKS:-}" = 1 ]; then
  mkdir -p node_modules
  exit 0
fi
echo "npm ERR! code ENOTFOUND" >&2
echo "npm ERR! request to https://registry.npmjs.org/puppeteer-core failed" >&2
echo "npm output on standard output"
exit 1
EOF
chmod +x "$bin"/*

# A fresh apt configuration in $work_dir/apt, its etc/apt empty.
apt_root=$work_dir/apt
fresh_apt() {
  rm -rf "$apt_root" "$work_dir/apt-get.log"
  mkdir -p "$apt_root/etc/apt/sources.list.d" "$apt_root/etc/apt/apt.conf.d" \
    "$apt_root/etc/apt/preferences.d" "$apt_root/state/lists/partial"
  printf 'Dir::Etc "%s/etc/apt";\nDir::State "%s/state";\n' "$apt_root" "$apt_root" \
    >"$apt_root/apt.conf"
}

# tools/setup GROUP... as root would run it, with npm packages that install, its standard
# output and error together in $output, its exit status in $status.
setup() {
  status=0
  output=$(env PATH="$bin:$PATH" APT_CONFIG="$apt_root/apt.conf" WORK_DIR="$work_dir" \
    NPM_WORKS=1 "$project/tools/setup" "$@" 2>&1 </dev/null) || status=$?
}

# The archives of apt's entries as apt reads them: one line "SITE RELEASE COMPONENT" per index
# of the kind $1 (Packages or Sources).
targets() {
  APT_CONFIG="$apt_root/apt.conf" apt-get indextargets --no-release-info \
    --format '$(CREATED_BY) $(SITE) $(RELEASE) $(COMPONENT)' |
    sed -n "s/^$1 //p" | sort -u
}

sources_part() {
  local debian_sources debian_expected ubuntu_sources ubuntu_expected one_line one_line_expected
  # Debian 12's own file, with its comment lines, and Ubuntu 24.04's, which opens with a
  # paragraph of comments only.
  debian_sources='Types: deb
# http://snapshot.debian.org/archive/debian/20250520T000000Z
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
# http://snapshot.debian.org/archive/debian-security/20250520T000000Z
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
'
  debian_expected='# Added by Kaartlens'"'"'s tools/setup: source packages for apt-get source.

Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
'
  ubuntu_sources='## Ubuntu distribution repository
##
## The following settings can be adjusted to configure which packages to use from Ubuntu.

Types: deb
URIs: http://archive.ubuntu.com/ubuntu/
Suites: noble noble-updates
Components: main restricted universe
Signed-By: /usr/share/keyrings/ubuntu-archive-keyring.gpg
'
  ubuntu_expected='# Added by Kaartlens'"'"'s tools/setup: source packages for apt-get source.

Types: deb-src
URIs: http://archive.ubuntu.com/ubuntu/
Suites: noble noble-updates
Components: main restricted universe
Signed-By: /usr/share/keyrings/ubuntu-archive-keyring.gpg
'
  # debootstrap's line, and one as an installer or a hand writes them: options, indentation,
  # comment lines, a commented-out source line.
  one_line='deb http://deb.debian.org/debian bookworm main
# the security updates
  deb [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://security.debian.org/debian-security bookworm-security main contrib
# deb-src http://deb.debian.org/debian bookworm main
'
  one_line_expected='# Added by Kaartlens'"'"'s tools/setup: source packages for apt-get source.

deb-src http://deb.debian.org/debian bookworm main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://security.debian.org/debian-security bookworm-security main contrib
'
  # Each case: the system file under etc/apt, its contents, the file tools/setup adds and the
  # bytes it must hold.
  local -a cases=(
    "sources.list.d/debian.sources|debian_sources|sources.list.d/kaartlens-deb-src.sources|debian_expected"
    "sources.list.d/ubuntu.sources|ubuntu_sources|sources.list.d/kaartlens-deb-src.sources|ubuntu_expected"
    "sources.list|one_line|sources.list.d/kaartlens-deb-src.list|one_line_expected"
  )
  local entry system contents own expected before
  for entry in "${cases[@]}"; do
    IFS='|' read -r system contents own expected <<<"$entry"
    fresh_apt
    printf '%s' "${!contents}" >"$apt_root/etc/apt/$system"
    setup ci
    [ "$status" -eq 0 ] || fault "$system: exit status $status: $output"
    if ! printf '%s' "${!expected}" | cmp -s - "$apt_root/etc/apt/$own"; then
      fault "$system: $own holds something else:"
      diff <(printf '%s' "${!expected}") "$apt_root/etc/apt/$own" >&2 || true
    fi
    [ -z "$(find "$apt_root/etc/apt" -name '*.new')" ] || fault "$system: a temporary is left"
    [ "$(cat "$work_dir/apt-get.log" 2>/dev/null)" = "apt-get update -q" ] ||
      fault "$system: apt-get was not called once, for update"
    # apt itself reads a source entry for every archive of a binary entry.
    [ -n "$(targets Sources)" ] && [ "$(targets Sources)" = "$(targets Packages)" ] ||
      fault "$system: apt reads other sources ($(targets Sources)) than archives ($(targets Packages))"
    # The script alone gives the entries without the heading.
    [ "$("$project/tools/deb-src-entries" "$apt_root/etc/apt/$system")" = \
      "$(printf '%s' "${!expected}" | tail -n +3)" ] || fault "$system: deb-src-entries differs"
    # Once there, a second run adds nothing, changes nothing and does not call apt-get.
    before=$(cat "$apt_root/etc/apt/$own")
    rm -f "$work_dir/apt-get.log"
    setup ci
    [ "$status" -eq 0 ] && [ -z "$output" ] || fault "$system: a second run said: $output"
    [ "$(cat "$apt_root/etc/apt/$own")" = "$before" ] || fault "$system: a second run changed $own"
    [ ! -e "$work_dir/apt-get.log" ] || fault "$system: a second run called apt-get"
  done

  # Source entries of the system's own leave everything as it is.
  fresh_apt
  printf 'deb http://deb.debian.org/debian bookworm main\ndeb-src http://deb.debian.org/debian bookworm main\n' \
    >"$apt_root/etc/apt/sources.list"
  setup ci
  [ "$status" -eq 0 ] && [ -z "$output" ] || fault "existing deb-src: $output"
  [ -z "$(ls "$apt_root/etc/apt/sources.list.d")" ] || fault "existing deb-src: a file was added"

  # No entry at all: nothing to derive from, so it stops and says so, and adds nothing.
  fresh_apt
  printf '# no entries\n' >"$apt_root/etc/apt/sources.list"
  setup ci
  [ "$status" -eq 1 ] || fault "no entries: exit status $status"
  [[ $output == *"no deb-src entry, and no deb entry to derive one from"* ]] ||
    fault "no entries: the message is missing: $output"
  [ -z "$(ls "$apt_root/etc/apt/sources.list.d")" ] || fault "no entries: a file was added"
  [ ! -e "$work_dir/apt-get.log" ] || fault "no entries: apt-get was called"
}

npm_part() {
  local warning="tools/setup: the npm packages of tests/browser could not be installed (npm's messages above), so the browser test of overzicht.html will be skipped; run tools/setup tests again once npm can fetch them"
  # Each case: the packages that are missing, CI or not, the exit status expected.
  local -a cases=(
    "libgtest-dev chromium||0"
    "||0"
    "libgtest-dev chromium|1|1"
    "|1|1"
  )
  local entry missing ci expected
  for entry in "${cases[@]}"; do
    IFS='|' read -r missing ci expected <<<"$entry"
    fresh_apt
    printf 'deb http://deb.debian.org/debian bookworm main\n' >"$apt_root/etc/apt/sources.list"
    status=0
    output=$(env PATH="$bin:$PATH" APT_CONFIG="$apt_root/apt.conf" WORK_DIR="$work_dir" \
      MISSING="$missing" CI="$ci" "$project/tools/setup" tests 2>&1 </dev/null) || status=$?
    [ "$status" -eq "$expected" ] || fault "missing '$missing', CI '$ci': exit status $status"
    [ "$(printf '%s\n' "$output" | tail -n 1)" = "$warning" ] ||
      fault "missing '$missing', CI '$ci': the last line is: $(printf '%s\n' "$output" | tail -n 1)"
    if [ -n "$missing" ]; then
      grep -q "^apt-get install -y -q --no-install-recommends $missing\$" "$work_dir/apt-get.log" ||
        fault "missing '$missing': not installed"
      [[ $output == *"Setting up package-1400 ..."* ]] || fault "missing '$missing': no apt output"
    fi
    [ ! -e "$project/tests/browser/node_modules/.installed-lock.json" ] ||
      fault "missing '$missing': the packages are marked as installed"
  done
}

case $part in
  sources) sources_part ;;
  npm) npm_part ;;
  *)
    echo "unknown part '$part'" >&2
    exit 2
    ;;
esac
((faults == 0))
