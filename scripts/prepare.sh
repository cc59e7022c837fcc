#!/usr/bin/env bash
# Installs what the build needs (on Debian), then builds into build/ with Ninja: the targets
# named as arguments (./run.sh names the program), else everything, tests included.
# On a tree that is already built and unchanged it does next to nothing: one question to the
# package database, no configuring (the build reconfigures by itself when a CMake file
# changes), and Ninja's own check of the targets.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake ninja-build g++ make pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev libegl-dev libxcb1-dev
          libgtest-dev libgmock-dev libbenchmark-dev libxlsxwriter-dev libicu-dev
          fonts-hosny-amiri fonts-kacst fonts-dejavu-core fonts-liberation2 fonts-noto-core unzip mupdf-tools
          poppler-utils qpdf qt6-translations-l10n)

# One question for all the packages; those it does not list as installed are missing.
declare -A installed=()
while read -r status name; do
  [ "$status" = installed ] && installed[$name]=1
done < <(dpkg-query -W -f='${db:Status-Status} ${Package}\n' "${packages[@]}" 2>/dev/null || true)
missing=()
for p in "${packages[@]}"; do
  [ -n "${installed[$p]:-}" ] || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
  else
    echo "Missing packages. Run as root:"
    echo "  apt-get update && apt-get install -y ${missing[*]}"
    exit 1
  fi
fi

# Configured once; a build folder set up with another generator is set up again for Ninja.
configure=(cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release)
if [ -f build/CMakeCache.txt ] && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' build/CMakeCache.txt; then
  echo "build/ was set up for another generator: setting it up again for Ninja"
  "${configure[@]}" --fresh >/dev/null
elif [ ! -f build/build.ninja ]; then
  "${configure[@]}" >/dev/null
fi

jobs=$(nproc 2>/dev/null || echo 2)
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build build -j"$jobs" "${targets[@]}"
