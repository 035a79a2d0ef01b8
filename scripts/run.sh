#!/usr/bin/env bash
# Builds the game and starts it in a window.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$here/scripts/build.sh"
build="${BUILD_DIR:-$here/build}"
exec "$build/app/Kelvanor2" "$@"
