#!/usr/bin/env bash
# Redraws the README's pictures of the demo invoices from the demo's own PDFs: runs the demo
# without a display (every demo sale printed into demo/), then turns the first sheet of the
# chosen sales into PNG files in docs/. Run it again whenever the printed page changes.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v pdftoppm >/dev/null; then
  echo "pdftoppm is missing: apt-get install poppler-utils" >&2
  exit 1
fi

env -u DISPLAY -u WAYLAND_DISPLAY scripts/demo.sh >/dev/null

# PDF in demo/ and picture in docs/.
pictures=(
  "factura-125 demo-factura-espanola"
  "fatura-131 demo-fatura-portuguesa"
  "ticketbai-134 demo-ticketbai"
)
mkdir -p docs
for picture in "${pictures[@]}"; do
  read -r pdf png <<<"$picture"
  pdftoppm -png -r 72 -f 1 -l 1 -singlefile "demo/$pdf.pdf" "docs/$png"
  echo "docs/$png.png"
done
