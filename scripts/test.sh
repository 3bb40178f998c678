#!/usr/bin/env bash
# Builds everything and runs every test. Exits non-zero when a build step or a test fails.
set -euo pipefail
cd "$(dirname "$0")/.."

preset="${1:-default}"
scripts/setup.sh "$preset"
export QT_QPA_PLATFORM=offscreen
ctest --preset "$preset"
