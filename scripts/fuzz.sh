#!/usr/bin/env bash
# Builds every libFuzzer target (clang-16, ASan + UBSan) and runs each for a given time over its
# committed seeds. New inputs go to a corpus under build-fuzz/, never into the source tree; a crash
# leaves its input in build-fuzz/<project>/artifacts/. Exits non-zero on any crash, leak, undefined
# behaviour or hang.
#
# Needs the Debian packages: clang-16 libclang-rt-16-dev llvm-16 cmake ninja-build qt6-base-dev
# Usage: scripts/fuzz.sh [SECONDS PER TARGET]   (default 60; long runs by hand)
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-60}"
cxx="${CXX_FUZZ:-clang++-16}"

if ! command -v "${cxx}" >/dev/null 2>&1; then
  echo "fuzz: ${cxx} not found (Debian package clang-16)" >&2
  exit 2
fi
# The symbolizer of the same LLVM gives reports with file and line.
if [[ -x /usr/lib/llvm-16/bin/llvm-symbolizer ]]; then
  export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-16/bin/llvm-symbolizer
fi
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:symbolize=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:symbolize=1"

# project folder under fuzz/ and the targets it builds
declare -A projects=(
  [script]="script_fuzzer"
  [services]="connection_settings_fuzzer profile_fuzzer money_fuzzer"
  [invoice]="text_fitting_fuzzer"
  [layout]="layout_values_fuzzer"
)

for project in script services invoice layout; do
  build="${repo}/build-fuzz/${project}"
  cmake -S "${repo}/fuzz/${project}" -B "${build}" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER="${cxx}" >/dev/null
  # shellcheck disable=SC2086
  cmake --build "${build}" --target ${projects[${project}]}
  mkdir -p "${build}/artifacts"
  for target in ${projects[${project}]}; do
    seeds="${repo}/fuzz/${project}/corpus"
    case "${target}" in
      connection_settings_fuzzer) seeds="${seeds}/settings" ;;
      profile_fuzzer) seeds="${seeds}/profile" ;;
      money_fuzzer) seeds="${seeds}/money" ;;
    esac
    work="${build}/corpus/${target}"
    mkdir -p "${work}"
    extra=()
    if [[ -f "${repo}/fuzz/${project}/${project}.dict" ]]; then
      extra+=("-dict=${repo}/fuzz/${project}/${project}.dict")
    fi
    echo "fuzz: ${target} for ${seconds} s"
    "${build}/${target}" \
      -max_total_time="${seconds}" \
      -timeout=10 \
      -rss_limit_mb=2048 \
      -max_len=4096 \
      -print_final_stats=1 \
      -artifact_prefix="${build}/artifacts/${target}-" \
      "${extra[@]}" \
      "${work}" "${seeds}"
  done
done
