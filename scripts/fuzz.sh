#!/usr/bin/env bash
# Runs every fuzz target for a given number of minutes, one after another,
# far beyond the 20-second smoke runs of scripts/test.sh:
#   bash scripts/fuzz.sh MINUTES [TARGET...]
# It builds the fuzz targets in out/asan (configured as scripts/test.sh
# configures that flavour) and keeps what it finds in out/fuzz/TARGET/:
#   corpus/    inputs that reached new code, kept from run to run (the
#              committed seeds in tests/fuzz/corpus/TARGET are only read)
#   findings/  each input that crashed, broke an invariant, leaked, ran out
#              of memory or took over 10 seconds
#   log.txt    libFuzzer's output
# A finding ends libFuzzer's run; the target is then started again for the
# rest of its minutes, unless the input found is one it had found before (a
# seed that fails fails at every start). At the end it prints each target's
# inputs run and findings, and exits non-zero when anything was found.
#   FUZZ_DIR    the folder kept (out/fuzz)
#   FUZZ_BUILD  the build folder (out/asan); one of its own lets a long run
#               go on while out/asan is rebuilt
#   JOBS        build jobs (all cores)
# On a shared machine run it under `nice -n 19`. A finding is reproduced
# with: out/asan/tests/fuzz/TARGET_fuzz out/fuzz/TARGET/findings/FILE
set -uo pipefail
cd "$(dirname "$0")/.."

minutes=${1:-}
if [[ ! $minutes =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: bash scripts/fuzz.sh MINUTES [TARGET...]  (MINUTES per target, at least 1)" >&2
  exit 2
fi
shift
wanted=("$@")
build=${FUZZ_BUILD:-out/asan}
keep=${FUZZ_DIR:-out/fuzz}
jobs=${JOBS:-$(nproc)}

bash scripts/setup.sh || exit 1
mkdir -p out
if ! cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DINSTALLER_SANITIZE=ON -DINSTALLER_FUZZ=ON \
     -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >out/fuzz.configure.log 2>&1; then
  cat out/fuzz.configure.log
  exit 1
fi
manifest=$build/tests/fuzz/fuzz_targets.txt
[[ -s $manifest ]] || { echo "no fuzz target listed in $manifest" >&2; exit 1; }

names=() programs=() seeds=() dictionaries=()
while IFS=$'\t' read -r name program seed dictionary; do
  if ((${#wanted[@]})) && [[ ! " ${wanted[*]} " == *" $name "* ]]; then
    continue
  fi
  names+=("$name") programs+=("$program") seeds+=("$seed") dictionaries+=("$dictionary")
done <"$manifest"
for name in "${wanted[@]}"; do
  grep -q "^$name"$'\t' "$manifest" || { echo "no fuzz target $name (see $manifest)" >&2; exit 2; }
done

targets=()
for name in "${names[@]}"; do targets+=("${name}_fuzz"); done
if ! cmake --build "$build" -j"$jobs" --target "${targets[@]}" >out/fuzz.build.log 2>&1; then
  grep -E "error|Error" out/fuzz.build.log | head -50
  exit 1
fi

# The inputs one libFuzzer run reports in its final statistics, else in its
# last progress line ("#1234 ...").
inputs_run() {
  local log=$1 count
  count=$(sed -n 's/^stat::number_of_executed_units: *\([0-9][0-9]*\).*/\1/p' "$log" | tail -1)
  [[ -n $count ]] || count=$(sed -n 's/^#\([0-9][0-9]*\)[[:space:]].*/\1/p' "$log" | tail -1)
  echo "${count:-0}"
}

summary=()
found_any=0
for i in "${!names[@]}"; do
  name=${names[$i]}
  folder=$keep/$name
  mkdir -p "$folder/corpus" "$folder/findings"
  dictionary=()
  [[ -n ${dictionaries[$i]} ]] && dictionary=("-dict=${dictionaries[$i]}")
  echo "== $name: $minutes minute(s), kept in $folder"
  earlier=$(mktemp)
  find "$folder/findings" -type f | sort >"$earlier"
  seen=$(mktemp)
  total=0 runs=0 note=
  ending=$((SECONDS + minutes * 60))
  while ((SECONDS < ending)); do
    "${programs[$i]}" -max_total_time=$((ending - SECONDS)) -max_len=8192 -timeout=10 -print_final_stats=1 \
      -artifact_prefix="$folder/findings/" "${dictionary[@]}" "$folder/corpus" "${seeds[$i]}" >"$folder/run.txt" 2>&1
    status=$?
    cat "$folder/run.txt" >>"$folder/log.txt"
    total=$((total + $(inputs_run "$folder/run.txt")))
    runs=$((runs + 1))
    ((status == 0)) && break
    # libFuzzer names the input that failed; without one the target itself
    # failed (it could not start, or its own end-of-run check failed).
    artifact=$(sed -n 's/.*Test unit written to \(.*\)$/\1/p' "$folder/run.txt" | tail -1)
    if [[ -z $artifact ]]; then
      note=", and a run failed with status $status without naming an input (see $folder/log.txt)"
      found_any=1
      break
    fi
    if grep -qxF "$artifact" "$seen"; then
      note=", stopped early: $artifact failed again"
      break
    fi
    echo "$artifact" >>"$seen"
  done
  # This run's findings: the files it added, and a seed's input that was
  # there already but failed again.
  new=$(sort -u "$seen" <(find "$folder/findings" -type f | sort | comm -13 "$earlier" -) | sed '/^$/d')
  rm -f "$earlier" "$seen" "$folder/run.txt"
  count=$(grep -c . <<<"$new")
  ((count > 0)) && found_any=1
  line="$name: $total inputs run ($runs run(s) of libFuzzer), $count finding(s)$note"
  echo "$line"
  [[ -n $new ]] && sed 's/^/  /' <<<"$new"
  summary+=("$line")
done

echo
printf '%s\n' "${summary[@]}"
if ((found_any)); then
  echo "FUZZING FOUND SOMETHING: see the findings folders above"
  exit 1
fi
echo "No findings: ${#names[@]} target(s), $minutes minute(s) each."
