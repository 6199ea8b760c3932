#include "x_session.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>


namespace e2e {

XvfbServer::XvfbServer(const std::string& size) {
    LinePipe number;
    m_process = std::make_unique<Process>(Launch{
        {"Xvfb", "-displayfd", std::to_string(number.WriteEnd()), "-screen", "0", size + "x24", "-nolisten", "tcp"},
        {},
        {},
        Logged::OutputAndError,
        number.WriteEnd()});
    m_display = ":" + number.ReadLine(20000);
    if (m_display == ":")
        throw std::runtime_error("Xvfb did not start (package xvfb: bash scripts/install-deps.sh test)");
}

XvfbServer::~XvfbServer() = default;

namespace {

// Windows come and go while the tests look at them (a message box closes between the listing
// and the reading of its title); such a request fails with BadWindow, which is no reason to
// end the test run.
int IgnoreVanishedWindows(Display*, XErrorEvent*) {
    return 0;
}

} // namespace

std::vector<long> LongProperty(Display* display, Window window, const char* name, Atom type) {
    const Atom atom = XInternAtom(display, name, False);
    Atom actual;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    std::vector<long> values;
    if (XGetWindowProperty(display, window, atom, 0, 1 << 20, False, type, &actual, &format, &count, &after, &data) ==
            Success &&
        data) {
        const long* longs = reinterpret_cast<const long*>(data);
        values.assign(longs, longs + count);
        XFree(data);
    }
    return values;
}

XSession::XSession(const std::string& display) {
    XSetErrorHandler(IgnoreVanishedWindows);
    m_display = XOpenDisplay(display.c_str());
    if (!m_display)
        throw std::runtime_error("cannot open display " + display);
    m_watch = std::make_unique<XServerWatch>(display);
}

XSession::~XSession() {
    m_watch.reset();
    if (m_display)
        XCloseDisplay(m_display);
}

namespace {

std::string TitleOf(Display* display, Window window) {
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count, &after, &data) ==
            Success &&
        data) {
        title.assign(reinterpret_cast<char*>(data), count);
        XFree(data);
        return title;
    }
    char* name = nullptr;
    if (XFetchName(display, window, &name) && name) {
        title = name;
        XFree(name);
    }
    return title;
}

} // namespace

namespace {

bool HasWmState(Display* display, Window window) {
    const Atom wmState = XInternAtom(display, "WM_STATE", False);
    Atom type = 0;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    XGetWindowProperty(display, window, wmState, 0, 0, False, AnyPropertyType, &type, &format, &count, &after, &data);
    if (data)
        XFree(data);
    return type != 0;
}

// Under a window manager the program's windows sit inside the manager's frames, so the search
// goes down the tree, where only the windows the manager has taken on count (a frame may carry
// its client's title too).
bool IsMuttersFrame(Display* display, Window window) {
    XClassHint hint{};
    if (!XGetClassHint(display, window, &hint))
        return false;
    const bool frame = hint.res_name && std::string(hint.res_name) == "mutter-x11-frames";
    XFree(hint.res_name);
    XFree(hint.res_class);
    return frame;
}

void CollectClients(Display* display, Window window, std::vector<std::pair<Window, std::string>>& found) {
    Window root, parent, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count))
        return;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, children[i], &attributes) || attributes.map_state != IsViewable)
            continue;
        const bool topLevel = window == DefaultRootWindow(display);
        std::string title = TitleOf(display, children[i]);
        // mutter 48 (Debian 13) frames a client in a window of its own frames client, titled as
        // the client it holds: the frame is no client of the game's or the test's.
        if ((topLevel || HasWmState(display, children[i])) && !title.empty() && !IsMuttersFrame(display, children[i]))
            found.emplace_back(children[i], std::move(title));
        else
            CollectClients(display, children[i], found);
    }
    if (children)
        XFree(children);
}

} // namespace

namespace {
void Describe(Display* display, Window window, int depth, std::string& out) {
    Window root, parent, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count))
        return;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(display, children[i], &a))
            continue;
        out += std::string(depth * 2, ' ') + std::to_string(children[i]) + " map=" + std::to_string(a.map_state) +
               " wmstate=" + std::to_string(HasWmState(display, children[i])) + " " + std::to_string(a.width) + "x" +
               std::to_string(a.height) + "+" + std::to_string(a.x) + "+" + std::to_string(a.y) + " '" +
               TitleOf(display, children[i]) + "'\n";
        Describe(display, children[i], depth + 1, out);
    }
    if (children)
        XFree(children);
}
} // namespace

