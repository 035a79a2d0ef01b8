#!/usr/bin/env bash
# Installs what is missing, configures and builds the game into build/ (or $BUILD_DIR).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$here/scripts/setup.sh"
build="${BUILD_DIR:-$here/build}"
jobs="${JOBS:-$(nproc)}"
if [ ! -f "$build/build.ninja" ]; then
  launcher=()
  # A compiler cache, when the machine has one, makes rebuilds of a fresh clone quick.
  if command -v ccache >/dev/null 2>&1; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  fi
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
fi
cmake --build "$build" -j "$jobs"
