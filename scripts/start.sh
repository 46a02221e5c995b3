#!/usr/bin/env bash
# From a fresh machine to the desktop program: installs the packages, builds,
# creates the database (the first time it asks for the administrator's
# password, or takes NVYR_PASSWORD) and starts nvyr.
# Arguments go to both `nvyr init` and `nvyr`, e.g. --database PATH.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

BUILD="${NVYR_BUILD_DIR:-build}"

./scripts/install-deps.sh
./scripts/build.sh

"$BUILD/bin/nvyr" init "$@"

if [[ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
  echo "start: no display found; on a machine without one use: xvfb-run ./scripts/start.sh" >&2
fi
exec "$BUILD/bin/nvyr" "$@"
