#!/bin/sh
# Installs what is missing, builds, and starts the windowed game in the build
# folder, where the map list, the maps and readme.txt are put beside it.
set -e
cd "$(dirname "$0")/.."
sh tools/setup-debian.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc 2>/dev/null || echo 2)"
cd build
exec ./velmaran-windowed
