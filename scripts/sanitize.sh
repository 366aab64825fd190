#!/usr/bin/env bash
# Builds the test programs with AddressSanitizer and UndefinedBehaviorSanitizer
# in their own folder (build-sanitize) and runs them through CTest. Any report
# fails the run. Leak checking needs ptrace, which containers often forbid, so
# it is on only where a probe shows that it works (CORVANA_LEAK_CHECK=0 turns
# it off by hand). Line tables only (-g1): enough for the reports, quicker to build.
# With --all it builds every target (the programs and benchmarks too), which is
# how scripts/test.sh checks that all of it compiles without warnings.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-sanitize
jobs=$(nproc 2>/dev/null || echo 2)
bench=OFF
target=(--target corvana_tests)
if [ "${1:-}" = "--all" ]; then
  bench=ON
  target=()
fi

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCORVANA_SANITIZE=ON -DCORVANA_WERROR=ON \
  -DCORVANA_BUILD_BENCH=$bench >/dev/null
cmake --build "$build" -j"$jobs" "${target[@]}"

leaks=${CORVANA_LEAK_CHECK:-}
if [ -z "$leaks" ]; then
  probe=$(mktemp -d)
  trap 'rm -rf "$probe"' EXIT
  printf 'int main(){return 0;}\n' >"$probe/p.cpp"
  leaks=0
  if c++ -fsanitize=address "$probe/p.cpp" -o "$probe/p" 2>/dev/null &&
    ASAN_OPTIONS=detect_leaks=1 "$probe/p" >/dev/null 2>&1; then
    leaks=1
  fi
fi
echo "Sanitizer run (leak checking: $([ "$leaks" = 1 ] && echo on || echo off))."
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=$leaks:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp
ctest --test-dir "$build" --output-on-failure -j"$jobs"
