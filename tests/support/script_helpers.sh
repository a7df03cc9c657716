# Shared by the test scripts (sourced): a fresh temporary folder $work_dir, removed at exit,
# and fault, which reports one fault on standard error and counts it in $faults.
work_dir=$(mktemp -d)
trap 'rm -rf "$work_dir"' EXIT
faults=0
fault() {
  echo "FAULT: $*" >&2
  faults=$((faults + 1))
}
