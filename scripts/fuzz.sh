#!/usr/bin/env bash
# Builds the data-file fuzz target with clang in its own build folder and runs
# it for 60 seconds (CORVANA_FUZZ_SECONDS to change), seeded with the data-file
# fixtures and the sample company, at -O1 with line tables as libFuzzer advises
# (quicker to build than -O2). Exits non-zero on a crash, a hang or a sanitizer
# report.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-fuzz
seconds=${CORVANA_FUZZ_SECONDS:-60}
jobs=$(nproc 2>/dev/null || echo 2)

if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz.sh: clang++ is needed for the fuzz target (scripts/setup.sh installs it)." >&2
  exit 1
fi

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1" -DCORVANA_SANITIZE=ON \
  -DCMAKE_CXX_COMPILER=clang++ \
  -DCORVANA_BUILD_FUZZ=ON -DCORVANA_BUILD_TESTS=OFF -DCORVANA_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j"$jobs" --target datafile_fuzz

corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
cp tests/datafile/fixtures/* assets/samples/*.qz4 "$corpus"/
mkdir -p "$build/fuzz-artifacts"

echo "Fuzzing the data-file reader for ${seconds} seconds."
# Leak checking needs ptrace, which containers often forbid; the reader holds
# no raw allocations, so the address and undefined-behaviour checks are what count.
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  "$build/fuzz/datafile_fuzz" \
  -max_total_time="$seconds" -max_len=16384 -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$build/fuzz-artifacts/" -print_final_stats=1 "$corpus"
echo "Fuzzing found nothing."
