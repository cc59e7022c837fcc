#!/usr/bin/env bash
# Builds the program alone (installing what is missing) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/prepare.sh zilmora
exec build/mainwindow/zilmora
