/*
 * Sorts the name of Qt's platform plugin into X11, Wayland or neither, reading it afresh at each
 * call and caching nothing.
 */
#include "display_server.h"

#include <QGuiApplication>

namespace platform {

DisplayServer DisplayServerOfPlatform(QStringView platformName) {
    if (platformName == u"xcb")
        return DisplayServer::X11;
    if (platformName.startsWith(u"wayland"))
        return DisplayServer::Wayland;
    return DisplayServer::Other;
}

DisplayServer CurrentDisplayServer() {
    return DisplayServerOfPlatform(QGuiApplication::platformName());
}

} // namespace platform
