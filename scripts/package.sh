#!/usr/bin/env bash
# Builds the Debian packages of the console in ./build-package and checks them with lintian.
#   1. A Release build of the program alone (no tests, no benchmarks), with Debian's compiler and
#      linker flags from dpkg-buildflags, hardening included (stack protector, fortified functions,
#      read-only relocations bound at start-up). JUREX_CMAKE_ARGS adds CMake options (CI:
#      -DJUREX_WERROR=ON).
#   2. CPack makes build-package/jurex_<version>_<arch>.deb, installing under /usr, its library
#      dependencies found by dpkg-shlibdeps, and build-package/jurex-dbgsym_<version>_<arch>.ddeb
#      with the program's debug symbols (found by its build id).
#   3. lintian at its most thorough: every tag fails the script unless the package overrides it
#      (packaging/debian/lintian-overrides, each with its reason).
# Install the package with: sudo apt-get install ./build-package/jurex_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --packages-only
# CPack's Debian generator needs dpkg-shlibdeps (dpkg-dev), file and objcopy (binutils).
bash scripts/install-packages.sh dpkg-dev file binutils lintian

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
# shellcheck disable=SC2086  # JUREX_CMAKE_ARGS holds several options
cmake -S . -B build-package -G Ninja ${JUREX_CMAKE_ARGS:-} -DCMAKE_BUILD_TYPE=Release \
  -DBUILD_TESTING=OFF -DJUREX_BUILD_BENCHMARKS=OFF \
  -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags"
cmake --build build-package
rm -f build-package/jurex_*.deb build-package/jurex-dbgsym_*.ddeb
(cd build-package && cpack -G DEB)

packages=(build-package/jurex_*.deb build-package/jurex-dbgsym_*.ddeb)
ls -l "${packages[@]}"
# Both packages together (lintian checks the symbols package's documentation link against the
# package it points to). The overrides are shown with their reasons; any tag shown as E, W, I, P or
# X is one without an override. (lintian's own --fail-on counts shown overrides as failures too.)
report=build-package/lintian.txt
lintian --info --display-info --pedantic --display-experimental --show-overrides --fail-on none \
  "${packages[@]}" | tee "$report"
if grep -qE '^[EWIPX]: ' "$report"; then
  echo "lintian: tags without an override (above, and in $report)" >&2
  exit 1
fi
echo "lintian: no tag without an override"
