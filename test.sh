#!/usr/bin/env bash
# Installs what is missing, builds and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
export QT_QPA_PLATFORM=offscreen
export QT_MEDIA_BACKEND="${QT_MEDIA_BACKEND:-gstreamer}"
cd build
ctest --output-on-failure -j "$(nproc)" --timeout 600
