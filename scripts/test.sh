#!/usr/bin/env bash
# Installs what is missing, checks the sources (format, names, layers), builds
# everything (programs, libraries, benchmarks and every test program) once, with
# AddressSanitizer and UndefinedBehaviorSanitizer and warnings as errors, runs
# the tests through CTest, drives the sanitizer build's program on a virtual
# desktop (scripts/desktop-check.sh), fuzzes the data-file reader for a minute,
# and drives the sanitizer build with random input for two minutes
# (scripts/random-input.sh; CORVANA_RANDOM_SEED chooses the seed). Both desktop
# runs are skipped, saying why, where no virtual display can be started.
# Everything is compiled once: a second, plain build of the same sources would
# double the longest step for little more (scripts/build.sh is the Release build
# that developers and scripts/run.sh use).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/check.sh
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
scripts/sanitize.sh --all 2>&1 | tee "$log" || status=$?
if [ "$status" -eq 0 ]; then
  # One scaling keeps the run short; 150 % is the one where clipping and
  # misplaced clicks show (scripts/desktop-check.sh alone runs 100 % too).
  CORVANA_DESKTOP_SCALES=${CORVANA_DESKTOP_SCALES:-1.5} scripts/desktop-check.sh build-sanitize/bin || status=$?
fi
if [ "$status" -eq 0 ] && [ -x scripts/fuzz.sh ]; then
  scripts/fuzz.sh || status=$?
fi
if [ "$status" -eq 0 ]; then
  scripts/random-input.sh --minutes 2 --build build-sanitize ${CORVANA_RANDOM_SEED:+--seed "$CORVANA_RANDOM_SEED"} ||
    status=$?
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
