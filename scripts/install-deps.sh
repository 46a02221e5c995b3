#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing nvyr need.
# Safe to run again: it only asks apt for what is missing.
# --check only reports missing packages (exit 1 if any) and installs nothing.
set -euo pipefail

PACKAGES=(
  # toolchain
  build-essential cmake ninja-build pkg-config
  # Qt: Core, Sql, Gui, Widgets, PrintSupport and Test come with qt6-base-dev,
  # which also brings the GL and Vulkan headers that Qt6Gui's CMake files ask
  # for; libgl-dev is named because the configure fails without it.
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libqt6sql6-sqlite libqt6sql6-psql
  # Qt's own dialogs and standard buttons in Portuguese (qt_pt_BR.qm)
  qt6-translations-l10n
  # fonts so that offscreen widgets and printed reports have glyphs to lay out
  fontconfig fonts-dejavu-core
  # libraries
  libsodium-dev libsqlite3-dev
  # text files from Windows machines decoded by their byte-order mark or code page
  libicu-dev
  # recurrence rules of the agenda (RFC 5545 RRULE)
  libical-dev
  # CRC-32 of the usage-time recording's object codes
  zlib1g-dev
  # tests and benchmarks
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  # PostgreSQL server and client for the tests on that engine
  postgresql postgresql-client
  # report checks (pdftotext, pdftoppm) and windows without a real display
  poppler-utils xvfb xauth
)

missing=()
for pkg in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$pkg")
  fi
done

if [[ ${#missing[@]} -eq 0 ]]; then
  echo "install-deps: all ${#PACKAGES[@]} packages present"
  exit 0
fi

if [[ "${1:-}" == "--check" ]]; then
  echo "install-deps: missing packages: ${missing[*]}" >&2
  echo "install-deps: run ./scripts/install-deps.sh to install them" >&2
  exit 1
fi

as_root=()
if [[ $(id -u) -ne 0 ]]; then
  if ! command -v sudo >/dev/null; then
    echo "install-deps: not root and sudo is missing; install as root: ${missing[*]}" >&2
    exit 1
  fi
  as_root=(sudo)
fi

echo "install-deps: installing ${missing[*]}"
apt_env=(env DEBIAN_FRONTEND=noninteractive NEEDRESTART_MODE=a)
"${as_root[@]}" "${apt_env[@]}" apt-get update -q
"${as_root[@]}" "${apt_env[@]}" apt-get install -y -q --no-install-recommends \
  -o Dpkg::Options::=--force-confdef -o Dpkg::Options::=--force-confold \
  "${missing[@]}" </dev/null
