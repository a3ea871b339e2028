#!/usr/bin/env bash
# Runs the package installer as an account that is neither root nor has sudo, on a Debian where
# nothing of the list is installed yet. It must say what to run as root, and install nothing.
# usage: install_packages_test.sh INSTALLER
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
# A copy that the other account can read, wherever the checkout lies, with the list beside it.
mkdir "$work/cmake"
cp "$1" "$work/cmake/"
cp "$(dirname "$1")/../packages.txt" "$work/"
chmod -R a+rX "$work/cmake" "$work/packages.txt"
installer=$work/cmake/$(basename "$1")

# A PATH with the shell's tools and two stand-ins, and no sudo on it.
mkdir "$work/bin"
for tool in bash awk env dirname cat; do ln -s "$(command -v "$tool")" "$work/bin/$tool"; done
printf '#!/bin/bash\nexit 1\n' >"$work/bin/dpkg-query"
printf '#!/bin/bash\necho "apt-get $*" >>%s/apt-calls\n' "$work" >"$work/bin/apt-get"
chmod 755 "$work/bin/dpkg-query" "$work/bin/apt-get"

run=(env -i PATH="$work/bin" bash "$installer" play)
if ((EUID == 0)); then
  run=(setpriv --reuid=nobody --regid=nogroup --clear-groups "${run[@]}")
fi
status=0
"${run[@]}" >"$work/out" 2>&1 || status=$?
cat "$work/out"

fail() {
  echo "FAILED: $1" >&2
  exit 1
}
((status == 1)) || fail "the installer ended with $status, not 1"
grep -q "needs root or sudo" "$work/out" || fail "it does not say that installing needs root or sudo"
grep -q "^  apt-get update && apt-get install -y --no-install-recommends .*libsdl2-dev" \
  "$work/out" || fail "it does not give the command to run as root, with the packages"
[[ ! -e $work/apt-calls ]] || fail "it ran apt-get: $(<"$work/apt-calls")"
