#!/bin/bash
# The desktop entry's and the metainfo's translations (translations/listing/): every text of the
# English templates translated in every language's catalogue, nothing fuzzy and nothing left over
# from an older text, and the files in data/ made from them as they stand now.
#   listing_translations_test.sh <source directory>
set -euo pipefail
source=$1
listing=$source/translations/listing
work=$(mktemp -d /tmp/pondrigo-listing-test-XXXXXX)
trap 'rm -rf "$work"' EXIT
fail=0

xgettext --from-code=UTF-8 --no-location --omit-header -o "$work/texts.pot" \
    "$listing/org.tarquel.pondrigo.desktop" "$listing/org.tarquel.pondrigo.metainfo.xml"
while read -r language; do
    catalogue=$listing/$language.po
    if [ ! -f "$catalogue" ]; then
        echo "$language: translations/listing/$language.po is missing"
        fail=1
        continue
    fi
    # msgcmp counts an untranslated or fuzzy entry as missing.
    if ! msgcmp "$catalogue" "$work/texts.pot" > "$work/missing" 2>&1; then
        echo "$language: texts of the desktop entry or the metainfo not translated ($(msgfmt --statistics -o /dev/null "$catalogue" 2>&1)):"
        cat "$work/missing"
        fail=1
    fi
    if grep -q '^#~' "$catalogue"; then
        echo "$language: entries for texts the templates no longer have (#~): translate the new text, then remove them"
        grep -A1 '^#~ msgid' "$catalogue"
        fail=1
    fi
done < "$listing/LINGUAS"

# data/ holds what msgfmt makes of the templates and the catalogues: a change to either that
# was not carried over (translations/update-listing.sh) fails here.
bash "$source/translations/write-listing.sh" "$listing" "$work"
for made in org.tarquel.pondrigo.desktop org.tarquel.pondrigo.metainfo.xml.in; do
    if ! diff -u "$source/data/$made" "$work/$made"; then
        echo "data/$made is not what translations/listing/ makes: run translations/update-listing.sh"
        fail=1
    fi
done
[ "$fail" = 0 ] && echo "the desktop entry and the metainfo are translated whole into $(tr '\n' ' ' < "$listing/LINGUAS")"
exit "$fail"
