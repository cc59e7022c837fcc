#!/usr/bin/env bash
# Builds Zilmora (installing what is missing) and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/prepare.sh
export QT_QPA_PLATFORM=offscreen
cd build
ctest --output-on-failure -j"$(nproc 2>/dev/null || echo 2)"
