#!/usr/bin/env bash
# Installs what the tool needs, builds it, writes the demo shop into demo/ and runs the tool on
# its sales. With a display (DISPLAY or WAYLAND_DISPLAY) it opens the invoice window on the first
# demo sale (its A4/A5 button prints). Without one it runs every demo sale in batch mode, each
# printed into demo/NAME.pdf; the two browsing modes, whose button pages on to the next document
# instead of printing, write their page into demo/NAME.json.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCAJORA_BUILD_TESTS=OFF -DCAJORA_BUILD_BENCH=OFF >/dev/null
cmake --build build-release --target cajora-a4a5 cajora-demo cajora-script

demo_maker=build-release/tools/cajora-demo/cajora-demo
tool=build-release/src/app/cajora-a4a5
"$demo_maker" demo
# The Portuguese sale of 2012 is numbered and signed when printed: the demo signer (not part of the
# tool) answers as the shop's certified signer would, under a demo key made here.
tools/demo-signer/install-demo-signer.sh demo >/dev/null
# One line a sale: name, S when its run prints sheets, and the fields argument.
mapfile -t sales < <("$demo_maker" --sales)

if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  IFS=$'\t' read -r _ _ fields <<<"${sales[0]}"
  exec "$tool" --app-dir demo "$fields"
fi

echo
echo "Batch runs of the demo sales (messages of the runs in demo/batch.log):"
: >demo/batch.log
status=0
for sale in "${sales[@]}"; do
  IFS=$'\t' read -r name prints fields <<<"$sale"
  if [[ $prints == S ]]; then
    option=--pdf output="demo/$name.pdf"
  else
    option=--page-json output="demo/$name.json"
  fi
  rm -f "$output"
  if "$tool" --batch --app-dir demo "$option" "$output" "$fields" 2>>demo/batch.log; then
    echo "  $output"
  else
    code=$?
    status=1
    echo "  $name: exit code $code"
  fi
done
if [[ $status -eq 0 ]]; then
  echo "Every demo sale ran; the invoices are the PDF files above, in $(pwd)/demo."
else
  echo "Some demo sales failed; see demo/batch.log." >&2
fi
exit "$status"
