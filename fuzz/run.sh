#!/usr/bin/env bash
# Builds the fuzz targets and runs each for a bounded time (FUZZ_SECONDS, default 60).
# Exits nonzero on the first finding; the input that shows it is left in
# fuzz/corpus-work/findings/. The work corpus starts from the committed seeds, the
# example input and the golden inputs.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${FUZZ_SECONDS:-60}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

work=fuzz/corpus-work
rm -rf "$work"
mkdir -p "$work/findings"
for target in fuzz_number fuzz_reader fuzz_job; do
  mkdir -p "$work/$target"
  cp fuzz/corpus/"$target"/* "$work/$target/"
done
# Whole inputs for the job; for the reader the same bytes behind a 0, which asks for
# full-buffer refills.
for input in examples/ropan.in tests/golden/*/ropan.in; do
  [ -f "$input" ] || continue
  name=$(echo "$input" | tr '/' '_')
  cp "$input" "$work/fuzz_job/$name"
  { printf '\0'; cat "$input"; } >"$work/fuzz_reader/$name"
done

for target in fuzz_number fuzz_reader fuzz_job; do
  echo "== $target: ${seconds}s"
  build/fuzz/fuzz/"$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$work/findings/$target-" "$work/$target" 2>"$work/$target.log" || {
    tail -n 40 "$work/$target.log"
    echo "$target: finding, see $work/findings/" >&2
    exit 1
  }
  grep -E '^#[0-9]+.*DONE|stat::(number_of_executed_units|average_exec_per_sec)' \
    "$work/$target.log"
done
