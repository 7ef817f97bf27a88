#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
# clang, its sanitizer and libFuzzer runtimes (libclang-rt-dev) and lld build the sanitized tree of
# scripts/test.sh, which also holds the fuzz harnesses.
set -euo pipefail
packages=(build-essential cmake ninja-build pkg-config nlohmann-json3-dev
          googletest libgtest-dev libgmock-dev libbenchmark-dev libpng-dev
          libsdl2-dev libfreetype-dev fonts-noto-core fonts-dejavu-core fonts-droid-fallback fonts-nanum
          xvfb xauth ccache libepoxy-dev libegl-dev libgl-dev libgl1-mesa-dri libegl-mesa0 libtinygltf-dev libmeshoptimizer-dev
          libcurl4-openssl-dev libssl-dev libdbus-1-dev ca-certificates clang libclang-rt-dev lld)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ "${#missing[@]}" -gt 0 ]; then
  echo "install-deps.sh: installing ${missing[*]} (apt-get, a few minutes on a new machine)" >&2
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi
