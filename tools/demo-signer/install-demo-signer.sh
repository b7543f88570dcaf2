#!/bin/sh
# Installs the demo signer into a shop's data folder: c81011.sh as c81011.exe, and a demo key
# made here and now (c81011-demo-key.pem), so no key ships with the sources. An existing key is
# kept, so signatures already stored stay verifiable. Prints the public key's path.
set -eu

if [ "$#" -ne 1 ] || [ ! -d "$1" ]; then
  echo "usage: $0 DATA-FOLDER" >&2
  exit 2
fi
here=$(CDPATH='' cd -- "$(dirname -- "$0")" && pwd)
folder=$(CDPATH='' cd -- "$1" && pwd)
key="$folder/c81011-demo-key.pem"

cp "$here/c81011.sh" "$folder/c81011.exe"
chmod 755 "$folder/c81011.exe"
if [ ! -s "$key" ]; then
  umask 077
  # Portuguese certified software signs with 1024-bit RSA keys; this one signs demo sales only.
  openssl genpkey -quiet -algorithm RSA -pkeyopt rsa_keygen_bits:1024 -out "$key.new"
  mv -f "$key.new" "$key"
fi
openssl pkey -in "$key" -pubout -out "$folder/c81011-demo-key.pub.pem"
chmod 644 "$folder/c81011-demo-key.pub.pem"
echo "$folder/c81011-demo-key.pub.pem"
