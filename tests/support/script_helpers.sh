# Shared by the test scripts (sourced): a fresh temporary folder $werk, removed at exit, and
# fout, which reports one fault on standard error and counts it in $fouten.
werk=$(mktemp -d)
trap 'rm -rf "$werk"' EXIT
fouten=0
fout() {
  echo "FOUT: $*" >&2
  fouten=$((fouten + 1))
}
