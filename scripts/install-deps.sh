#!/usr/bin/env bash
# Installs the Debian 12 packages the tool needs to build and run; with --tests also what the test
# suite, the sanitizer build and the fuzz run need. Safe to run again.
set -euo pipefail

want_tests=0
[[ "${1:-}" == "--tests" ]] && want_tests=1

as_root() {
  if [[ $(id -u) -eq 0 ]]; then "$@"; else sudo "$@"; fi
}

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libqt6sql6-sqlite libqt6sql6-odbc qt6-qpa-plugins fonts-dejavu-core
  unixodbc unixodbc-dev odbcinst tdsodbc libsqliteodbc
  # the demo maker draws the TicketBAI demo sale's QR picture with it
  qrencode
  # lp and lpstat: a print job is known to be taken by its queue
  cups-client
  # the demo shop's signer (tools/demo-signer) signs with it; its tests run it too
  openssl
)
if [[ $want_tests -eq 1 ]]; then
  # python3 runs the stand-in servers of the connection tests; llvm-16 brings the symbolizer that
  # matches the fuzzing clang, so a fuzz report names file and line.
  packages+=(libgtest-dev libgmock-dev libbenchmark-dev locales clang-16 libclang-rt-16-dev llvm-16
    python3
    # the printed invoices are read back as a reader would, and one is printed through CUPS
    poppler-utils cups printer-driver-cups-pdf)
fi

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
if [[ ${#missing[@]} -gt 0 ]]; then
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    "${missing[@]}"
fi

# The shop's connection text names the ODBC driver "SQL Server"; on Linux that is FreeTDS.
if ! odbcinst -q -d -n "SQL Server" >/dev/null 2>&1; then
  template=$(mktemp)
  printf '[SQL Server]\nDescription=FreeTDS under the driver name of the connection text\nDriver=libtdsodbc.so\nSetup=libtdsS.so\n' >"$template"
  as_root odbcinst -i -d -f "$template" >/dev/null
  rm -f "$template"
fi

if [[ $want_tests -eq 1 ]]; then
  # Regional settings the amount formatting is tested under.
  for loc in es_ES.UTF-8 en_US.UTF-8 pt_PT.UTF-8; do
    if ! locale -a 2>/dev/null | grep -qi "^${loc%%.*}.utf8$"; then
      as_root sed -i "s/^# *\(${loc} UTF-8\)/\1/" /etc/locale.gen
      regenerate=1
    fi
  done
  if [[ ${regenerate:-0} -eq 1 ]]; then
    as_root locale-gen >/dev/null
  fi
fi
