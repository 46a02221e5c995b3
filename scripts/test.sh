#!/usr/bin/env bash
# Builds nvyr and runs the whole test suite under ctest; exits with ctest's code.
# Engine: SQLite temp files by default; NVYR_TEST_DATABASE=postgresql://user@host:port/db
# (password in NVYR_PG_PASSWORD) runs the same tests on PostgreSQL.
# NVYR_SANITIZE=1 builds and tests with AddressSanitizer and UBSan.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

BUILD="${NVYR_BUILD_DIR:-build}"
JOBS="${NVYR_TEST_JOBS:-8}"

./scripts/install-deps.sh --check >/dev/null
./scripts/build.sh

# Widget tests need no display.
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
if [[ "${NVYR_SANITIZE:-0}" == 1 ]]; then
  # Qt and its plugins keep allocations until exit; leaks are not what we look for.
  export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
  export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
fi

if [[ -n "${NVYR_TEST_DATABASE:-}" ]]; then
  echo "test: engine PostgreSQL at ${NVYR_TEST_DATABASE}"
else
  echo "test: engine SQLite (temp files)"
fi

exec ctest --test-dir "$BUILD" --output-on-failure -j "$JOBS"
