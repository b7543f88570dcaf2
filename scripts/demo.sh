#!/usr/bin/env bash
# Installs what the tool needs, builds it, writes the demo shop into demo/ and runs the tool on a
# Spanish demo sale: the invoice window when a display is present (its A4/A5 button prints),
# otherwise a batch run that prints the invoice into demo/factura-125.pdf.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCAJORA_BUILD_TESTS=OFF -DCAJORA_BUILD_BENCH=OFF >/dev/null
cmake --build build-release --target cajora-a4a5 cajora-demo cajora-script

build-release/tools/cajora-demo/cajora-demo demo
fields='SINCLAVE||N|N||||||||||||125|A||4'
if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  exec build-release/src/app/cajora-a4a5 --app-dir demo "$fields"
fi
status=0
build-release/src/app/cajora-a4a5 --batch --app-dir demo --pdf demo/factura-125.pdf "$fields" ||
  status=$?
echo "Batch run on the demo shop finished (exit code $status); the invoice is demo/factura-125.pdf."
exit "$status"
