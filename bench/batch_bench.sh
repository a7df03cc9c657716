#!/usr/bin/env bash
# End-to-end batch benchmark: generates 100 and 1,000 session pages of 30 boards each in a
# fresh temporary folder, runs the batch over each folder and prints boards per second, the
# share of wall time spent outside the program's own code (wall minus user time: in system
# calls and waiting for the disk, as the batch is one thread) and the peak memory.
#
#   bench/batch_bench.sh [BUILD_DIR]      (default: build-bench)
#
# BUILD_DIR must hold kaartlens and tools/kaartlens_genpages, e.g. from
#   cmake --preset bench && cmake --build --preset bench
# Environment: KAARTLENS_BENCH_PAGES (default "100 1000"), KAARTLENS_BENCH_BOARDS (30),
# KAARTLENS_BENCH_TMP (parent of the temporary folder, default /tmp), and
# KAARTLENS_BENCH_STRACE=1 to add a system-call profile of the largest batch (strace -c -w).
set -euo pipefail

bron="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$bron/build-bench}"
[[ "$build" = /* ]] || build="$PWD/$build"
programma="$build/kaartlens"
generator="$build/tools/kaartlens_genpages"
for bestand in "$programma" "$generator"; do
  if [[ ! -x "$bestand" ]]; then
    echo "not found: $bestand (build first: cmake --preset bench && cmake --build --preset bench)" >&2
    exit 2
  fi
done
if [[ ! -x /usr/bin/time ]]; then
  echo "/usr/bin/time is missing (Debian package 'time')" >&2
  exit 2
fi

paginas="${KAARTLENS_BENCH_PAGES:-100 1000}"
spellen="${KAARTLENS_BENCH_BOARDS:-30}"
werk="$(mktemp -d "${KAARTLENS_BENCH_TMP:-/tmp}/kaartlens-bench.XXXXXX")"
trap 'rm -rf "$werk"' EXIT

echo "folder: $werk (on $(df -P "$werk" | awk 'NR == 2 {print $1}'))"
printf '%7s %8s %9s %8s %8s %10s %14s %10s\n' \
  pages boards wall_s user_s sys_s boards/s not_user_code peak_kB

laatste=""
for n in $paginas; do
  map="$werk/$n"
  mkdir -p "$map"
  "$generator" --seed 1 --pages "$n" --boards "$spellen" "$map"
  # Menu choice "b" (batch), then Enter for the closing wait.
  (cd "$map" && printf 'b\n\n' | /usr/bin/time -f '%e %U %S %M' -o "$werk/tijd_$n" \
    "$programma" >"$werk/console_$n")
  read -r wand user sys piek <"$werk/tijd_$n"
  geteld="$(sed -n 's/.* geconverteerd - \([0-9]*\) spellen\..*/\1/p' "$werk/console_$n")"
  awk -v n="$n" -v b="$geteld" -v w="$wand" -v u="$user" -v s="$sys" -v m="$piek" 'BEGIN {
    printf "%7d %8d %9.2f %8.2f %8.2f %10.0f %13.1f%% %10d\n",
      n, b, w, u, s, (w > 0 ? b / w : 0), (w > 0 ? 100 * (w - u) / w : 0), m }'
  laatste="$map"
done

if [[ "${KAARTLENS_BENCH_STRACE:-0}" = 1 && -n "$laatste" ]]; then
  if command -v strace >/dev/null; then
    echo
    echo "system calls of the last batch again, under strace -c -w (wall time in each call):"
    rm -rf "$laatste/output" "$laatste/data"
    begin=$(date +%s.%N)
    (cd "$laatste" && printf 'b\n\n' | strace -c -w -o "$werk/strace" "$programma" >/dev/null)
    einde=$(date +%s.%N)
    head -n 10 "$werk/strace"
    awk -v b="$begin" -v e="$einde" '$NF == "total" {
      w = e - b
      printf "in system calls: %.2f s of %.2f s wall time under strace (%.1f%%)\n", $2, w, 100 * $2 / w }' \
      "$werk/strace"
  else
    echo "strace is missing (Debian package 'strace')" >&2
  fi
fi
