#!/bin/bash
# The metainfo as AppStream's validator sees it, pedantic hints shown; a warning or an error fails.
# The game has no home page. AppStream 1.0 (Debian 13) asks for one (url-homepage-missing); the
# metainfo answers with the truth rather than an invented address, so that one finding is taken
# as information. AppStream 0.16 (Debian 12) neither asks nor knows the finding's name.
#   metainfo_validate_test.sh <metainfo file>
set -uo pipefail
report=$(appstreamcli validate --no-net --pedantic --override=url-homepage-missing=info "$1" 2>&1)
status=$?
if grep -q "url-homepage-missing' is not recognized" <<<"$report"; then
    report=$(appstreamcli validate --no-net --pedantic "$1" 2>&1)
    status=$?
fi
echo "$report"
exit $status
