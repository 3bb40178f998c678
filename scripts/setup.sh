#!/usr/bin/env bash
# Installs the Debian packages Zonemap needs when any is missing, then configures and
# builds the given preset (default: "default"). Safe to run again: it installs nothing
# that is already there.
set -euo pipefail
cd "$(dirname "$0")/.."

preset="${1:-default}"

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev libgl-dev
  libgif-dev libjpeg62-turbo-dev libpng-dev libwebp-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core
)
# CI checks the Debian package as a distribution would (the test Install.DebianPackage);
# elsewhere that test runs the checks of these tools only when they are installed.
if [ "$preset" = default ] && { [ "${CI:-}" = true ] || [ "${ZONEMAP_PACKAGE_CHECKS:-}" = 1 ]; }; then
  packages+=(dpkg-dev lintian appstream)
fi
if [ "$preset" = asan ] || [ "${ZONEMAP_FUZZ:-}" = 1 ]; then
  packages+=(clang libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ "${#missing[@]}" -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# ZONEMAP_WERROR=ON (CI sets it) makes every compiler warning an error.
cmake --preset "$preset" -DZONEMAP_WERROR="${ZONEMAP_WERROR:-OFF}" >/dev/null
cmake --build --preset "$preset"
