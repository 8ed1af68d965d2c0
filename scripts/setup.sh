#!/usr/bin/env bash
# Installs what the builds and tests need on a fresh Debian machine, when it
# is missing. Sourced by scripts/run.sh and scripts/test.sh.
set -euo pipefail

installer_packages=(
  cmake g++ make git python3
  libgtest-dev googletest libbenchmark-dev
  g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev
  g++-mingw-w64-i686 binutils-mingw-w64-i686 mingw-w64-i686-dev
  wine wine64 wine32:i386 xvfb
  clang libclang-rt-14-dev
  osslsigncode openssl
)

# wine32 (the 32-bit installer under Wine) comes from the i386 architecture.
sudo_cmd=()
[[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
added_architecture=0
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  echo "Adding the i386 architecture"
  "${sudo_cmd[@]}" dpkg --add-architecture i386
  added_architecture=1
fi

missing=()
for package in "${installer_packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if ((${#missing[@]} || added_architecture)); then
  echo "Installing: ${missing[*]}"
  # Several builds may set up at once: wait for another apt run to finish.
  apt_wait=(-o DPkg::Lock::Timeout=900)
  "${sudo_cmd[@]}" apt-get "${apt_wait[@]}" update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get "${apt_wait[@]}" install -y -qq --no-install-recommends "${missing[@]}"
fi
