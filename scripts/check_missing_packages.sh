#!/usr/bin/env bash
# Run by a user who is not root on a machine that lacks packages, prepare.sh installs and
# builds nothing: it prints the one line to run as root and stops. That line, run, updates the
# package lists first (a fresh machine has none) and then installs the missing packages.
set -u
src=$(cd "$(dirname "$0")/.." && pwd)

shims=$(mktemp -d)
trap 'rm -rf "$shims"' EXIT
log="$shims/calls"
: >"$log"
missing="ninja-build libxlsxwriter-dev"
# A user who is not root; a package database that lists every package as installed but two.
printf '#!/bin/sh\n[ "$1" = -u ] && { echo 1000; exit 0; }\nexec /usr/bin/id "$@"\n' >"$shims/id"
cat >"$shims/dpkg-query" <<SHIM
#!/bin/sh
printf '%s\\n' "dpkg-query \$*" >>"$log"
shift 2
for p in "\$@"; do
  case " $missing " in *" \$p "*) ;; *) echo "installed \$p" ;; esac
done
SHIM
for tool in apt-get cmake sudo; do
  printf '#!/bin/sh\nprintf "%%s\\n" "%s $*" >>"%s"\n' "$tool" "$log" >"$shims/$tool"
done
chmod +x "$shims"/*

status=0
out=$(PATH="$shims:$PATH" "$src/scripts/prepare.sh" 2>&1)
code=$?
if [ "$code" -eq 0 ]; then
  echo "prepare.sh went on without the missing packages"
  status=1
fi
if grep -vE '^dpkg-query ' "$log"; then
  echo "^ run by a user who is not root"
  status=1
fi
expected="  apt-get update && apt-get install -y $missing"
if ! grep -qxF -- "$expected" <<<"$out"; then
  echo "the line for root is not: $expected"
  echo "$out"
  status=1
fi

# The line itself, run as root would run it: the package lists first, then the packages.
: >"$log"
PATH="$shims:$PATH" sh -c "$expected"
if [ "$(cat "$log")" != "$(printf 'apt-get update\napt-get install -y %s' "$missing")" ]; then
  echo "the line ran:"
  cat "$log"
  status=1
fi
exit $status
