#!/bin/sh
# Installs the icon set the sprite manifests draw from into DIR (once; later calls find it there).
set -eu
if [ $# -ne 1 ]; then
    echo "usage: $0 DIR" >&2
    exit 2
fi
dir=$1
package=@iconify-json/game-icons
version=1.2.4
if [ -f "$dir/node_modules/$package/icons.json" ]; then
    exit 0
fi
command -v npm >/dev/null || { echo "$0: npm not found (Debian package npm)" >&2; exit 1; }
mkdir -p "$dir"
npm install --prefix "$dir" --no-audit --no-fund --no-save --loglevel=error "$package@$version"
test -f "$dir/node_modules/$package/icons.json"