std::string XSession::DescribeWindows() {
    std::string out;
    Describe(m_display, DefaultRootWindow(m_display), 0, out);
    return out;
}

std::vector<std::pair<Window, std::string>> XSession::TitledWindows() {
    std::vector<std::pair<Window, std::string>> found;
    CollectClients(m_display, DefaultRootWindow(m_display), found);
    return found;
}

std::vector<Window> XSession::WindowsTitled(const std::string& title) {
    std::vector<Window> found;
    for (const auto& [window, itsTitle] : TitledWindows())
        if (itsTitle == title)
            found.push_back(window);
    return found;
}

std::vector<Window> XSession::WaitForWindows(const std::string& title, std::size_t count, int ms) {
    std::vector<Window> windows;
    WaitUntil(
        [&] {
            windows = WindowsTitled(title);
            return windows.size() == count;
        },
        ms);
    return windows;
}

Point XSession::Origin(Window window) {
    int x = 0, y = 0;
    Window child;
    XTranslateCoordinates(m_display, window, DefaultRootWindow(m_display), 0, 0, &x, &y, &child);
    return {x, y};
}

SizeHints XSession::NormalHints(Window window) {
    XSizeHints hints{};
    long supplied = 0;
    SizeHints result;
    if (XGetWMNormalHints(m_display, window, &hints, &supplied)) {
        result.hasMin = hints.flags & PMinSize;
        result.hasMax = hints.flags & PMaxSize;
        result.minWidth = hints.min_width;
        result.minHeight = hints.min_height;
        result.maxWidth = hints.max_width;
        result.maxHeight = hints.max_height;
    }
    return result;
}

std::vector<long> XSession::MotifHints(Window window) {
    return LongProperty(m_display, window, "_MOTIF_WM_HINTS", XInternAtom(m_display, "_MOTIF_WM_HINTS", False));
}

std::vector<std::pair<int, int>> XSession::IconSizes(Window window) {
    const std::vector<long> data = LongProperty(m_display, window, "_NET_WM_ICON", XA_CARDINAL);
    std::vector<std::pair<int, int>> sizes;
    for (std::size_t at = 0; at + 2 <= data.size();) {
        const long width = data[at], height = data[at + 1];
        sizes.emplace_back(static_cast<int>(width), static_cast<int>(height));
        at += 2 + static_cast<std::size_t>(width * height);
    }
    return sizes;
}

void XSession::Focus(Window window) {
    XSetInputFocus(m_display, window, RevertToPointerRoot, CurrentTime);
    XSync(m_display, False);
    Sleep(30);
}

void XSession::KeyDown(unsigned long keysym) {
    XTestFakeKeyEvent(m_display, XKeysymToKeycode(m_display, keysym), True, CurrentTime);
    XFlush(m_display);
}

void XSession::KeyUp(unsigned long keysym) {
    XTestFakeKeyEvent(m_display, XKeysymToKeycode(m_display, keysym), False, CurrentTime);
    XFlush(m_display);
}

void XSession::Tap(unsigned long keysym, int times) {
    TapKeycode(XKeysymToKeycode(m_display, keysym), times);
}

void XSession::PressKeycode(unsigned int keycode, bool down) {
    // Each event is synced, so the server stamps it when it is sent, and taps are a few
    // milliseconds apart: Qt takes a release followed by a press of the same key with the same
    // timestamp for auto-repeat and drops it, as it should for a key no player can tap that fast.
    XTestFakeKeyEvent(m_display, keycode, down, CurrentTime);
    XSync(m_display, False);
    Sleep(down ? 2 : 4);
}

void XSession::TapKeycode(unsigned int keycode, int times) {
    for (int i = 0; i < times; ++i) {
        PressKeycode(keycode, true);
        PressKeycode(keycode, false);
    }
}

