#!/usr/bin/env bash
# Installs what building and testing the kit needs on Debian 12. Safe to run again.
set -euo pipefail

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"

packages=(
  cmake make g++ clang
  g++-mingw-w64-i686 gcc-mingw-w64-i686 binutils-mingw-w64-i686
  googletest libgtest-dev
  wine wine64 wine32:i386
  xvfb x11-utils imagemagick
  libstb-dev python3 python3-pil
  socat netcat-openbsd iproute2 procps
  nsis
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    $SUDO dpkg --add-architecture i386
  fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
