#!/usr/bin/env bash
# Builds the Debian package of the console: sets up and builds ./build (scripts/setup.sh), then
# CPack makes build/jurex_<version>_<arch>.deb, installing under /usr, its library dependencies
# found by dpkg-shlibdeps. Install it with: sudo apt-get install ./build/jurex_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# CPack's Debian generator needs dpkg-shlibdeps (dpkg-dev) and file.
bash scripts/install-packages.sh dpkg-dev file
rm -f build/jurex_*.deb
(cd build && cpack -G DEB)
ls build/jurex_*.deb
