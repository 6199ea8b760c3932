#!/usr/bin/env bash
# Proves the Windows installer as a player meets it, in a clean Wine prefix of its own:
#   1. makes a fresh prefix and records its files and registry (`wine reg export`);
#   2. installs silently (/S);
#   3. finds the Start menu's shortcut and the game's application user model id given to it,
#      starts the game through it as the Start menu does (`start`, which opens the shortcut),
#      and sees the options window on an Xvfb of its own;
#   4. finds the game among the uninstallers, by its name and version;
#   5. uninstalls silently, with the uninstaller Apps would run;
#   6. finds the prefix's files and registry as they were before, apart from what Wine itself
#      changes on every start (named below, with why).
# Usage: bash scripts/check-windows-installer.sh build/win64/pondrigo-VERSION-windows-x86_64-setup.exe
set -euo pipefail

fail() {
    echo "check-windows-installer: $*" >&2
    exit 1
}
installer=$(realpath "${1:?usage: $0 INSTALLER}")
[ -f "$installer" ] || fail "no installer at $1"
for tool in wine:wine wineserver:wine Xvfb:xvfb xwininfo:x11-utils; do
    command -v "${tool%%:*}" >/dev/null || fail "${tool%%:*} is missing (Debian package ${tool#*:})"
done
version=$(sed -n 's/^project(Pondrigo VERSION \([0-9.]*\).*/\1/p' "$(dirname "$0")/../CMakeLists.txt")
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\org.tarquel.pondrigo'
title="Tarquel's Pondrigo - Options"

