#!/usr/bin/env bash
# Configures and builds nvyr with Ninja into ${NVYR_BUILD_DIR:-build}.
# NVYR_SANITIZE=1 builds with AddressSanitizer and UBSan. Extra arguments go
# to the CMake configure step (e.g. -DCMAKE_BUILD_TYPE=Debug).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

BUILD="${NVYR_BUILD_DIR:-build}"

args=(-S . -B "$BUILD")
# An existing build folder keeps the generator it was made with.
if [[ ! -f "$BUILD/CMakeCache.txt" ]]; then
  args+=(-G Ninja)
fi
# Always stated, so that a folder once built sanitized can be built plain again.
if [[ "${NVYR_SANITIZE:-0}" == 1 ]]; then
  args+=(-DNVYR_SANITIZE=ON)
else
  args+=(-DNVYR_SANITIZE=OFF)
fi

cmake "${args[@]}" "$@"
cmake --build "$BUILD"
