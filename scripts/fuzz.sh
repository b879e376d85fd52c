#!/usr/bin/env bash
# Fuzzes every fuzz target (or the ones named) for some minutes each, one after
# another on one core:
#
#   scripts/fuzz.sh [minutes per target, default 5] [Target ...]
#
# The libFuzzer programs are built with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer in build-fuzz/. Each target starts from its seeds in
# fuzz/corpus/<Target>/ and grows a working corpus in build-fuzz/corpus/<Target>/.
# An input that breaks a property, crashes, leaks or hangs is copied into
# fuzz/corpus/<Target>/ and the script fails: fix the code and commit the input,
# so CTest replays it on every run from then on.
set -euo pipefail
cd "$(dirname "$0")/.."

minutes=${1:-5}
shift || true
if ! [[ "$minutes" =~ ^[0-9]+$ ]] || [ "$minutes" -lt 1 ]; then
  echo "usage: scripts/fuzz.sh [minutes per target] [Target ...]" >&2
  exit 2
fi

./scripts/install-deps.sh --test
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DTAVRO_FUZZ=ON >/dev/null
cmake --build build-fuzz -j2 --target fuzzers

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  mapfile -t targets < build-fuzz/fuzzers.txt
fi

export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

failed=()
summary=()
for target in "${targets[@]}"; do
  [ -n "$target" ] || continue
  work=build-fuzz/corpus/$target
  findings=build-fuzz/findings/$target
  log=build-fuzz/$target.log
  mkdir -p "$work" "$findings"
  echo "== $target: $minutes min"
  status=0
  # The working corpus first: new inputs go there, never into the repository's seeds.
  "build-fuzz/fuzz/$target" "$work" "fuzz/corpus/$target" \
    -max_total_time=$((minutes * 60)) -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -print_final_stats=1 -artifact_prefix="$findings/" >"$log" 2>&1 || status=$?
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -1 || true)
  seconds=$(grep -o 'Done [0-9]* runs in [0-9]* second' "$log" | grep -o 'in [0-9]*' | grep -o '[0-9]*' | tail -1 || true)
  corpus=$(find "$work" -type f | wc -l)
  line="$target: ${runs:-?} executions in ${seconds:-?} s, working corpus $corpus inputs"
  if [ "$status" -ne 0 ]; then
    for input in "$findings"/*; do
      [ -f "$input" ] && cp "$input" "fuzz/corpus/$target/" && echo "   kept $(basename "$input") in fuzz/corpus/$target/"
    done
    line="$line: FINDING (exit $status, see $log)"
    failed+=("$target")
  fi
  echo "   $line"
  summary+=("$line")
done

echo
printf '%s\n' "${summary[@]}"
if [ ${#failed[@]} -ne 0 ]; then
  echo "findings in: ${failed[*]}" >&2
  exit 1
fi
