// The game's key codes, without a display: Qt's keys, and the keys of real XKB keymaps,
// compiled from the system's keyboard data, read the way the game window reads a released key
// (Qt's key for the active group's keysym, and the keycode).
#include "platform/key_codes.h"
#include "platform/keymap_key_codes.h"

#include <QChar>

#include <gtest/gtest.h>
#include <xkbcommon/xkbcommon.h>

#include <memory>
#include <string>

namespace {

struct ContextUnref {
    void operator()(xkb_context* context) const { xkb_context_unref(context); }
};
struct KeymapUnref {
    void operator()(xkb_keymap* keymap) const { xkb_keymap_unref(keymap); }
};
struct StateUnref {
    void operator()(xkb_state* state) const { xkb_state_unref(state); }
};
using Keymap = std::unique_ptr<xkb_keymap, KeymapUnref>;

// Qt's key for a keysym: the arrows by name, a key that types a character by that
// character's upper case.
int QtKeyOf(xkb_keysym_t keysym) {
    switch (keysym) {
    case XKB_KEY_Left: return Qt::Key_Left;
    case XKB_KEY_Up: return Qt::Key_Up;
    case XKB_KEY_Right: return Qt::Key_Right;
    case XKB_KEY_Down: return Qt::Key_Down;
    default: break;
    }
    const char32_t character = xkb_keysym_to_utf32(keysym);
    return character < 0x20 ? static_cast<int>(Qt::Key_unknown) : static_cast<int>(QChar::toUpper(character));
}

class CompiledKeymaps : public ::testing::Test {
protected:
    Keymap Compile(const char* layout, const char* variant) {
        const xkb_rule_names names{"evdev", "pc105", layout, variant, nullptr};
        return Keymap(xkb_keymap_new_from_names(m_context.get(), &names, XKB_KEYMAP_COMPILE_NO_FLAGS));
    }

