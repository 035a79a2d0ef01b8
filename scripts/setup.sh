#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test.
# Uses sudo when not root; does nothing when everything is already there.
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-declarative-dev qt6-multimedia-dev qt6-qpa-plugins
  qml6-module-qtquick qml6-module-qtqml-workerscript qml6-module-qtquick-shapes
  qml6-module-qtquick-window qml6-module-qtquick-controls qml6-module-qtquick-templates
  qml6-module-qtqml-models qml6-module-qtmultimedia
  libsqlcipher-dev sqlcipher sqlite3
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  fonts-wqy-microhei libgl1-mesa-dri xvfb xauth
  sox vorbis-tools lame openssl
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
