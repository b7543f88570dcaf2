#!/bin/sh
# Makes a CUPS queue that prints to PDF files, for the test that prints an invoice through a real
# printer system. Installs nothing: it needs the Debian packages cups and printer-driver-cups-pdf.
# Starts cupsd when it is not running, adds the queue (default name CAJORA_PDF) and prints the
# folder where cups-pdf writes its files. Exit status 2: CUPS is not installed; 3: it cannot run.
set -eu

queue="${1:-CAJORA_PDF}"
case "$queue" in
  *[!A-Za-z0-9_-]*|'') echo "queue names are letters, digits, _ and -" >&2; exit 2 ;;
esac

for tool in cupsd lpadmin lpstat; do
  if ! command -v "$tool" >/dev/null 2>&1 && [ ! -x "/usr/sbin/$tool" ]; then
    echo "missing $tool: install cups and printer-driver-cups-pdf" >&2
    exit 2
  fi
done
if [ ! -x /usr/lib/cups/backend/cups-pdf ]; then
  echo "missing the cups-pdf backend: install printer-driver-cups-pdf" >&2
  exit 2
fi

PATH="$PATH:/usr/sbin"
if ! lpstat -r 2>/dev/null | grep -q "is running"; then
  mkdir -p /run/cups
  if ! cupsd >/tmp/cups-test-queue.log 2>&1; then
    echo "cupsd would not start:" >&2
    cat /tmp/cups-test-queue.log >&2
    exit 3
  fi
  tries=0
  until lpstat -r 2>/dev/null | grep -q "is running"; do
    tries=$((tries + 1))
    if [ "$tries" -gt 50 ]; then
      echo "cupsd did not answer: $(lpstat -r 2>&1)" >&2
      exit 3
    fi
    sleep 0.1
  done
fi

if ! lpstat -p "$queue" >/dev/null 2>&1; then
  ppd=$(lpinfo -m 2>/dev/null | awk '/CUPS-PDF/ { print $1; exit }')
  if [ -n "$ppd" ]; then
    lpadmin -p "$queue" -E -v cups-pdf:/ -m "$ppd"
  else
    lpadmin -p "$queue" -E -v cups-pdf:/
  fi
fi
cupsenable "$queue" 2>/dev/null || true
cupsaccept "$queue" 2>/dev/null || true

# Where cups-pdf writes: its Out setting, ${HOME} being the printing user's home.
out=$(sed -n 's/^Out[[:space:]]\{1,\}//p' /etc/cups/cups-pdf.conf 2>/dev/null | tail -n 1)
[ -n "$out" ] || out='/var/spool/cups-pdf/${USER}'
user=$(id -un)
home=$(getent passwd "$user" | cut -d: -f6)
out=$(printf '%s' "$out" | sed "s#\${HOME}#$home#; s#\${USER}#$user#")
echo "$out"
