#!/usr/bin/env bash
# Installs what is missing, builds the game and plays it.
# Pass --xvfb to run inside a virtual display on a machine without one; other arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
source scripts/env.sh

cmake --preset dev >/dev/null
cmake --build --preset dev -j "$jobs" --target stealth

args=()
use_xvfb=0
for a in "$@"; do
  if [ "$a" = "--xvfb" ]; then use_xvfb=1; else args+=("$a"); fi
done

if [ "$use_xvfb" -eq 1 ]; then
  exec xvfb-run -a -s "-screen 0 720x1280x24" build/dev/app/stealth "${args[@]}"
fi
exec build/dev/app/stealth "${args[@]}"
