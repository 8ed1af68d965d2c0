#!/usr/bin/env bash
# Runs every test: the native build (g++), the native build under
# AddressSanitizer + UBSan with the libFuzzer smoke runs (clang), and the
# Windows builds (mingw-w64), 64-bit and 32-bit, each with the whole Windows
# test suite under Wine (a 64-bit prefix) on a virtual display.
# Build folders: out/native, out/asan, out/win64, out/win32.
set -uo pipefail
cd "$(dirname "$0")/.."
root=$PWD
bash scripts/setup.sh || exit 1

jobs=${JOBS:-$(nproc)}
failed=()
counts=()

run_flavour() {
  local name=$1
  shift
  echo
  echo "==================== $name ===================="
  if ! cmake -S "$root" -B "out/$name" -DCMAKE_BUILD_TYPE=Release "$@" >"out/$name.configure.log" 2>&1; then
    cat "out/$name.configure.log"
    failed+=("$name (configure)")
    counts+=("$name: 0 tests run (configure failed)")
    return
  fi
  if ! cmake --build "out/$name" -j"$jobs" >"out/$name.build.log" 2>&1; then
    grep -E "error|Error" "out/$name.build.log" | head -50
    failed+=("$name (build)")
    counts+=("$name: 0 tests run (build failed)")
    return
  fi
  grep -E "warning:" "out/$name.build.log" | sort -u | head -20
  # A flavour that runs no test fails, whatever ctest says.
  (cd "out/$name" && ctest -j"$jobs" --output-on-failure --no-tests=error --timeout 900) 2>&1 |
    tee "out/$name.test.log"
  local status=${PIPESTATUS[0]} ran
  ran=$(sed -n 's/.* tests failed out of \([0-9][0-9]*\)$/\1/p' "out/$name.test.log" | tail -1)
  counts+=("$name: ${ran:-0} tests run")
  if ((status != 0)); then
    failed+=("$name (tests)")
  elif ((${ran:-0} == 0)); then
    failed+=("$name (no tests run)")
  fi
}

mkdir -p out
run_flavour native
run_flavour asan -DINSTALLER_SANITIZE=ON -DINSTALLER_FUZZ=ON -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
run_flavour win64 -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake"
run_flavour win32 -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" -DINSTALLER_ARCH=i686

echo
printf '%s\n' "${counts[@]}"
if ((${#failed[@]})); then
  echo "FAILED: ${failed[*]}"
  exit 1
fi
echo "All test runs passed: native, asan (with fuzz smoke runs), win64 and win32 under Wine."
