// A screen reader's view of one program, through AT-SPI as Orca has it (libatspi, on the
// accessibility bus that the session bus in DBUS_SESSION_BUS_ADDRESS names). A program of its own,
// as a screen reader is: the test reads what it prints.
//   screen_reader tree APP     the program's windows and what is in them, one object a line:
//                              depth, role, name, description, each after a tab
//   screen_reader listen APP   "listening", then a line for each event a screen reader speaks
//                              from (a window or an alert shown, a window activated), until it
//                              is ended: the event, the role and name of its object, and every
//                              name within that object
#include <atspi/atspi.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

namespace {

std::string app;

// A string of libatspi's, freed; empty where it has none.
std::string Take(gchar* text) {
    std::string taken = text ? text : "";
    g_free(text);
    return taken;
}

// A role by the name Debian 12's at-spi2-core (2.46) gives it ("push button"; Debian 13's 2.56 says
// "button"), so that the tests read one name whichever library answers.
std::string RoleName(AtspiAccessible* object) {
    if (atspi_accessible_get_role(object, nullptr) == ATSPI_ROLE_PUSH_BUTTON)
        return "push button";
    return Take(atspi_accessible_get_role_name(object, nullptr));
}

std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\t')
            c = ' ';
    return text;
}

AtspiAccessible* Application() {
    AtspiAccessible* desktop = atspi_get_desktop(0);
    const int count = atspi_accessible_get_child_count(desktop, nullptr);
    AtspiAccessible* found = nullptr;
    for (int i = 0; i < count && !found; ++i) {
        AtspiAccessible* child = atspi_accessible_get_child_at_index(desktop, i, nullptr);
        if (!child)
            continue;
        if (Take(atspi_accessible_get_name(child, nullptr)) == app)
            found = child;
        else
            g_object_unref(child);
    }
    g_object_unref(desktop);
    return found;
}

void PrintTree(AtspiAccessible* object, int depth) {
    std::printf("%d\t%s\t%s\t%s\n", depth, RoleName(object).c_str(),
                OneLine(Take(atspi_accessible_get_name(object, nullptr))).c_str(),
                OneLine(Take(atspi_accessible_get_description(object, nullptr))).c_str());
    const int count = atspi_accessible_get_child_count(object, nullptr);
    for (int i = 0; i < count; ++i) {
        if (AtspiAccessible* child = atspi_accessible_get_child_at_index(object, i, nullptr)) {
            PrintTree(child, depth + 1);
            g_object_unref(child);
        }
    }
}

// The names within an object, as a screen reader reads out a whole alert.
void Names(AtspiAccessible* object, std::string& names, int depth = 0) {
    const int count = atspi_accessible_get_child_count(object, nullptr);
    for (int i = 0; i < count && depth < 4; ++i) {
        if (AtspiAccessible* child = atspi_accessible_get_child_at_index(object, i, nullptr)) {
            const std::string name = OneLine(Take(atspi_accessible_get_name(child, nullptr)));
            if (!name.empty())
                names += " / " + name;
            Names(child, names, depth + 1);
            g_object_unref(child);
        }
    }
}

void Heard(AtspiEvent* event, void*) {
    AtspiAccessible* source = event->source;
    if (source) {
        AtspiAccessible* application = atspi_accessible_get_application(source, nullptr);
        const std::string owner = application ? Take(atspi_accessible_get_name(application, nullptr)) : "";
        if (application)
            g_object_unref(application);
        // Showing turned off, or another program's: nothing to speak of.
        const bool hidden = std::strncmp(event->type, "object:state-changed:", 21) == 0 && event->detail1 == 0;
        if (owner == app && !hidden) {
            std::string names;
            Names(source, names);
            std::printf("%s\t%s\t%s\t%s\n", event->type, RoleName(source).c_str(),
                        OneLine(Take(atspi_accessible_get_name(source, nullptr))).c_str(), names.c_str());
            std::fflush(stdout);
        }
    }
    g_boxed_free(ATSPI_TYPE_EVENT, event);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 || (std::strcmp(argv[1], "tree") != 0 && std::strcmp(argv[1], "listen") != 0)) {
        std::fprintf(stderr, "screen_reader tree|listen APP\n");
        return 2;
    }
    app = argv[2];
    if (atspi_init() < 0) {
        std::fprintf(stderr, "screen_reader: no accessibility bus\n");
        return 1;
    }
    if (std::strcmp(argv[1], "tree") == 0) {
        AtspiAccessible* application = Application();
        if (!application) {
            std::fprintf(stderr, "screen_reader: %s is not on the accessibility bus\n", app.c_str());
            return 1;
        }
        PrintTree(application, 0);
        g_object_unref(application);
        return 0;
    }
    AtspiEventListener* listener = atspi_event_listener_new(Heard, nullptr, nullptr);
    // What Orca speaks a new window or an alert from.
    for (const char* event : {"object:state-changed:showing", "window:create", "window:activate"})
        if (!atspi_event_listener_register(listener, event, nullptr)) {
            std::fprintf(stderr, "screen_reader: cannot listen for %s\n", event);
            return 1;
        }
    std::printf("listening\n");
    std::fflush(stdout);
    atspi_event_main();
    return 0;
}
