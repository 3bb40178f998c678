#!/usr/bin/env bash
# Builds Zonemap and starts the editor on the demo page (or on the files given).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh default
editor=build/default/src/app/zonemap
if [ ! -x "$editor" ]; then
  echo "The editor window is not built yet: the core library, its tests and zonemap-cli are."
  exit 0
fi
if [ "$#" -eq 0 ]; then
  set -- examples/demo/index.html
fi
exec "$editor" "$@"
