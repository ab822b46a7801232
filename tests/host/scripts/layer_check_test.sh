#!/usr/bin/env bash
# scripts/layer-check over small trees made here: which folder pairs and rounds it reports,
# how it finds the file an include names, and its exit status.
# Usage: layer_check_test.sh <source-dir>
set -uo pipefail
check_script="$1/scripts/layer-check"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

tree() {  # <name> then lines "path: include..." on stdin: makes $work/<name> with those files
  local root="$work/$1" path includes name
  mkdir -p "$root"
  while IFS=: read -r path includes; do
    [ -n "$path" ] || continue
    mkdir -p "$root/$(dirname "$path")"
    : >"$root/$path"
    for name in $includes; do echo "#include \"$name\"" >>"$root/$path"; done
  done
}

check() {  # <name> <expected status> <expected output, may be empty>
  local got status
  got=$(python3 "$check_script" "$work/$1" 2>&1)
  status=$?
  if [ "$status" != "$2" ] || [ "$got" != "$3" ]; then
    echo "FAIL: $1: status $status (expected $2), output:"; echo "$got"
    echo "expected:"; echo "$3"
    failures=$((failures + 1))
  fi
}

# Layers that only point down: nothing to report. The include beside the file (no folder in
# the name), the system header and the generated file the tree lacks are not edges.
tree clean <<'TREE'
low/a.h:
mid/b.h: low/a.h <vector> generated/version.h
mid/b.cpp: b.h low/a.h
top/c.cpp: mid/b.h low/a.h
TREE
check clean 0 ""

# Two folders that include each other, in a header and in a source file; the check names
# one include of each direction and how many more there are.
tree pair <<'TREE'
low/a.h:
low/a.cpp: a.h up/b.h
up/b.h: low/a.h
up/c.h: low/a.h
TREE
check pair 1 'low <-> up
  low/a.cpp:2 includes "up/b.h"
  up/b.h:1 includes "low/a.h" (and 1 more)'

# A folder and the folder inside it count as two folders.
tree nested <<'TREE'
app/a.h: app/inner/b.h
app/inner/b.h: app/a.h
TREE
check nested 1 'app <-> app/inner
  app/a.h:1 includes "app/inner/b.h"
  app/inner/b.h:1 includes "app/a.h"'

# Three folders in a round, with no pair among them: still not layers.
tree round <<'TREE'
a/x.h: b/y.h
b/y.h: c/z.h
c/z.h: a/x.h
TREE
check round 1 'a -> b -> c -> a
  a/x.h:1 includes "b/y.h"
  b/y.h:1 includes "c/z.h"
  c/z.h:1 includes "a/x.h"'

# A pair inside a bigger round: the pair is reported, and the round of three as well,
# since taking the pair apart in either direction can leave it.
tree pair_and_round <<'TREE'
a/x.h: b/y.h
b/y.h: c/z.h a/x.h
c/z.h: a/x.h
TREE
check pair_and_round 1 'a <-> b
  a/x.h:1 includes "b/y.h"
  b/y.h:2 includes "a/x.h"
a -> b -> c -> a
  a/x.h:1 includes "b/y.h"
  b/y.h:1 includes "c/z.h"
  c/z.h:1 includes "a/x.h"'

# Three folders that reach each other only through two pairs.
tree two_pairs <<'TREE'
a/x.h: b/y.h
b/y.h: a/x.h c/z.h
c/z.h: b/y.h
TREE
check two_pairs 1 'a <-> b
  a/x.h:1 includes "b/y.h"
  b/y.h:1 includes "a/x.h"
b <-> c
  b/y.h:2 includes "c/z.h"
  c/z.h:1 includes "b/y.h"
through the pairs above: a, b, c'

# Rooms that form layers inside top-level folders that reach each other: app/low is below
# game, and game below app/high, so app and game include each other one level up.
tree top_level_round <<'TREE'
app/low/a.h:
game/g.h: app/low/a.h
app/high/b.h: game/g.h app/low/a.h
TREE
check top_level_round 1 'top level:
app <-> game
  app/high/b.h:1 includes "game/g.h"
  game/g.h:1 includes "app/low/a.h"'

# The same rooms with game at the top: layers at both levels.
tree top_level_layers <<'TREE'
app/low/a.h:
app/high/b.h: app/low/a.h
game/g.h: app/low/a.h app/high/b.h
TREE
check top_level_layers 0 ""

# Built trees and hidden folders are not the project's sources, and a file generated into
# the build tree is no folder of the project.
tree skipped <<'TREE'
low/a.h: up/b.h build/gen/g.h
up/b.h:
build/gen/g.h: low/a.h
.git/up/b.h: low/a.h
TREE
check skipped 0 ""

if [ "$failures" -eq 0 ]; then echo "layer-check: every case passed"; fi
[ "$failures" -eq 0 ]
