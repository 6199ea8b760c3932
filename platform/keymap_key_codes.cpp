/*
 * Finds the Latin letter of a physical key when Qt's own key cannot give one. KeyCodeInKeymap
 * settles which keymap to read, LatinLetterOfKey searches its layouts for a Latin one, and a US
 * keymap, compiled on first need, stands in when there is none. That keymap and the context it is
 * compiled in are shared and live until the program ends.
 */
#include "keymap_key_codes.h"

#include "key_codes.h"

#include <xkbcommon/xkbcommon.h>

#include <bitset>
#include <memory>

namespace platform {

namespace {

struct ContextUnref {
    void operator()(xkb_context* context) const { xkb_context_unref(context); }
};

struct KeymapUnref {
    void operator()(xkb_keymap* keymap) const { xkb_keymap_unref(keymap); }
};
using KeymapPtr = std::unique_ptr<xkb_keymap, KeymapUnref>;

// Compiled once, from the system's keyboard data (about 5 ms); nullptr if it is missing.
xkb_keymap* UsKeymap() {
    static const KeymapPtr keymap = [] {
        const xkb_rule_names names{nullptr, nullptr, "us", nullptr, nullptr};
        return KeymapPtr(KeymapContext()
                             ? xkb_keymap_new_from_names(KeymapContext(), &names, XKB_KEYMAP_COMPILE_NO_FLAGS)
                             : nullptr);
    }();
    return keymap.get();
}

// 'A' to 'Z' for the Latin letter at the key's base level in a layout, or 0.
char BaseLetter(xkb_keymap* keymap, xkb_keycode_t keycode, xkb_layout_index_t layout) {
    // xkbcommon wraps a layout number too high for the key back into range, so without this test a
    // key with fewer layouts would answer from another one.
    if (layout >= xkb_keymap_num_layouts_for_key(keymap, keycode))
        return 0;
    const xkb_keysym_t* syms = nullptr;
    if (xkb_keymap_key_get_syms_by_level(keymap, keycode, layout, 0, &syms) != 1)
        return 0;
    if (syms[0] >= XKB_KEY_a && syms[0] <= XKB_KEY_z)
        return static_cast<char>('A' + (syms[0] - XKB_KEY_a));
    if (syms[0] >= XKB_KEY_A && syms[0] <= XKB_KEY_Z)
        return static_cast<char>('A' + (syms[0] - XKB_KEY_A));
    return 0;
}

// A layout that puts every letter a to z on some key's base level.
bool IsLatinLayout(xkb_keymap* keymap, xkb_layout_index_t layout) {
    const xkb_keycode_t first = xkb_keymap_min_keycode(keymap);
    const xkb_keycode_t last = xkb_keymap_max_keycode(keymap);
    std::bitset<26> found;
    for (xkb_keycode_t keycode = first; keycode <= last && !found.all(); ++keycode) {
        if (const char letter = BaseLetter(keymap, keycode, layout))
            found.set(static_cast<std::size_t>(letter - 'A'));
    }
    return found.all();
}

char LatinLetterOfKey(xkb_keymap* keymap, xkb_keycode_t keycode) {
    for (xkb_layout_index_t layout = 0; layout < xkb_keymap_num_layouts(keymap); ++layout) {
        // The first Latin layout settles the answer, even when it is 0: in a keymap of ru and us,
        // ru fails this test and us is read.
        if (IsLatinLayout(keymap, layout))
            return BaseLetter(keymap, keycode, layout);
    }
    xkb_keymap* us = UsKeymap();
    // When the US keymap is the one just searched, looking there again would find nothing new.
    if (!us || us == keymap)
        return 0;
    // Two keymaps may number the same key differently, so the key is matched by name: AC03 in a ru
    // keymap is AC03 in the US one too, which gives 'D', 68.
    const char* name = xkb_keymap_key_get_name(keymap, keycode);
    const xkb_keycode_t usKeycode = name ? xkb_keymap_key_by_name(us, name) : XKB_KEYCODE_INVALID;
    return usKeycode == XKB_KEYCODE_INVALID ? 0 : BaseLetter(us, usKeycode, 0);
}

} // namespace

xkb_context* KeymapContext() {
    static const std::unique_ptr<xkb_context, ContextUnref> context(xkb_context_new(XKB_CONTEXT_NO_FLAGS));
    return context.get();
}

std::int16_t KeyCodeInKeymap(int qtKey, std::uint32_t keycode, xkb_keymap* keymap) {
    if (!NeedsTheKeymap(qtKey))
        return KeyCodeOfQtKey(qtKey);
    if (!keymap)
        keymap = UsKeymap();
    if (!keymap || !xkb_keycode_is_legal_ext(keycode))
        return 0;
    return static_cast<std::int16_t>(LatinLetterOfKey(keymap, keycode));
}

} // namespace platform
