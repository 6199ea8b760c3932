#include "keyboard_layout.h"

#include "virtual_keys.h"

// Qt first: the X11 headers define macros (None, Bool, KeyPress) that clash with Qt's names.
#include <QAbstractNativeEventFilter>
#include <QChar>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QtGui/qguiapplication_platform.h>

#include <xkbcommon/xkbcommon.h>

#if QT_CONFIG(xcb)
#include <X11/XKBlib.h>
#include <xkbcommon/xkbcommon-x11.h>
#endif

#include <bitset>
#include <memory>

namespace platform {

namespace {

struct KeymapUnref {
    void operator()(xkb_keymap* keymap) const { xkb_keymap_unref(keymap); }
};
using KeymapPtr = std::unique_ptr<xkb_keymap, KeymapUnref>;

struct ContextUnref {
    void operator()(xkb_context* context) const { xkb_context_unref(context); }
};

xkb_context* Context() {
    static const std::unique_ptr<xkb_context, ContextUnref> context(xkb_context_new(XKB_CONTEXT_NO_FLAGS));
    return context.get();
}

// Compiled once, from the system's keyboard data (about 5 ms); nullptr if it is missing.
xkb_keymap* UsKeymap() {
    static const KeymapPtr keymap = [] {
        const xkb_rule_names names{nullptr, nullptr, "us", nullptr, nullptr};
        return KeymapPtr(Context() ? xkb_keymap_new_from_names(Context(), &names, XKB_KEYMAP_COMPILE_NO_FLAGS)
                                   : nullptr);
    }();
    return keymap.get();
}

// 'A' to 'Z' for the Latin letter at the key's base level in a layout, or 0.
char BaseLetter(xkb_keymap* keymap, xkb_keycode_t keycode, xkb_layout_index_t layout) {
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
        if (IsLatinLayout(keymap, layout))
            return BaseLetter(keymap, keycode, layout);
    }
    xkb_keymap* us = UsKeymap();
    if (!us || us == keymap)
        return 0;
    const char* name = xkb_keymap_key_get_name(keymap, keycode);
    const xkb_keycode_t usKeycode = name ? xkb_keymap_key_by_name(us, name) : XKB_KEYCODE_INVALID;
    return usKeycode == XKB_KEYCODE_INVALID ? 0 : BaseLetter(us, usKeycode, 0);
}

// Qt names a key by the upper case of the character the active layout gives it; a letter of
// another script (Cyrillic, Greek) is no key the game knows.
bool NeedsTheKeymap(int qtKey) {
    if (qtKey == 0 || qtKey == Qt::Key_unknown)
        return true;
    if (qtKey < 0x80 || qtKey > 0x10ffff)
        return false;
    const auto character = static_cast<char32_t>(qtKey);
    return QChar::isLetter(character) && QChar::script(character) != QChar::Script_Latin;
}

#if QT_CONFIG(xcb)
// The X server's keymap, fetched when first needed (about 0.2 ms, 1.5 ms the first time) and
// dropped when the server announces a new one, as `setxkbmap` or a desktop's layout switcher
// make it do. Switching between the keymap's groups changes no keymap and needs no new fetch.
class X11Keymap : public QObject, public QAbstractNativeEventFilter {
public:
    explicit X11Keymap(QCoreApplication* app) : QObject(app) { app->installNativeEventFilter(this); }

    xkb_keymap* Keymap() {
        if (m_keymap)
            return m_keymap.get();
        auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
        if (!x11 || !x11->connection() || !Context())
            return nullptr;
        if (!m_extensionReady) {
            if (!xkb_x11_setup_xkb_extension(x11->connection(), XKB_X11_MIN_MAJOR_XKB_VERSION,
                                             XKB_X11_MIN_MINOR_XKB_VERSION, XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS,
                                             nullptr, nullptr, &m_firstEvent, nullptr))
                return nullptr;
            // Qt asks for these too, for its own keymap; asking again keeps us told should it
            // ever stop.
            if (x11->display())
                XkbSelectEvents(x11->display(), XkbUseCoreKbd, XkbNewKeyboardNotifyMask | XkbMapNotifyMask,
                                XkbNewKeyboardNotifyMask | XkbMapNotifyMask);
            m_extensionReady = true;
        }
        const std::int32_t device = xkb_x11_get_core_keyboard_device_id(x11->connection());
        if (device >= 0)
            m_keymap.reset(
                xkb_x11_keymap_new_from_device(Context(), x11->connection(), device, XKB_KEYMAP_COMPILE_NO_FLAGS));
        return m_keymap.get();
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (!m_extensionReady || eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // Every XKB event comes as the extension's one event code, its kind in the next byte.
        if ((event->response_type & 0x7f) == m_firstEvent &&
            (event->pad0 == XkbNewKeyboardNotify || event->pad0 == XkbMapNotify))
            m_keymap.reset();
        return false;
    }

private:
    KeymapPtr m_keymap;
    bool m_extensionReady = false;
    std::uint8_t m_firstEvent = 0;
};

xkb_keymap* LiveX11Keymap() {
    static QPointer<X11Keymap> keymap;
    if (!keymap)
        keymap = new X11Keymap(qApp);
    return keymap->Keymap();
}
#endif

} // namespace

std::int16_t VirtualKeyCode(int qtKey, std::uint32_t keycode, xkb_keymap* keymap) {
    if (!NeedsTheKeymap(qtKey))
        return VirtualKeyCode(qtKey);
    if (!keymap)
        keymap = UsKeymap();
    if (!keymap || !xkb_keycode_is_legal_ext(keycode))
        return 0;
    return static_cast<std::int16_t>(LatinLetterOfKey(keymap, keycode));
}

std::int16_t VirtualKeyCode(const QKeyEvent& event) {
    // On xcb and Wayland the native scan code is the xkb keycode; Qt's other platforms, the
    // offscreen one among them, leave it 0 or mean something else by it.
    const std::uint32_t keycode = event.nativeScanCode();
    if (keycode == 0 || !NeedsTheKeymap(event.key()))
        return VirtualKeyCode(event.key());
    const QString platform = QGuiApplication::platformName();
#if QT_CONFIG(xcb)
    if (platform == QLatin1String("xcb")) {
        xkb_keymap* keymap = LiveX11Keymap();
        return keymap ? VirtualKeyCode(event.key(), keycode, keymap) : VirtualKeyCode(event.key());
    }
#endif
    // Qt keeps the compositor's keymap to itself; getting our own would take a second
    // wl_keyboard on Qt's seat with its own listener on Qt's event queue. The key's US place
    // gives the same letters for every keymap whose groups have no Latin letters, or whose
    // Latin group has them where a US keyboard does (us, fr and de for D, C, X and V); only a
    // Latin group with letters elsewhere (Dvorak) would be read differently.
    if (platform.startsWith(QLatin1String("wayland")))
        return VirtualKeyCode(event.key(), keycode, nullptr);
    return VirtualKeyCode(event.key());
}

} // namespace platform
