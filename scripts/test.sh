#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through CTest.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
jobs=$(nproc 2>/dev/null || echo 2)
export QT_QPA_PLATFORM=offscreen
cd build
ctest --output-on-failure -j"$jobs"
cd ..
if [ -x scripts/fuzz.sh ]; then
  scripts/fuzz.sh
fi
