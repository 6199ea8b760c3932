#include "x11_keyboard.h"

#include "display_server.h"
#include "key_codes.h"
#include "keymap_key_codes.h"

// Qt first: the X11 headers define macros (None, Bool, KeyPress) that clash with Qt's names.
#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QPointer>
#include <QtGui/qguiapplication_platform.h>

#include <xkbcommon/xkbcommon.h>

#if QT_CONFIG(xcb)
#include <X11/XKBlib.h>
#include <xkbcommon/xkbcommon-x11.h>
#endif

#include <cstdint>
#include <memory>

namespace platform {

#if QT_CONFIG(xcb)
namespace {

struct KeymapUnref {
    void operator()(xkb_keymap* keymap) const { xkb_keymap_unref(keymap); }
};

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
        if (!x11 || !x11->connection() || !KeymapContext())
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
            m_keymap.reset(xkb_x11_keymap_new_from_device(KeymapContext(), x11->connection(), device,
                                                          XKB_KEYMAP_COMPILE_NO_FLAGS));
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
    std::unique_ptr<xkb_keymap, KeymapUnref> m_keymap;
    bool m_extensionReady = false;
    std::uint8_t m_firstEvent = 0;
};

} // namespace
#endif

xkb_keymap* LiveX11Keymap() {
#if QT_CONFIG(xcb)
    if (!qApp || CurrentDisplayServer() != DisplayServer::X11)
        return nullptr;
    static QPointer<X11Keymap> keymap;
    if (!keymap)
        keymap = new X11Keymap(qApp);
    return keymap->Keymap();
#else
    return nullptr;
#endif
}

void UseDetectableAutoRepeat() {
#if QT_CONFIG(xcb)
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (x11 && x11->display())
        XkbSetDetectableAutoRepeat(x11->display(), True, nullptr);
#endif
}

} // namespace platform
