#!/usr/bin/env bash
# Builds the fuzz targets (preset "fuzz": clang, libFuzzer, address and undefined-
# behaviour sanitizers) and runs each for a while over its corpus; fails when any
# target finds a crash, a failed check, a leak or a hang.
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]
#
# SECONDS per target (default 30); TARGETs among attrs scanner import_save project edits ini
# gif jpeg png webp check (default all). Targets run side by side, one per core, at most
# ZONEMAP_FUZZ_JOBS at a time (default: the number of cores, at most 8). Inputs found
# to be new go to build/fuzz/work/corpus/TARGET/, never into the checked-in corpus;
# a finding goes to build/fuzz/work/findings/ and its log is shown.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-30}"
[ "$#" -gt 0 ] && shift
targets=("$@")
if [ "${#targets[@]}" -eq 0 ]; then
  targets=(attrs scanner import_save project cut edits ini gif jpeg png webp check)
fi

ZONEMAP_FUZZ=1 scripts/setup.sh fuzz

cores="$(nproc)"
jobs="${ZONEMAP_FUZZ_JOBS:-$(( cores < 8 ? cores : 8 ))}"
work=build/fuzz/work
mkdir -p "$work/findings"

run_target() {
  local target="$1"
  mkdir -p "$work/corpus/$target"
  # -max_len bounds a page at 8 KiB, enough for every structure and fast to run;
  # -timeout makes a hang a finding; -rss_limit_mb makes a runaway allocation one.
  build/fuzz/fuzz/zonemap_fuzz_"$target" \
    -max_total_time="$seconds" -max_len=8192 -timeout=10 -rss_limit_mb=2560 \
    -print_final_stats=1 -artifact_prefix="$work/findings/$target-" \
    "$work/corpus/$target" "fuzz/corpus/$target" >"$work/$target.log" 2>&1
}

pids=()
names=()
failed=()
wait_one() {
  # Waits for the oldest target still running; notes it when it failed.
  local pid="${pids[0]}" name="${names[0]}"
  pids=("${pids[@]:1}")
  names=("${names[@]:1}")
  if ! wait "$pid"; then failed+=("$name"); fi
}
for target in "${targets[@]}"; do
  if [ ! -x "build/fuzz/fuzz/zonemap_fuzz_$target" ]; then
    echo "no fuzz target $target" >&2
    exit 2
  fi
  while [ "${#pids[@]}" -ge "$jobs" ]; do wait_one; done
  run_target "$target" &
  pids+=("$!")
  names+=("$target")
done
while [ "${#pids[@]}" -gt 0 ]; do wait_one; done

printf '%-12s %12s %10s\n' target executions exec/s
for target in "${targets[@]}"; do
  log="$work/$target.log"
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)"
  speed="$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)"
  printf '%-12s %12s %10s\n' "$target" "${runs:-?}" "${speed:-?}"
done

if [ "${#failed[@]}" -gt 0 ]; then
  for target in "${failed[@]}"; do
    echo "=== finding of $target (log $work/$target.log):" >&2
    grep -A40 -m1 -E 'check failed|ERROR: |runtime error|Test unit written' "$work/$target.log" >&2 || tail -40 "$work/$target.log" >&2
  done
  ls -l "$work/findings" >&2
  echo "fuzzing found a problem in: ${failed[*]}" >&2
  exit 1
fi
