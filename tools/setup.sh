#!/usr/bin/env bash
# Installs the Debian packages the build needs (only those missing) and
# configures and builds the project into build/.
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(qt6-base-dev qt6-multimedia-dev qt6-translations-l10n gstreamer1.0-plugins-base
  gstreamer1.0-plugins-good libfluidsynth-dev timgm6mb-soundfont espeak-ng sox xvfb xauth
  imagemagick poppler-utils fonts-dejavu-core pkg-config cmake ninja-build g++ libgtest-dev
  libgmock-dev libbenchmark-dev clang-format ccache)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

BUILD_DIR="${BUILD_DIR:-build}"
LAUNCHER=()
if command -v ccache >/dev/null 2>&1; then
  LAUNCHER=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" \
  "${LAUNCHER[@]}" ${CMAKE_EXTRA:-}
cmake --build "$BUILD_DIR" -j "${JOBS:-$(nproc)}"
