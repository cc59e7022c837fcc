#!/usr/bin/env bash
# Configuring and building a built tree again compiles, generates and links nothing: the
# generated files are written only when their text changes. Run on a build folder that is
# up to date (test.sh builds everything before the tests run).
set -u
build=${1:?usage: check_rebuild.sh BUILD_FOLDER}
qrc="$build/resources/zilmora_texts.qrc"
before=$(stat -c %Y.%y "$qrc") || exit 1
cmake "$build" >/dev/null || exit 1
after=$(stat -c %Y.%y "$qrc") || exit 1
if [ "$before" != "$after" ]; then
  echo "configuring wrote $qrc again"
  exit 1
fi
out=$(cmake --build "$build" --target zilmora 2>&1) || { echo "$out"; exit 1; }
if [ -f "$build/build.ninja" ]; then
  # Ninja runs no step at all, not even the moc scans, when nothing changed; it only checks
  # that the globbed source folders hold the same files.
  steps=$(grep -vE '^\[[0-9]+/[0-9]+\] Re-checking globbed directories\.\.\.$' <<<"$out")
  if [ "$steps" != "ninja: no work to do." ]; then
    echo "building an unchanged tree did work:"
    echo "$out"
    exit 1
  fi
  exit 0
fi
work=$(grep -E 'Building|Linking|Generating' <<<"$out")
if [ -n "$work" ]; then
  echo "building an unchanged tree did work:"
  echo "$work"
  exit 1
fi
exit 0
