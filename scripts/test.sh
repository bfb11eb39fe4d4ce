#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole test suite twice:
# once plainly and once under AddressSanitizer with UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
source scripts/env.sh

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

for preset in dev asan; do
  echo "== $preset: configure and build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "== $preset: tests"
  ctest --preset "$preset" -j "$jobs"
  # A CI clone is thrown away afterwards: free its build before the next one so
  # the two builds never need the disk at once.
  if [[ -n "${CI:-}" ]]; then rm -rf "build/$preset"; fi
done
