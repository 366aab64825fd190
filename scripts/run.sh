#!/usr/bin/env bash
# Installs what is missing, builds, and starts corvana on the sample company.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
sample="$PWD/build/bin/samples/sample.qz4"
args=()
if [ -f "$sample" ]; then args+=("$sample"); fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting corvana under a virtual display (xvfb-run)."
  exec xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/corvana "${args[@]}"
fi
exec build/bin/corvana "${args[@]}"
