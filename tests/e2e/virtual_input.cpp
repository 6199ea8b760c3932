/*
 * Drives a compositor as an ordinary Wayland client: it binds the seat and the two virtual-device
 * managers, creates one pointer and one keyboard from them, and turns clicks and key changes into
 * requests on those devices. The registry callback fills the object's members while the
 * constructor waits in its first round trip, so the devices can be created only after that.
 * Clicks, keys and layout changes each end in a round trip, which makes a silent or lost
 * compositor show up as an exception at the call that met it.
 */
#include "virtual_input.h"

#include "wayland_round_trip.h"

#include "virtual-keyboard-unstable-v1-client-protocol.h"
#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <cstring>
#include <ctime>
#include <memory>
#include <stdexcept>

#include <linux/input-event-codes.h>
#include <sys/mman.h>
#include <unistd.h>

namespace e2e {

namespace {

std::uint32_t Milliseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::uint32_t>(now.tv_sec * 1000 + now.tv_nsec / 1000000);
}

// The keymap text of an XKB layout, as a keyboard device would hand it to the compositor.
std::string KeymapText(const std::string& layout) {
    std::unique_ptr<xkb_context, decltype(&xkb_context_unref)> context(xkb_context_new(XKB_CONTEXT_NO_FLAGS),
                                                                       xkb_context_unref);
    // The fields are rules, model, layout, variant and options, in that order. The evdev rules
    // number keys as evdev codes plus 8, which is what a compositor expects of a keyboard fed with
    // evdev codes.
    const xkb_rule_names names{"evdev", "pc105", layout.c_str(), "", ""};
    std::unique_ptr<xkb_keymap, decltype(&xkb_keymap_unref)> keymap(
        xkb_keymap_new_from_names(context.get(), &names, XKB_KEYMAP_COMPILE_NO_FLAGS), xkb_keymap_unref);
    if (!keymap)
        throw std::runtime_error("no XKB keymap for layout " + layout);
    // xkbcommon hands over a malloc'd string, hence free as the deleter; the return value is
    // copied before it is released.
    std::unique_ptr<char, decltype(&free)> text(xkb_keymap_get_as_string(keymap.get(), XKB_KEYMAP_FORMAT_TEXT_V1),
                                                free);
    return text.get();
}

} // namespace

struct RegistryListener {
    static void Global(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
                       std::uint32_t) {
        auto* input = static_cast<VirtualInput*>(data);
        // The first seat announced is kept; a later one fails this test, matches neither manager
        // name and is ignored.
        if (std::strcmp(interface, wl_seat_interface.name) == 0 && !input->m_seat)
            input->m_seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
        else if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
            input->m_pointerManager = static_cast<zwlr_virtual_pointer_manager_v1*>(
                wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
        else if (std::strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name) == 0)
            input->m_keyboardManager = static_cast<zwp_virtual_keyboard_manager_v1*>(
                wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1));
    }
    // Nothing is done on removal, but libwayland needs a handler for every event it may dispatch.
    static void GlobalRemove(void*, wl_registry*, std::uint32_t) {}
    // libwayland keeps the pointer to the listener and does not copy it, so it has to outlive the
    // registry; static storage sees to that.
    static constexpr wl_registry_listener listener{Global, GlobalRemove};
};

VirtualInput::VirtualInput(const std::string& socket, int width, int height, const std::string& layout)
    : m_width(width), m_height(height) {
    m_display = wl_display_connect(socket.c_str());
    if (!m_display)
        throw std::runtime_error("cannot connect to the Wayland socket " + socket);
    m_registry = wl_display_get_registry(m_display);
    wl_registry_add_listener(m_registry, &RegistryListener::listener, this);
    // The globals are sent before the answer to this round trip, so once it returns every global
    // then on offer has passed through the listener.
    Sync();
    if (!m_seat || !m_pointerManager || !m_keyboardManager)
        throw std::runtime_error("the compositor offers no seat, virtual pointer or virtual keyboard");
    m_pointer = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(m_pointerManager, m_seat);
    m_keyboard = zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(m_keyboardManager, m_seat);

    // The keymap has to go out before the first key: the protocol treats a key without a keymap as
    // an error.
    SetLayout(layout);
}

void VirtualInput::SetLayout(const std::string& layout) {
    // The keymap travels as a file the compositor maps, its text ending in a NUL.
    const std::string keymap = KeymapText(layout);
    const int fd = memfd_create("pondrigo-keymap", MFD_CLOEXEC);
    // A short write counts as a failure too, since the compositor would map a cut keymap. The
    // extra byte is the NUL that c_str() guarantees.
    if (fd < 0 || write(fd, keymap.c_str(), keymap.size() + 1) != static_cast<ssize_t>(keymap.size() + 1)) {
        if (fd >= 0)
            close(fd);
        throw std::runtime_error("cannot write the keymap");
    }
    zwp_virtual_keyboard_v1_keymap(m_keyboard, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd,
                                   static_cast<std::uint32_t>(keymap.size() + 1));
    Sync();
    // libwayland duplicated the descriptor when the request was made, so this closes only our own
    // copy.
    close(fd);
}

VirtualInput::~VirtualInput() {
    if (m_keyboard)
        zwp_virtual_keyboard_v1_destroy(m_keyboard);
    if (m_pointer)
        zwlr_virtual_pointer_v1_destroy(m_pointer);
    if (m_pointerManager)
        zwlr_virtual_pointer_manager_v1_destroy(m_pointerManager);
    if (m_seat)
        wl_seat_destroy(m_seat);
    if (m_registry)
        wl_registry_destroy(m_registry);
    if (m_display) {
        // The destroy requests are merely queued until this sends them. The variant that returns
        // false is used because a destructor must not throw; a compositor that is gone costs at
        // most five seconds.
        RoundTrip(m_display, 5000);
        wl_display_disconnect(m_display);
    }
}

void VirtualInput::Sync() {
    RoundTripOrThrow(m_display, "the compositor (virtual pointer and keyboard)");
}

// The position goes out as a fraction of the extent: x = 320 on a screen 1280 wide is a quarter of
// the way across. Coordinates must not be negative, as the cast to unsigned would make them huge.
void VirtualInput::Click(Point at) {
    zwlr_virtual_pointer_v1_motion_absolute(m_pointer, Milliseconds(), static_cast<std::uint32_t>(at.x),
                                            static_cast<std::uint32_t>(at.y), static_cast<std::uint32_t>(m_width),
                                            static_cast<std::uint32_t>(m_height));
    zwlr_virtual_pointer_v1_frame(m_pointer);
    // Press and release each get a frame of their own, so they arrive as two separate pointer
    // events rather than one group.
    for (const auto state : {WL_POINTER_BUTTON_STATE_PRESSED, WL_POINTER_BUTTON_STATE_RELEASED}) {
        zwlr_virtual_pointer_v1_button(m_pointer, Milliseconds(), BTN_LEFT, state);
        zwlr_virtual_pointer_v1_frame(m_pointer);
    }
    Sync();
}

// Takes the plain evdev code, without XKB's offset of 8: Enter is 28 here and 36 as an X keycode.
// One call sends one change, so a key stays held until a second call with `down` false.
void VirtualInput::Key(int evdevCode, bool down) {
    zwp_virtual_keyboard_v1_key(m_keyboard, Milliseconds(), static_cast<std::uint32_t>(evdevCode),
                                down ? WL_KEYBOARD_KEY_STATE_PRESSED : WL_KEYBOARD_KEY_STATE_RELEASED);
    Sync();
}

} // namespace e2e
