#!/usr/bin/env bash
# Configures and builds everything in Release into ./build; any arguments go
# to CMake's configure step (scripts/test.sh adds -DCORVANA_WERROR=ON and leaves
# the tests to the sanitizer build).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DCORVANA_BUILD_TESTS=ON "$@"
cmake --build build -j"$jobs"
