#!/usr/bin/env bash
# Which top-level folders include which: every `#include "folder/..."` of the
# program's sources (tests/, bench/ and fuzz/ left out) counted by the folder
# it is in and the folder it names. The folders stand in layers, low to high:
#
#   0 core/
#   1 data/
#   2 platform/
#   3 shell/
#   4 graphs/ (graphs and printed forms), journal/, checker/
#   5 documents/, maintenance/, reports/, tools/, explorer/
#   6 payroll/, setup/
#   7 app/
#
# A folder includes from its own layer and the layers below. It fails when
# two folders include each other, or when more than one include runs from a
# lower layer to a higher one.
#   scripts/include-count.sh          the summary; the offending includes when it fails
#   scripts/include-count.sh --list   also every pair of folders with its count
set -euo pipefail
cd "$(dirname "$0")/.."

list=0
[ "${1:-}" = --list ] && list=1

layer_of() {
  case "$1" in
  core) echo 0 ;;
  data) echo 1 ;;
  platform) echo 2 ;;
  shell) echo 3 ;;
  graphs | journal | checker) echo 4 ;;
  documents | maintenance | reports | tools | explorer) echo 5 ;;
  payroll | setup) echo 6 ;;
  app) echo 7 ;;
  *) echo -1 ;;
  esac
}

files() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -- '*.cpp' '*.h' ':!tests/' ':!bench/' ':!fuzz/'
  else
    find . \( -path './build*' -o -path './.git' -o -path './tests' -o -path './bench' -o -path './fuzz' \) -prune \
      -o -type f \( -name '*.cpp' -o -name '*.h' \) -print | sed 's|^\./||'
  fi
}

# One line per include that leaves its folder: "from to file:line".
edges=$(files | xargs grep -nE '^[[:space:]]*#[[:space:]]*include "[^"/]+/' |
  sed -E 's|^(([^/:]+)/[^:]*:[0-9]+):[[:space:]]*#[[:space:]]*include "([^"/]+)/.*|\2 \3 \1|' |
  awk '$1 != $2' || true)

status=0
unknown=$(echo "$edges" | awk 'NF' | while read -r from to where; do
  { [ "$(layer_of "$from")" -lt 0 ] || [ "$(layer_of "$to")" -lt 0 ]; } && echo "$from -> $to ($where)"
done || true)
if [ -n "$unknown" ]; then
  echo "include-count.sh: a folder without a layer; give it one in scripts/include-count.sh:" >&2
  echo "$unknown" >&2
  exit 1
fi

pairs=$(echo "$edges" | awk 'NF { n[$1 " " $2]++ } END { for (p in n) print p, n[p] }' | sort)
if [ "$list" -eq 1 ]; then
  echo "Includes between folders (from, to, count):"
  echo "$pairs" | awk 'NF { printf "  %-12s -> %-12s %4d\n", $1, $2, $3 }'
fi

both=$(echo "$pairs" | awk 'NF { seen[$1 " " $2] = 1 } END { for (p in seen) { split(p, f, " "); if ((f[2] " " f[1]) in seen && f[1] < f[2]) print f[1] " <-> " f[2] } }' | sort)
upward=$(echo "$edges" | awk 'NF' | while read -r from to where; do
  [ "$(layer_of "$from")" -lt "$(layer_of "$to")" ] && echo "$from -> $to ($where)"
done || true)

pairCount=$(echo "$pairs" | awk 'NF' | wc -l)
bothCount=$(echo "$both" | awk 'NF' | wc -l)
upCount=$(echo "$upward" | awk 'NF' | wc -l)
echo "Includes between folders: $pairCount pairs of folders, $bothCount including each other, $upCount from a lower layer to a higher one."

if [ "$bothCount" -gt 0 ]; then
  echo "include-count.sh: these folders include each other:" >&2
  echo "$both" >&2
  echo "$edges" | awk -v both="$both" 'BEGIN { n = split(both, l, "\n"); for (i = 1; i <= n; i++) { split(l[i], f, " <-> "); m[f[1] " " f[2]] = 1; m[f[2] " " f[1]] = 1 } } NF && (($1 " " $2) in m) { print "  " $1 " -> " $2 " (" $3 ")" }' >&2
  status=1
fi
if [ "$upCount" -gt 1 ]; then
  echo "include-count.sh: includes from a lower layer to a higher one (at most one may stand):" >&2
  echo "$upward" | sed 's/^/  /' >&2
  status=1
fi
exit "$status"
