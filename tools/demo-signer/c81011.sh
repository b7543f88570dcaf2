#!/bin/sh
# Demo signer for the demo shop and the tests; not part of the tool. Installed in a data folder
# as c81011.exe, it answers the tool as the shop's certified signer does: its one argument is the
# text to sign, and the first line of codificado.txt beside it is the signature, the RSA-SHA1
# signature of the text in base64 under the demo key installed next to it.
set -eu

if [ "$#" -ne 1 ]; then
  echo "usage: $0 SIGNING-TEXT" >&2
  exit 2
fi
folder=$(CDPATH='' cd -- "$(dirname -- "$0")" && pwd)
key="$folder/c81011-demo-key.pem"
if [ ! -r "$key" ]; then
  echo "$0: no demo key $key (run install-demo-signer.sh)" >&2
  exit 3
fi

# Written aside and renamed, so the tool never reads half an answer.
partial="$folder/codificado.txt.$$"
trap 'rm -f "$partial"' EXIT
printf '%s' "$1" | openssl dgst -sha1 -sign "$key" | openssl base64 -A >"$partial"
printf '\n' >>"$partial"
mv -f "$partial" "$folder/codificado.txt"
