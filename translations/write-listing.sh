#!/usr/bin/env bash
# Writes the translated desktop entry and metainfo template from the listing's templates and
# catalogues: what translations/update-listing.sh keeps in data/, and what the listing test
# compares data/ with.
#   write-listing.sh <translations/listing> <output folder>
set -euo pipefail
listing=$1
out=$2
msgfmt --desktop -d "$listing" --template="$listing/org.tarquel.pondrigo.desktop" -o "$out/org.tarquel.pondrigo.desktop"
# The metainfo stays a template of CMake's (its version is filled in at configure time). Its
# languages are written as XML writes them (pt-BR), as gettext 0.23 (Debian 13) does and 0.21
# (Debian 12) did not (pt_BR), so that both releases make the same file.
msgfmt --xml -d "$listing" --template="$listing/org.tarquel.pondrigo.metainfo.xml" -o "$out/org.tarquel.pondrigo.metainfo.xml.in"
sed -i 's/xml:lang="\([a-z]*\)_\([A-Z]*\)"/xml:lang="\1-\2"/g' "$out/org.tarquel.pondrigo.metainfo.xml.in"
