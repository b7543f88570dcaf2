#!/usr/bin/env bash
# Installs what the tests need, builds, and runs every test twice: a plain debug build and a build
# under AddressSanitizer and UndefinedBehaviorSanitizer; then a short run of every fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --tests
export CAJORA_REQUIRE_ODBC=1     # the ODBC tests must run here, not be skipped
export CAJORA_REQUIRE_PRINTING=1 # so must the PDF and CUPS printing tests
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCAJORA_SANITIZE=ON \
  -DCAJORA_BUILD_BENCH=OFF >/dev/null
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
  LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

# A short run per target keeps the whole command well under half an hour; long runs by hand with
# scripts/fuzz.sh SECONDS.
scripts/fuzz.sh "${CAJORA_FUZZ_SECONDS:-30}"
