#!/usr/bin/env bash
# The source gates that need no build:
# - formatting: every C++ file as clang-format (the repository's .clang-format) writes it;
# - names: no window or control name written as text outside core/names/ and tests/
#   (they are the constants of core/Names.h, so that a wrong name does not compile);
# - layers: core/ imports only core/; data/ only core/ and data/; platform/ only
#   core/, data/ and platform/ (windows import the core, never the other way);
#   and across the other folders (scripts/include-count.sh, which prints the
#   count): no two folders include each other, and at most one include runs
#   from a lower layer of folders to a higher one.
set -euo pipefail
cd "$(dirname "$0")/.."
status=0

# The C++ sources: git's list in a checkout, else every file outside the build folders.
sources() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z -- "$@"
  else
    local args=() p
    for p in "$@"; do
      case "$p" in
      ':!'*) args+=(-not -path "./${p#:!}*") ;;
      *) args+=(-path "./$p") ;;
      esac
    done
    find . \( -path './build*' -o -path './.git' \) -prune -o -type f "${args[@]}" -print0 | sed -z 's|^\./||'
  fi
}

format=${CLANG_FORMAT:-$(command -v clang-format-14 || command -v clang-format || true)}
if [ -z "$format" ]; then
  echo "check.sh: clang-format is needed (scripts/setup.sh installs it)." >&2
  exit 1
fi
if ! { sources '*.cpp'; sources '*.h'; } | xargs -0 "$format" --dry-run -Werror; then
  echo "check.sh: format the files above with: $format -i <file>" >&2
  status=1
fi

names=$(grep -ohE '\{ "[A-Za-z0-9_]+" \}' core/names/*.h | sed -E 's/\{ "(.*)" \}/\1/' | sort -u)
pattern=$(printf '"%s"\\|' $names)
found=$({ sources '*.cpp' ':!core/names/' ':!tests/'; sources '*.h' ':!core/names/' ':!tests/'; } |
  xargs -0 grep -n "${pattern%\\|}" || true)
if [ -n "$found" ]; then
  echo "check.sh: window or control names written as text; use the constants of core/Names.h:" >&2
  echo "$found" >&2
  status=1
fi

layer() { # folder, the folders it may include from
  local folder=$1 allowed=$2
  local bad
  bad=$({ sources "$folder/*.cpp"; sources "$folder/*.h"; } | xargs -0 grep -nE '#include "[^"]+/' |
    grep -vE "#include \"($allowed)/" || true)
  if [ -n "$bad" ]; then
    echo "check.sh: $folder/ may include only from $allowed:" >&2
    echo "$bad" >&2
    status=1
  fi
}
layer core 'core'
layer data 'core|data'
layer platform 'core|data|platform'
if ! scripts/include-count.sh; then
  status=1
fi

[ "$status" -eq 0 ] && echo "Sources: formatted, names from core/Names.h, layers in order."
exit "$status"
