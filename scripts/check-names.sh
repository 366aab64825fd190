#!/usr/bin/env bash
# Every window and control name is a constant of core/Names.h (one header per
# folder in core/names/); outside those headers and the tests, no source may
# write one as a quoted text, where a name written wrong would go unnoticed.
set -euo pipefail
cd "$(dirname "$0")/.."
names=$(grep -ohE '\{ "[A-Za-z0-9_]+" \}' core/names/*.h | sed -E 's/\{ "(.*)" \}/\1/' | sort -u)
pattern=$(printf '"%s"\\|' $names)
pattern=${pattern%\\|}
found=$(git grep -n "$pattern" -- '*.cpp' '*.h' ':!core/names/' ':!tests/' || true)
if [ -n "$found" ]; then
  echo "check-names.sh: window or control names written as text; use the constants of core/Names.h:" >&2
  echo "$found" >&2
  exit 1
fi
echo "Window and control names: all from core/Names.h."
