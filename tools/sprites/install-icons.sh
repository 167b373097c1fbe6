#!/bin/sh
# Installs the icon set the sprite manifests draw from into DIR (once; later calls find it there).
# The version is pinned and its icon data checked against a known digest, so that every machine draws the same
# atlases; npm runs no package scripts.
set -eu
if [ $# -ne 1 ]; then
    echo "usage: $0 DIR" >&2
    exit 2
fi
dir=$1
package=@iconify-json/game-icons
version=1.2.4
digest=b948029964d549d0ae3b17afead9c9d6f019ddcbdc34f52cb915dc460575c4cd
icons=$dir/node_modules/$package/icons.json

matches() {
    [ -f "$icons" ] && [ "$(sha256sum "$icons" | cut -d' ' -f1)" = "$digest" ]
}

if matches; then
    exit 0
fi
command -v npm >/dev/null || { echo "$0: npm not found (Debian package npm)" >&2; exit 1; }
mkdir -p "$dir"
# A damaged or different copy would be left alone by npm as already installed.
rm -rf "$dir/node_modules/$package"
npm install --prefix "$dir" --no-audit --no-fund --no-save --ignore-scripts --loglevel=error "$package@$version"
if ! matches; then
    echo "$0: $icons does not match the expected $package@$version" >&2
    exit 1
fi
