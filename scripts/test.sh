#!/usr/bin/env bash
# Installs what is missing, checks the sources (format, names, layers), builds
# the programs, libraries and benchmarks in Release with warnings as errors,
# builds every test program with AddressSanitizer and UndefinedBehaviorSanitizer
# (warnings as errors too) and runs them all through CTest, then fuzzes the
# data-file reader for a minute. The tests are compiled once, in the sanitizer
# build (their own code is unoptimised in every build): a second, plain run
# would double the longest step for little more.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/check.sh
scripts/build.sh -DCORVANA_WERROR=ON -DCORVANA_BUILD_TESTS=OFF
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
scripts/sanitize.sh 2>&1 | tee "$log" || status=$?
if [ "$status" -eq 0 ] && [ -x scripts/fuzz.sh ]; then
  scripts/fuzz.sh || status=$?
fi
# CTest's own summary once more, last, as the run's closing line.
summary=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests failed out of [0-9]+' "$log" | tail -n 1 || true)
if [ -n "$summary" ]; then
  total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$summary")
  failed=$(sed -E 's/.*passed, ([0-9]+) tests failed.*/\1/' <<<"$summary")
  echo "$summary"
  echo "ctest: $((total - failed)) passed, $failed failed"
fi
exit "$status"
