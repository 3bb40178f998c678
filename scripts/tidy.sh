#!/usr/bin/env bash
# Runs clang-tidy (the checks of .clang-tidy) over every source file of src/ and compares
# the findings with scripts/tidy-baseline.txt: exits 1 when there is one the baseline
# does not hold, and prints it. `scripts/tidy.sh --update` writes the findings of today
# as the new baseline (after a finding was mended, or when one is accepted).
#
# A finding is its file, its message and its check, without the line, so that edits
# elsewhere in the file do not make it new. The compile database comes from a build
# folder of its own, build/tidy, configured without precompiled headers (clang cannot
# read GCC's); it is only configured, never built. ZONEMAP_TIDY_JOBS sets how many files
# run at a time (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."

baseline=scripts/tidy-baseline.txt
build=build/tidy
jobs="${ZONEMAP_TIDY_JOBS:-$(nproc)}"

if ! command -v clang-tidy >/dev/null; then
  echo "tidy.sh: clang-tidy is not installed (Debian package clang-tidy)" >&2
  exit 2
fi
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZONEMAP_PCH=OFF \
      -DZONEMAP_BUILD_BENCH=OFF >/dev/null
# The GUI's sources include what AUTOMOC writes; that much is built.
cmake --build "$build" --target zonemap_gui_autogen >/dev/null 2>&1 || true

found=$(mktemp)
trap 'rm -f "$found"' EXIT
git ls-files 'src/*.cpp' |
  xargs -P "$jobs" -n 4 clang-tidy -p "$build" --quiet 2>/dev/null |
  grep -E '^/.*:[0-9]+:[0-9]+: (warning|error): ' |
  sed -E "s|^$PWD/||; s|:[0-9]+:[0-9]+: | |" |
  LC_ALL=C sort -u >"$found" || true

if [ "${1:-}" = --update ]; then
  cp "$found" "$baseline"
  echo "tidy.sh: $(wc -l <"$baseline") findings written to $baseline"
  exit 0
fi
touch "$baseline"
new=$(LC_ALL=C comm -23 "$found" "$baseline")
if [ -n "$new" ]; then
  echo "tidy.sh: findings that are not in $baseline:"
  echo "$new"
  exit 1
fi
echo "tidy.sh: no new findings ($(wc -l <"$found") known, in $baseline)"
