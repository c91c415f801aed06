#!/usr/bin/env bash
# Runs the libFuzzer programs of a clang build for a while each, a few at a time.
#   tests/fuzz/run-fuzzers.sh BUILD_DIR SECONDS [TARGET...]
# The working corpus grows in BUILD_DIR/fuzz-work/<target> (seeded from tests/fuzz/corpus);
# failing inputs land in BUILD_DIR/fuzz-artifacts/<target>. Copy one worth keeping to
# tests/fuzz/crashes/<target>/ under a name that says what it broke.
set -euo pipefail
build=${1:?build dir}
seconds=${2:?seconds per target}
shift 2
here=$(cd "$(dirname "$0")" && pwd)
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in "$here"/targets/*.cpp; do targets+=("$(basename "$f" .cpp)"); done
fi
parallel=${FUZZ_JOBS:-4}
running=0
for t in "${targets[@]}"; do
  mkdir -p "$build/fuzz-work/$t" "$build/fuzz-artifacts/$t"
  cp -n "$here/corpus/$t"/* "$build/fuzz-work/$t"/ 2>/dev/null || true
  max_len=4096
  [ "$t" = store ] && max_len=65536
  (
    cd "$build/fuzz-artifacts/$t"
    "$build/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=$max_len \
      -dict="$here/json.dict" -artifact_prefix="$build/fuzz-artifacts/$t/" -print_final_stats=1 \
      "$build/fuzz-work/$t" > "$build/fuzz-artifacts/$t.log" 2>&1 || true
  ) &
  running=$((running + 1))
  if [ "$running" -ge "$parallel" ]; then
    wait -n || true
    running=$((running - 1))
  fi
done
wait
for t in "${targets[@]}"; do
  echo "$t: $(grep -E 'stat::number_of_executed_units' "$build/fuzz-artifacts/$t.log" | tail -1)" \
    "$(ls "$build/fuzz-artifacts/$t" | wc -l) failing input(s)"
done
