#!/usr/bin/env bash
# Installs what is missing, builds the app and starts it.
# Extra arguments go to the app (e.g. --data-dir DIR, --gateway URL, --ca-file FILE).
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/install-deps.sh

BUILD_DIR="${BUILD_DIR:-build}"
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVESH_TESTS=OFF
cmake --build "$BUILD_DIR" -j "$(nproc)" --target tavesh

exec "$BUILD_DIR/src/tavesh" "$@"
