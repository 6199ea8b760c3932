#!/bin/bash
# A software centre's view of the installed game: the game installed into a prefix of its own,
# then `appstreamcli compose` over it, as a distribution builds its catalog. The catalog must
# list the game with its icon, and compose must raise no issue at all.
#   appstream_compose_test.sh <build directory> <application id>
set -euo pipefail
build=$1
id=$2
root=$(mktemp -d /tmp/pondrigo-compose-XXXXXX)
trap 'rm -rf "$root"' EXIT

cmake --install "$build" --prefix "$root/tree/usr" > /dev/null
if ! appstreamcli compose --no-net --no-color --print-report=full --result-root="$root/out" --origin=pondrigo \
    "$root/tree" > "$root/report" 2>&1; then
    echo "appstreamcli compose failed:"
    cat "$root/report"
    exit 1
fi
# Errors fail the run; warnings, infos and pedantic notes are listed as "W:", "I:", "P:". One is
# the truth: the game has no home page, which AppStream 1.0 (Debian 13) asks for
# (url-homepage-missing); no address is invented for it.
if grep -E '^\s+[EWIP]: ' "$root/report" | grep -v 'asv-url-homepage-missing'; then
    echo "appstreamcli compose raised issues:"
    cat "$root/report"
    exit 1
fi
catalog=$root/out/usr/share/swcatalog/xml/pondrigo.xml.gz
zcat "$catalog" > "$root/catalog.xml"
fail=0
grep -q "<id>$id</id>" "$root/catalog.xml" || { echo "the catalog does not list $id"; fail=1; }
# The icon a software centre shows: the catalog's own copy at 64 and 128 pixels, a PNG up to
# AppStream 1.0 (Debian 12 and 13), a JPEG XL from 1.2 (Debian testing).
for size in 64 128; do
    icon=$(grep -oE "<icon type=\"cached\" width=\"$size\" height=\"$size\">$id\.(png|jxl)</icon>" "$root/catalog.xml" |
        sed 's/<[^>]*>//g' | head -n 1 || true)
    [ -n "$icon" ] && [ -f "$root/out/usr/share/swcatalog/icons/pondrigo/${size}x${size}/$icon" ] ||
        { echo "the catalog has no $size-pixel icon for $id"; fail=1; }
done
if [ "$fail" != 0 ]; then
    cat "$root/catalog.xml"
    exit 1
fi
echo "the catalog lists $id with its icons at 64 and 128 pixels; compose raised no issue"
