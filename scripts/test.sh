#!/usr/bin/env bash
# Installs what is missing, checks the sources (format, names, layers), builds
# with warnings as errors, runs every test through CTest, runs the tests once
# more built with AddressSanitizer and UndefinedBehaviorSanitizer, then fuzzes
# the data-file reader for a minute.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/check.sh
scripts/build.sh -DCORVANA_WERROR=ON
jobs=$(nproc 2>/dev/null || echo 2)
export QT_QPA_PLATFORM=offscreen
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
ctest --test-dir build --output-on-failure -j"$jobs" 2>&1 | tee "$log" || status=$?
if [ "$status" -eq 0 ]; then
  scripts/sanitize.sh || status=$?
fi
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
