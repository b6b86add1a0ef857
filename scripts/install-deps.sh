#!/usr/bin/env bash
# Installs the Debian packages the client, its tests, the demo bank and the
# benchmarks need (curl is the round-trip bench's reference).
# Safe to run again: only missing packages are fetched.
set -euo pipefail

PKGS=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-tools-dev-tools libqt6svg6
  qt6-qpa-plugins libgl-dev libglx-dev
  libsqlite3-dev zlib1g-dev libssl-dev libzbar-dev libzint-dev libjpeg-dev
  libseccomp-dev  # the picture-reading process filters its own system calls
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  fonts-noto-core fonts-farsiweb fontconfig
  qt6-translations-l10n  # Qt's own Persian, for its file dialogs
  openssl sqlite3
  curl
)

missing=()
for p in "${PKGS[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
