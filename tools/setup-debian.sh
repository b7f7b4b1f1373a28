#!/bin/sh
# Installs what building, running and testing the game needs on Debian.
# Non-interactive and idempotent: installs only what is missing.
set -e
PACKAGES="g++ cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libfreetype-dev
  libpng-dev libjpeg-dev libvorbis-dev libogg-dev librsvg2-dev libcairo2-dev
  fonts-open-sans libgtest-dev libbenchmark-dev"
missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -q
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
fi
