#pragma once

// A pointer and a keyboard that a test drives through a wlroots compositor's virtual input
// protocols. They are held open for as long as the object lives: sway takes no seat input at
// all without an input device, and a keyboard made and dropped per key loses keys.

#include "screen.h"

#include <string>

struct wl_display;
struct wl_registry;
struct wl_seat;
struct zwlr_virtual_pointer_manager_v1;
struct zwlr_virtual_pointer_v1;
struct zwp_virtual_keyboard_manager_v1;
struct zwp_virtual_keyboard_v1;

namespace e2e {

class VirtualInput {
public:
    // `socket` is the compositor's Wayland socket (a path, or a name in XDG_RUNTIME_DIR);
    // the pointer moves over a screen `width` x `height`; the keyboard starts with the
    // layout `layout`.
    VirtualInput(const std::string& socket, int width, int height, const std::string& layout);
    ~VirtualInput();
    VirtualInput(const VirtualInput&) = delete;
    VirtualInput& operator=(const VirtualInput&) = delete;

    // Each returns once the compositor has taken the request.
    void Click(Point at);
    void Key(int evdevCode, bool down);
    // The keyboard's layout from now on, its keymap handed to the compositor as a keyboard
    // device hands it.
    void SetLayout(const std::string& layout);

private:
    void Sync();

    wl_display* m_display = nullptr;
    wl_registry* m_registry = nullptr;
    wl_seat* m_seat = nullptr;
    zwlr_virtual_pointer_manager_v1* m_pointerManager = nullptr;
    zwp_virtual_keyboard_manager_v1* m_keyboardManager = nullptr;
    zwlr_virtual_pointer_v1* m_pointer = nullptr;
    zwp_virtual_keyboard_v1* m_keyboard = nullptr;
    int m_width = 0, m_height = 0;

    friend struct RegistryListener;
};

} // namespace e2e
