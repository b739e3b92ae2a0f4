#!/usr/bin/env bash
# Makes the Debian package from the build folder $1, and checks what it holds and asks for.
set -euo pipefail
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder"

cpack --config "$1/CPackConfig.cmake" -B . -D CPACK_DEBIAN_COMPRESSION_TYPE=gzip >/dev/null
depends=$(dpkg-deb --field vorulent_*.deb Depends)
for needed in libsdl2-2.0 librsvg2 libcurl4 fonts-league-spartan fonts-dejavu-core; do
  [[ $depends == *"$needed"* ]] || { echo "the package does not depend on $needed: $depends"; exit 1; }
done
lintian --fail-on error,warning vorulent_*.deb

dpkg-deb --extract vorulent_*.deb root
desktop-file-validate root/usr/share/applications/vorulent.desktop
program=$(sed -n 's/^Exec=//p' root/usr/share/applications/vorulent.desktop)
[[ -x root$program ]] || { echo "the desktop entry starts $program, which the package lacks"; exit 1; }
test -s root/usr/share/icons/hicolor/scalable/apps/vorulent.svg
# Nothing else ties the changelog to the version, and lintian does not compare them.
version=$(dpkg-deb --field vorulent_*.deb Version)
latest=$(zcat root/usr/share/doc/vorulent/changelog.gz | sed -n 1p)
[[ $latest == "vorulent ($version) "* ]] || { echo "the changelog's latest entry is not $version: $latest"; exit 1; }
"root$program" --version
