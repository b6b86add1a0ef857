#!/usr/bin/env bash
# Installs what is missing, builds the app and starts it against the local demo
# bank (tools/demo-bank), which this script starts on loopback, logging every
# request it receives, and stops after.
# With --gateway URL the app talks to that gateway instead and no demo bank runs.
# Other arguments go to the app (e.g. --data-dir DIR, --ca-file FILE).
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/install-deps.sh
# Everything from here on (the build, the demo bank's folder, its log and
# files, the app's data folder) is the user's alone, whatever the umask was:
# the data folder's parent must not be open to other users.
umask 077

OWN_GATEWAY=0
for arg in "$@"; do
  if [[ "$arg" == --gateway || "$arg" == --gateway=* ]]; then OWN_GATEWAY=1; fi
done

BUILD_DIR="${BUILD_DIR:-build}"
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVESH_TESTS=OFF >/dev/null
APP="$BUILD_DIR/src/tavesh"
if ((OWN_GATEWAY)); then
  cmake --build "$BUILD_DIR" -j "$(nproc)" --target tavesh
  exec "$APP" "$@"
fi
cmake --build "$BUILD_DIR" -j "$(nproc)" --target tavesh demo-bank

STATE_DIR="${DEMO_BANK_STATE:-$HOME/.local/share/Tavesh/demo-bank}"
mkdir -p "$STATE_DIR"
LOG="$STATE_DIR/demo-bank.log"
# Appended to, never emptied: a second run refused because a bank already
# runs on this folder must not wipe that bank's log. This run's lines are
# those after FROM.
FROM=$(( $(stat -c %s "$LOG" 2>/dev/null || echo 0) + 1 ))
"$BUILD_DIR/tools/demo-bank/demo-bank" --port 0 --ca-out "$STATE_DIR/ca.pem" --state "$STATE_DIR" \
  --log-requests >>"$LOG" 2>&1 &
BANK_PID=$!
trap 'kill $BANK_PID 2>/dev/null || true' EXIT

PORT=""
for _ in $(seq 1 100); do
  PORT="$(tail -c +"$FROM" "$LOG" | sed -n 's/^demo-bank: port \([0-9]*\)$/\1/p' | head -n1)"
  [[ -n "$PORT" && -s "$STATE_DIR/ca.pem" ]] && break
  if ! kill -0 "$BANK_PID" 2>/dev/null; then tail -c +"$FROM" "$LOG"; exit 1; fi
  sleep 0.1
done
[[ -n "$PORT" ]] || { echo "the demo bank did not start; see $LOG"; exit 1; }
tail -c +"$FROM" "$LOG" | grep -E 'SMS code|demo customer' || true
echo "demo-bank: every request it receives is logged to $LOG (secrets masked)"

"$APP" --gateway "https://127.0.0.1:$PORT/ms/" --ca-file "$STATE_DIR/ca.pem" "$@"
