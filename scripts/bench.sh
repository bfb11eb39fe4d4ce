#!/usr/bin/env bash
# Builds the optimised benches (release preset), runs them all one after another and prints one table of
# their figures; exits non-zero when a bench misses a limit or ends without reporting. Not part of
# scripts/test.sh: timings on a shared machine are noisy. Arguments go to every bench.
#
# Every bench (an executable named bench_* under bench/) follows one rule so that this script can read
# it: it ends by printing one line per figure,
#   BENCH <name> <figure> <unit> limit <limit> PASS|FAIL
# where <limit> is the bound the figure must keep (`<=100`, `>=4`, `=0`) or `none` for a figure that is
# only shown, and it exits non-zero when any of its figures fails. bench/BenchReport.h prints the lines.
# The drawing bench also draws on a window: without a display it runs inside Xvfb when that is installed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
source scripts/env.sh

cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs" --target benches

build="$PWD/build/release"
run_dir="$build/bench-run"
rm -rf "$run_dir"
mkdir -p "$run_dir"
rows="$run_dir/rows"
: > "$rows"

mapfile -t benches < <(find "$build/bench" -type f -name 'bench_*' -perm -u+x | sort)
if [ ${#benches[@]} -eq 0 ]; then
  echo "No benches were built." >&2
  exit 1
fi

for exe in "${benches[@]}"; do
  name="$(basename "$exe")"
  echo "== $name"
  status=0
  runner=()
  if [ "$name" = bench_platform ] && [ -z "${DISPLAY:-}" ] && command -v xvfb-run > /dev/null; then
    runner=(env -u SDL_VIDEODRIVER xvfb-run -a -s "-screen 0 720x1280x24")
  fi
  (cd "$run_dir" && "${runner[@]}" "$exe" "$@") 2>&1 | tee "$run_dir/$name.out" || status=$?
  # A line may follow the benchmark library's colour codes.
  grep -o 'BENCH .*' "$run_dir/$name.out" | sed "s/^BENCH /$name /" > "$run_dir/$name.rows" || true
  cat "$run_dir/$name.rows" >> "$rows"
  if [ ! -s "$run_dir/$name.rows" ]; then
    echo "$name (no-figures) - - limit - FAIL" >> "$rows"
  elif [ "$status" -ne 0 ] && ! grep -q ' FAIL$' "$run_dir/$name.rows"; then
    echo "$name (exited-$status) - - limit - FAIL" >> "$rows"
  fi
done

echo
awk 'BEGIN { printf "%-16s %-40s %12s %-12s %-8s %s\n", "bench", "figure", "value", "unit", "limit", "verdict" }
     { printf "%-16s %-40s %12s %-12s %-8s %s\n", $1, $2, $3, $4, $6, ($6 == "none" ? "-" : $7) }' "$rows"
if grep -q ' FAIL$' "$rows"; then
  echo "Some benches missed their limits (see above)." >&2
  exit 1
fi