work=$(mktemp -d /tmp/pondrigo-installer-check.XXXXXX)
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
xvfb=""
cleanup() {
    wineserver --kill 2>/dev/null || true
    if [ -n "$xvfb" ] && kill -0 "$xvfb" 2>/dev/null; then kill "$xvfb"; wait "$xvfb" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

# wait_for SECONDS WHAT COMMAND...: until the command succeeds, or fails the check.
wait_for() {
    local deadline=$((SECONDS + $1)) what=$2
    shift 2
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || fail "$what: not within the time"
        sleep 0.2
    done
}

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
wait_for 20 "Xvfb's display number" test -s "$work/display"
export DISPLAY=:$(head -n 1 "$work/display")

# The prefix's state: every file with its size and every folder, and both registry hives as
# `reg export` writes them. Wine rewrites on every start what the comparison leaves out:
#   - its registry files (system.reg, user.reg, userdef.reg): compared through `reg export`;
#   - HKLM\System\CurrentControlSet\Control\Session Manager\Environment and HKCU\Volatile
#     Environment, and the window metrics and fonts caches under HKCU\Software\Wine and
#     HKLM\Software\Microsoft\Windows NT\CurrentVersion\Fonts: Wine writes them at each start;
#   - the display adapter, under HKLM\System\CurrentControlSet\Control\Video and the display
#     class {4D36E968-E325-11CE-BFC1-08002BE10318}: Wine registers it anew, with a new id and
#     date, each time its desktop starts (Wine 10 exports the control set as ControlSet001);
#   - each processor's clock ("~MHz" under HKLM\Hardware\Description\System\CentralProcessor),
#     which Wine 10 reads anew at each start;
#   - the Temp folders, where Wine and NSIS put their scratch files.
state() {
    local out=$1
    wineserver --wait
    (cd "$WINEPREFIX" && find . ! -name '*.reg' ! -path '*/Temp/*' ! -path '*/windows/temp/*' -printf '%y %p %s\n' |
        sed 's/^d \(.*\) [0-9]*$/d \1/' | sort) >"$out.files"
    for hive in HKLM HKCU; do
        wine reg export "$hive" "$out.$hive.reg" /y >/dev/null 2>&1 || fail "reg export $hive failed"
        # reg export writes UTF-16; one key a paragraph, for comparing whole keys.
        iconv -f UTF-16LE -t UTF-8 "$out.$hive.reg" | tr -d '\r' |
            awk -v RS= -v ORS='\n\n' '!/^\[(HKEY_LOCAL_MACHINE\\System\\(CurrentControlSet|ControlSet001)\\Control\\Session Manager\\Environment|HKEY_CURRENT_USER\\Volatile Environment|HKEY_CURRENT_USER\\Software\\Wine|HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts|HKEY_LOCAL_MACHINE\\System\\(CurrentControlSet|ControlSet001)\\Control\\Video|HKEY_LOCAL_MACHINE\\System\\(CurrentControlSet|ControlSet001)\\Control\\Class\\\{4D36E968-E325-11CE-BFC1-08002BE10318\})/' |
            grep -v '^"~MHz"=' >"$out.$hive.txt"
    done
}

wineboot --init >"$work/wineboot.log" 2>&1 || fail "wineboot could not make a prefix"
state "$work/before"
echo "a clean Wine prefix: $(wc -l <"$work/before.files") files"

# Wine's shell reports what it only pretends to do ("fixme"), and the shortcut's property store
# is such a part (below): its messages are kept for that.
WINEDEBUG=fixme+shell wine "$installer" /S 2>"$work/install.log" || fail "the silent install failed: $(cat "$work/install.log")"
wineserver --wait
# The player's own Start menu (Wine names the player's folder after the Unix user).
programs=$(find "$WINEPREFIX/drive_c/users" -path '*/AppData/Roaming/Microsoft/Windows/Start Menu/Programs' -type d | head -n 1)
[ -n "$programs" ] || fail "the prefix has no Start menu folder"
shortcut="$programs/Tarquel's Pondrigo.lnk"
[ -f "$shortcut" ] || fail "no Start menu shortcut: $(find "$WINEPREFIX/drive_c/users" -name '*.lnk')"
installed=$(find "$WINEPREFIX/drive_c/users" -path '*/AppData/Local/Programs/Pondrigo/pondrigo.exe')
[ -n "$installed" ] || fail "the game is not in the player's programs folder"
echo "installed: ${installed#"$WINEPREFIX"/}, shortcut: ${shortcut#"$WINEPREFIX"/}"

# The shortcut's extra data blocks, by signature (the shell link format: a header, then the
# parts its flags name, then blocks of a size and a signature each, up to one of size 0).
extra_blocks() {
    local bytes flags at=76 bit size
    mapfile -t bytes < <(od -An -v -tu1 -w1 "$1" | tr -d ' ')
    u16() { echo $((bytes[$1] | bytes[$1 + 1] << 8)); }
    u32() { echo $((bytes[$1] | bytes[$1 + 1] << 8 | bytes[$1 + 2] << 16 | bytes[$1 + 3] << 24)); }
    flags=$(u32 20)
    if ((flags & 1)); then at=$((at + 2 + $(u16 $at))); fi
    if ((flags & 2)); then at=$((at + $(u32 $at))); fi
    for bit in 4 8 16 32 64; do
        if ((flags & bit)); then at=$((at + 2 + $(u16 $at) * (flags & 128 ? 2 : 1))); fi
    done
    while ((at + 8 <= ${#bytes[@]})); do
        size=$(u32 $at)
        ((size >= 8)) || break
        printf '0x%08X %d %d\n' "$(u32 $((at + 4)))" "$at" "$size"
        at=$((at + size))
    done
}
# The taskbar groups the game's windows under the shortcut by the application user model id that
# both carry: the installer writes it into the shortcut's property store
# (System.AppUserModel.ID), which the shell keeps in the block 0xA0000009. Wine 8 keeps no
# shortcut properties: the IPropertyStore of its shell link takes SetValue and Commit and stores
# nothing, and say so. Where the block is there, it must hold the id; where it is not, Wine must
# have been asked for it.
store=$(extra_blocks "$shortcut" | awk '$1 == "0xA0000009"')
if [ -n "$store" ]; then
    read -r _ at size <<<"$store"
    id=$(printf 'org.tarquel.pondrigo' | iconv -f UTF-8 -t UTF-16LE | od -An -v -tx1 | tr -d ' \n')
    format=55284c9f799f394ba8d0e1d42de1d5f3 # {9F4C2855-9F79-4B39-A8D0-E1D42DE1D5F3}, little-endian
    block=$(od -An -v -tx1 -j "$at" -N "$size" "$shortcut" | tr -d ' \n')
    [[ $block == *"$format"* && $block == *"$id"* ]] || fail "the shortcut's property store does not hold the id org.tarquel.pondrigo"
    echo "the shortcut carries the application user model id org.tarquel.pondrigo"
else
    grep -q 'propertystore_SetValue' "$work/install.log" && grep -q 'propertystore_Commit' "$work/install.log" ||
        fail "the installer never set the shortcut's properties (the application user model id)"
    echo "the installer gave the shortcut its application user model id; this Wine keeps no shortcut properties" \
        "($(grep -o 'propertystore_[A-Za-z]*.*stub' "$work/install.log" | sed 's/ (.*)//; s/(.*)->(.*)://' | paste -sd ' '))"
fi

# The Start menu opens the shortcut: `start` does the same, through the shell.
wine start /unix "$shortcut"
options_window() { xwininfo -root -tree | grep -F "\"$title\":" | grep -qE ' 312x213\+'; }
wait_for 60 "the options window, started from the shortcut" options_window
echo "the shortcut started the game: its options window is on screen"
wineserver --kill
wineserver --wait

entry=$(wine reg query "$key" 2>/dev/null | tr -d '\r')
grep -qE "DisplayName\s+REG_SZ\s+Tarquel's Pondrigo$" <<<"$entry" || fail "Apps has no entry named Tarquel's Pondrigo: $entry"
grep -qE "DisplayVersion\s+REG_SZ\s+$version$" <<<"$entry" || fail "the entry's version is not $version: $entry"
uninstall=$(sed -n 's/.*QuietUninstallString\s*REG_SZ\s*//p' <<<"$entry")
[ -n "$uninstall" ] || fail "the entry has no quiet uninstall command"
echo "Apps lists: $(sed -n 's/.*\(DisplayName\|DisplayVersion\|Publisher\|EstimatedSize\)\s*REG_\w*\s*/\1 = /p' <<<"$entry" | paste -sd ';')"

# As Apps runs it: the uninstaller copies itself to Temp and goes on from there.
uninstaller=$(sed -n 's/^"\([^"]*\)".*/\1/p' <<<"$uninstall")
[ "$uninstall" = "\"$uninstaller\" /S" ] || fail "the quiet uninstall command is not the uninstaller with /S: $uninstall"
wine "$uninstaller" /S || fail "the silent uninstall failed"
wineserver --wait
state "$work/after"
for part in files HKLM.txt HKCU.txt; do
    if ! diff -u "$work/before.$part" "$work/after.$part" >"$work/diff.$part"; then
        cat "$work/diff.$part" >&2
        fail "the uninstall left the prefix's ${part%.txt} changed"
    fi
done
echo "uninstalled: the prefix's files and registry are as they were before the install"
