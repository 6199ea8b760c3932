#!/bin/bash
# Brings the desktop entry's and the metainfo's translations up to date after their English has
# changed in translations/listing/, and writes the files the game installs into data/:
#   1. xgettext takes the texts to translate from the English templates (the desktop entry's
#      Name, GenericName, Comment and Keywords; the metainfo's texts by AppStream's ITS rules);
#   2. msgmerge brings each language's catalogue (translations/listing/LANG.po) up to them:
#      a new or changed text comes in untranslated, a text gone is kept as obsolete (#~), both
#      for a translator to settle (the test listing_translations_are_current fails until then);
#   3. msgfmt writes the translated entry and metainfo into data/.
# Run by `cmake --build build/default --target update_translations`, or alone.
set -euo pipefail
listing=$(cd "$(dirname "$0")/listing" && pwd)
data=$(cd "$listing/../../data" && pwd)
pot=$(mktemp /tmp/pondrigo-listing-XXXXXX.pot)
trap 'rm -f "$pot"' EXIT

xgettext --from-code=UTF-8 --no-location --omit-header -o "$pot" \
    "$listing/org.tarquel.pondrigo.desktop" "$listing/org.tarquel.pondrigo.metainfo.xml"
while read -r language; do
    if [ -f "$listing/$language.po" ]; then
        msgmerge --quiet --no-location --no-fuzzy-matching --backup=off --update "$listing/$language.po" "$pot"
    else
        msginit --no-translator --locale="$language" --input="$pot" --output-file="$listing/$language.po"
    fi
done < "$listing/LINGUAS"
bash "$(dirname "$0")/write-listing.sh" "$listing" "$data"
