#!/usr/bin/env bash
# A long run of random joystick input over floor after floor, built with AddressSanitizer and
# UndefinedBehaviorSanitizer: it must end without a crash, a leak or a pool unit unaccounted for. Not part
# of scripts/test.sh. Arguments go to the run (default: 100,000 frames); its last line prints the frames
# run and the floors played.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
source scripts/env.sh

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs" --target stealth_soak

data_dir="$(mktemp -d)"
trap 'rm -rf "$data_dir"' EXIT
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy build/asan/tools/soak/stealth_soak --data-dir "$data_dir" "$@"
