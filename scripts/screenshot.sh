#!/usr/bin/env bash
# Starts the built game under a virtual X server in a scratch folder seeded from data/, waits,
# and saves a screenshot of the screen: scripts/screenshot.sh [seconds] [out.png]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
WAIT="${1:-6}"
OUT="${2:-$ROOT/shots/zuk.png}"
mkdir -p "$(dirname "$OUT")"

work="$(mktemp -d)"
trap 'kill "${game:-}" "${xvfb:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
cp "$ROOT"/data/* "$work"/

display=":$((90 + RANDOM % 100))"
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp &
xvfb=$!
sleep 1
(cd "$work" && DISPLAY="$display" exec "$ROOT/build/zuk") &
game=$!
sleep "$WAIT"
DISPLAY="$display" import -window root "$OUT"
echo "saved $OUT"
