#!/usr/bin/env bash
# Builds Zonemap when needed and starts the editor on FILE, or on the demo page without
# one: scripts/run.sh [FILE]. FILE may be relative to the folder the script is run from;
# as with the editor itself, all arguments together name the one file.
set -euo pipefail

file="$*"
if [ -n "$file" ] && [ "${file#/}" = "$file" ]; then
  file="$PWD/$file"
fi

cd "$(dirname "$0")/.."
scripts/setup.sh default
editor=build/default/src/app/zonemap
if [ ! -x "$editor" ]; then
  echo "run.sh: $editor was not built" >&2
  exit 1
fi
exec "$editor" "${file:-examples/demo/index.html}"
