#!/usr/bin/env bash
# Builds Zilmora (installing what is missing) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/prepare.sh
exec build/mainwindow/zilmora
