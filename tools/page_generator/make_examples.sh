#!/bin/sh
# Rewrites the sample working folder examples/ with the page generator.
# Usage: tools/page_generator/make_examples.sh BUILD_DIR   (after building kaartlens_genpages)
set -e
generator="$1/tools/kaartlens_genpages"
examples_dir="$(dirname "$0")/../../examples"
mkdir -p "$examples_dir"

"$generator" --page "$examples_dir/zondagmiddag_20210207.txt" --seed 34 --boards 18 \
  --kind toernooi --scoring paren --owner jan.b --partner mieke --owner-seat Z \
  --event "Zondag middag toernooi A" --date 07-02-2021 --tables 9 --round 3
"$generator" --page "$examples_dir/butler_20210216.txt" --seed 51 --boards 16 \
  --kind toernooi --scoring butler --owner anneke --partner pdekker --owner-seat N \
  --event "Butler dinsdagavond" --club "BC De Hoge Kaart" --club-number 1287 --date 16-02-2021 --tables 6 --round 2
"$generator" --page "$examples_dir/competitie_20210311.txt" --seed 8 --boards 20 \
  --kind competitie --scoring paren --owner jan.b --partner mieke --owner-seat W \
  --date 11-03-2021 --tables 8 --round 4
