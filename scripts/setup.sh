#!/usr/bin/env bash
# Installs what is missing, on Debian 12. Usage: setup.sh [build|play|test]; each level includes the one before.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake ninja-build g++-mingw-w64-x86-64-win32 libsimpleini-dev)
play_packages=(wine wine64)
test_packages=(g++ libgtest-dev libgmock-dev libbenchmark-dev clang-format clang-tidy)
case "${1:-test}" in
  build) ;;
  play) packages+=("${play_packages[@]}") ;;
  test) packages+=("${play_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: $0 [build|play|test]" >&2; exit 2 ;;
esac

libraries=$PWD/build/libraries

install_packages() {
  local missing=() package sudo=()
  for package in "${packages[@]}"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || sudo=(sudo)
  echo "Installing ${missing[*]}"
  "${sudo[@]}" apt-get -qq update
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -qq -y --no-install-recommends install "${missing[@]}" >/dev/null
}

# Debian's binary package of pugixml cannot be cross-compiled, so this takes its source package. The machine's package
# sources are copied as source lists into the build folder, and its own configuration stays as it is.
fetch_pugixml() {
  [[ ! -d $libraries/pugixml ]] || return 0
  echo "Fetching pugixml"
  local apt=$libraries/apt file
  rm -rf "$apt"
  mkdir -p "$apt"/{sources,lists/partial,cache/archives/partial,unpacked}
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.{list,sources}; do
    [[ -f $file ]] || continue
    sed -E '/^deb-src[[:space:]]/d; s/^deb([[:space:]])/deb-src\1/; s/^Types:.*/Types: deb-src/' "$file" >"$apt/sources/${file##*/}"
  done
  local options=(-qq -o "Dir::Etc::SourceParts=$apt/sources" -o Dir::Etc::SourceList=/dev/null
    -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -o "APT::Sandbox::User=$(id -un)")
  # A third party's repository may have no sources; that matters only if pugixml is then not found.
  apt-get "${options[@]}" update || true
  (cd "$apt" && apt-get "${options[@]}" source --download-only pugixml >/dev/null)
  tar -xf "$apt"/pugixml_*.orig.tar.* -C "$apt/unpacked" --strip-components=1 --no-same-owner
  mv "$apt/unpacked" "$libraries/pugixml"
  rm -rf "$apt"
}

# The cross compiler gets SimpleIni's header in a folder of its own: it must never see the machine's other headers.
copy_headers_and_licences() {
  install -C -D -m 644 /usr/include/SimpleIni.h "$libraries/simpleini/SimpleIni.h"
  install -C -D -m 644 "$libraries/pugixml/LICENSE.md" "$libraries/licences/pugixml.txt"
  install -C -m 644 /usr/share/doc/libsimpleini-dev/copyright "$libraries/licences/SimpleIni.txt"
  install -C -m 644 /usr/share/doc/mingw-w64-common/copyright "$libraries/licences/MinGW-w64-runtime.txt"
  install -C -m 644 /usr/share/doc/gcc-mingw-w64-base/copyright "$libraries/licences/GCC-runtime.txt"
}

install_packages
fetch_pugixml
copy_headers_and_licences