unsigned int XSession::KeycodeNamed(const std::string& xkbName) {
    XkbDescPtr keyboard = XkbGetMap(m_display, 0, XkbUseCoreKbd);
    if (!keyboard)
        return 0;
    unsigned int found = 0;
    if (XkbGetNames(m_display, XkbKeyNamesMask, keyboard) == Success && keyboard->names && keyboard->names->keys) {
        for (int keycode = keyboard->min_key_code; keycode <= keyboard->max_key_code && !found; ++keycode) {
            // Four characters, not ended by a zero when all four are used.
            const char* name = keyboard->names->keys[keycode].name;
            if (std::string(name, strnlen(name, XkbKeyNameLength)) == xkbName)
                found = static_cast<unsigned int>(keycode);
        }
    }
    XkbFreeKeyboard(keyboard, 0, True);
    return found;
}

void XSession::Click(Point at) {
    XTestFakeMotionEvent(m_display, -1, at.x, at.y, CurrentTime);
    XSync(m_display, False);
    Sleep(20);
    XTestFakeButtonEvent(m_display, 1, True, CurrentTime);
    XTestFakeButtonEvent(m_display, 1, False, CurrentTime);
    XSync(m_display, False);
}

bool XSession::Ping(Window window, int ms) {
    // The window's program answers _NET_WM_PING from its event loop, in the order its events
    // came: an answer shows it has taken in everything sent to it before. The answer goes to
    // the root window, to those that watch its structure, as this connection does meanwhile.
    const Atom protocols = XInternAtom(m_display, "WM_PROTOCOLS", False);
    const Atom ping = XInternAtom(m_display, "_NET_WM_PING", False);
    const Window root = DefaultRootWindow(m_display);
    XWindowAttributes rootAttributes;
    XGetWindowAttributes(m_display, root, &rootAttributes);
    XSelectInput(m_display, root, rootAttributes.your_event_mask | StructureNotifyMask);
    const long serial = ++m_pings;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(ping);
    event.xclient.data.l[1] = serial;
    event.xclient.data.l[2] = static_cast<long>(window);
    XSendEvent(m_display, window, False, NoEventMask, &event);
    XSync(m_display, False);
    const bool answered = WaitUntil(
        [&] {
            XEvent answer;
            while (XCheckTypedWindowEvent(m_display, root, ClientMessage, &answer))
                if (answer.xclient.message_type == protocols && static_cast<Atom>(answer.xclient.data.l[0]) == ping &&
                    answer.xclient.data.l[1] == serial)
                    return true;
            return false;
        },
        ms);
    XSelectInput(m_display, root, rootAttributes.your_event_mask);
    XSync(m_display, False);
    return answered;
}

bool XSession::Settle(Window window) {
    // An answer is sent while the program is still taking in the events that came with the
    // ping; what they start is done by the time it takes in the next one.
    return Ping(window) && Ping(window);
}

void XSession::RequestState(Window window, const char* state) {
    // As a pager or a window menu asks it of the window manager (_NET_WM_STATE, add).
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(m_display, "_NET_WM_STATE", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = 1;
    event.xclient.data.l[1] = static_cast<long>(XInternAtom(m_display, state, False));
    event.xclient.data.l[3] = 2; // from a pager: the player's own request
    XSendEvent(m_display, DefaultRootWindow(m_display), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &event);
    XSync(m_display, False);
}

void XSession::RequestClose(Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(m_display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(m_display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(m_display, window, False, NoEventMask, &event);
    XSync(m_display, False);
}

Shot XSession::Screen() {
    return Grab(0, 0, DisplayWidth(m_display, DefaultScreen(m_display)),
                DisplayHeight(m_display, DefaultScreen(m_display)));
}

Shot XSession::Grab(int left, int top, int width, int height) {
    XImage* image = XGetImage(m_display, DefaultRootWindow(m_display), left, top, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    Shot shot;
    if (!image)
        return shot;
    shot.width = width;
    shot.height = height;
    shot.pixels.resize(static_cast<std::size_t>(width * height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            shot.pixels[static_cast<std::size_t>(y * width + x)] =
                static_cast<std::uint32_t>(XGetPixel(image, x, y) & 0xFFFFFF);
    XDestroyImage(image);
    return shot;
}

} // namespace e2e
