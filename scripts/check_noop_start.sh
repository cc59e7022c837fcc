#!/usr/bin/env bash
# On a built, unchanged tree, what ./run.sh does before the program starts asks the package
# database once, configures nothing and leaves Ninja nothing to do. Run on the build folder of
# ./run.sh and ./test.sh once it is up to date; any other build folder is skipped.
set -u
src=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:?usage: check_noop_start.sh BUILD_FOLDER}" && pwd) || exit 1
if [ "$build" != "$src/build" ] || [ ! -f "$build/build.ninja" ]; then
  echo "not the Ninja build folder of ./run.sh: skipped"
  exit 77
fi

# The tools prepare.sh may run, each noting its call before doing its work.
shims=$(mktemp -d)
trap 'rm -rf "$shims"' EXIT
log="$shims/calls"
: >"$log"
for tool in dpkg-query cmake; do
  real=$(command -v "$tool") || { echo "$tool is missing"; exit 1; }
  printf '#!/bin/sh\necho "%s $*" >>"%s"\nexec "%s" "$@"\n' "$tool" "$log" "$real" >"$shims/$tool"
  chmod +x "$shims/$tool"
done
printf '#!/bin/sh\necho "apt-get $*" >>"%s"\nexit 1\n' "$log" >"$shims/apt-get"
chmod +x "$shims/apt-get"

out=$(PATH="$shims:$PATH" "$src/scripts/prepare.sh" zilmora 2>&1) || { echo "$out"; exit 1; }
status=0
queries=$(grep -c '^dpkg-query ' "$log")
if [ "$queries" -ne 1 ]; then
  echo "the package database was asked $queries times"
  status=1
fi
if grep -E '^apt-get |^cmake ' "$log" | grep -vE '^cmake --build '; then
  echo "^ run on a tree that needed nothing"
  status=1
fi
steps=$(grep -vE '^\[[0-9]+/[0-9]+\] Re-checking globbed directories\.\.\.$' <<<"$out")
if [ "$steps" != "ninja: no work to do." ]; then
  echo "building an unchanged tree did work:"
  echo "$out"
  status=1
fi
exit $status
