#!/usr/bin/env bash
# Builds the script fuzz target (clang-16, libFuzzer, ASan + UBSan) in
# build-fuzz/ and runs it for a bounded time over the committed seed corpus.
# Exits non-zero on any crash, leak, undefined behaviour or hang.
#
# Needs the Debian packages: clang-16 libclang-rt-16-dev cmake ninja-build qt6-base-dev
# Usage: scripts/fuzz-script.sh [SECONDS]   (default 60)
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-60}"
build="${repo}/build-fuzz"
cxx="${CXX_FUZZ:-clang++-16}"

if ! command -v "${cxx}" >/dev/null 2>&1; then
  echo "fuzz-script: ${cxx} not found (Debian package clang-16)" >&2
  exit 2
fi

cmake -S "${repo}/fuzz/script" -B "${build}" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER="${cxx}"
cmake --build "${build}" --target script_fuzzer

# New inputs go to a scratch corpus; the committed seeds stay untouched.
work="${build}/corpus"
mkdir -p "${work}" "${build}/artifacts"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:symbolize=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

"${build}/script_fuzzer" \
  -max_total_time="${seconds}" \
  -timeout=10 \
  -rss_limit_mb=2048 \
  -max_len=4096 \
  -print_final_stats=1 \
  -artifact_prefix="${build}/artifacts/" \
  "${work}" "${repo}/fuzz/script/corpus"