    std::unique_ptr<xkb_context, ContextUnref> m_context{xkb_context_new(XKB_CONTEXT_NO_FLAGS)};
};

struct Press {
    const char* keyName; // the physical key, by its xkb name
    int code;
};

// The key labelled D, C, X, V on a US keyboard, and the arrows.
constexpr Press UsPlaces[] = {
    {"AC03", 68}, {"AB03", 67}, {"AB02", 88}, {"AB04", 86}, {"LEFT", 37}, {"UP", 38}, {"RGHT", 39}, {"DOWN", 40},
};
// The keys labelled D, C, X, V on a Dvorak keyboard.
constexpr Press DvorakPlaces[] = {{"AC06", 68}, {"AD08", 67}, {"AB05", 88}, {"AB09", 86}, {"LEFT", 37}};

struct LayoutCase {
    const char* layout;
    const char* variant;
    xkb_layout_index_t activeGroup;
    std::vector<Press> presses;
};

TEST_F(CompiledKeymaps, GiveTheCodesOfTheGamesKeys) {
    const std::vector<Press> usPlaces(std::begin(UsPlaces), std::end(UsPlaces));
    const LayoutCase cases[] = {
        {"us", "", 0, usPlaces},
        {"fr", "", 0, usPlaces},
        {"de", "", 0, usPlaces},
        {"ru", "", 0, usPlaces},
        {"gr", "", 0, usPlaces},
        {"us,ru", "", 1, usPlaces},
        {"us,ru", "", 0, usPlaces},
        {"us,ru", "dvorak,", 1, {std::begin(DvorakPlaces), std::end(DvorakPlaces)}},
        // Their own letters where they differ from a US keyboard.
        {"fr", "", 0, {{"AD01", 'A'}, {"AC01", 'Q'}, {"AC10", 'M'}, {"AB01", 'W'}, {"AB07", 0}}},
        {"de", "", 0, {{"AD06", 'Z'}, {"AB01", 'Y'}, {"AC10", 0}}},
        // Without a Latin layout: the US place's letter, and nothing where it has none.
        {"ru", "", 0, {{"AC01", 'A'}, {"AD01", 'Q'}, {"AD11", 0}, {"AD12", 0}, {"AB08", 0}, {"AC11", 0}}},
        {"gr", "", 0, {{"AC01", 'A'}, {"AB07", 'M'}}},
        // With a Latin layout: its letter, and nothing where it has none, whatever the US place.
        {"us,ru", "", 1, {{"AD11", 0}, {"AB08", 0}, {"AC11", 0}}},
        {"fr,ru", "", 1, {{"AD01", 'A'}, {"AC01", 'Q'}, {"AB07", 0}, {"AC10", 'M'}}},
    };
    for (const LayoutCase& c : cases) {
        const Keymap keymap = Compile(c.layout, c.variant);
        ASSERT_NE(keymap, nullptr) << c.layout << "(" << c.variant << ")";
        const std::unique_ptr<xkb_state, StateUnref> state(xkb_state_new(keymap.get()));
        xkb_state_update_mask(state.get(), 0, 0, 0, 0, 0, c.activeGroup);
        for (const Press& press : c.presses) {
            const xkb_keycode_t keycode = xkb_keymap_key_by_name(keymap.get(), press.keyName);
            ASSERT_NE(keycode, XKB_KEYCODE_INVALID) << press.keyName;
            const int qtKey = QtKeyOf(xkb_state_key_get_one_sym(state.get(), keycode));
            EXPECT_EQ(platform::KeyCodeInKeymap(qtKey, keycode, keymap.get()), press.code)
                << c.layout << "(" << c.variant << ") group " << c.activeGroup + 1 << ", key " << press.keyName
                << " (keycode " << keycode << ", Qt key 0x" << std::hex << qtKey << ")";
        }
    }
}

TEST_F(CompiledKeymaps, WithoutTheKeymapAKeyIsReadAtItsUsPlace) {
    const Keymap ru = Compile("ru", "");
    ASSERT_NE(ru, nullptr);
    const std::unique_ptr<xkb_state, StateUnref> state(xkb_state_new(ru.get()));
    for (const Press& press : UsPlaces) {
        const xkb_keycode_t keycode = xkb_keymap_key_by_name(ru.get(), press.keyName);
        const int qtKey = QtKeyOf(xkb_state_key_get_one_sym(state.get(), keycode));
        EXPECT_EQ(platform::KeyCodeInKeymap(qtKey, keycode, nullptr), press.code) << press.keyName;
    }
    const xkb_keycode_t bracket = xkb_keymap_key_by_name(ru.get(), "AD11");
    EXPECT_EQ(platform::KeyCodeInKeymap(QtKeyOf(xkb_state_key_get_one_sym(state.get(), bracket)), bracket, nullptr), 0);
}

TEST_F(CompiledKeymaps, KeysQtDoesNotNameAreReadInTheKeymap) {
    const Keymap usRu = Compile("us,ru", "");
    ASSERT_NE(usRu, nullptr);
    const xkb_keycode_t d = xkb_keymap_key_by_name(usRu.get(), "AC03");
    EXPECT_EQ(platform::KeyCodeInKeymap(0, d, usRu.get()), 68);
    EXPECT_EQ(platform::KeyCodeInKeymap(Qt::Key_unknown, d, usRu.get()), 68);
    // A Latin letter Qt names stays Qt's: the keymap is not asked.
    EXPECT_EQ(platform::KeyCodeInKeymap(Qt::Key_X, d, usRu.get()), 88);
    EXPECT_EQ(platform::KeyCodeInKeymap(Qt::Key_Adiaeresis, d, usRu.get()), 0);
}

TEST(KeyCodeOfQtKey, TheDesktopsCodes) {
    const struct {
        int qtKey;
        int code;
    } cases[] = {
        {Qt::Key_Left, 37},      {Qt::Key_Up, 38},     {Qt::Key_Right, 39}, {Qt::Key_Down, 40},    {Qt::Key_A, 65},
        {Qt::Key_C, 67},         {Qt::Key_D, 68},      {Qt::Key_V, 86},     {Qt::Key_X, 88},       {Qt::Key_Z, 90},
        {Qt::Key_0, 48},         {Qt::Key_9, 57},      {Qt::Key_Space, 32}, {Qt::Key_Return, 13},  {Qt::Key_Enter, 13},
        {Qt::Key_Escape, 27},    {Qt::Key_Tab, 9},     {Qt::Key_Shift, 16}, {Qt::Key_Control, 17}, {Qt::Key_F1, 112},
        {Qt::Key_F12, 123},      {Qt::Key_Delete, 46}, {Qt::Key_Home, 36},  {Qt::Key_unknown, 0},  {Qt::Key_Exclam, 0},
        {Qt::Key_Adiaeresis, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::KeyCodeOfQtKey(c.qtKey), c.code) << std::hex << c.qtKey;
}

TEST(ShiftState, ModifierBits) {
    EXPECT_EQ(platform::ShiftState(Qt::NoModifier), 0);
    EXPECT_EQ(platform::ShiftState(Qt::ShiftModifier), 1);
    EXPECT_EQ(platform::ShiftState(Qt::ControlModifier), 2);
    EXPECT_EQ(platform::ShiftState(Qt::AltModifier), 4);
    EXPECT_EQ(platform::ShiftState(Qt::ShiftModifier | Qt::ControlModifier | Qt::KeypadModifier), 3);
}

} // namespace
