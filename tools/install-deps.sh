#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ clang clang-tidy libclang-rt-14-dev lld
  qt6-base-dev qt6-base-private-dev libqt6network6
  libsqlite3-dev libsqlitecpp-dev libfmt-dev zlib1g-dev libzstd-dev libjemalloc-dev
  libgtest-dev libgmock-dev libbenchmark-dev
)
if [ "${1:-}" = "--run" ]; then
  packages+=(qt6-qpa-plugins)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
echo "Installing: ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
