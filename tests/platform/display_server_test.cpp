/*
 * Checks how Qt platform names are sorted into X11, Wayland or Other, first from a table and then
 * for the platform the tests themselves run on.
 */
#include "platform/display_server.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

using platform::DisplayServer;

// The name wayland-egl counts as Wayland, but merely starting with xcb is not enough: xcbwayland
// is Other, as is an empty name.
TEST(DisplayServer, OfEachOfQtsPlatforms) {
    const struct {
        const char16_t* platform;
        DisplayServer server;
    } cases[] = {
        {u"xcb", DisplayServer::X11},
        {u"wayland", DisplayServer::Wayland},
        {u"wayland-egl", DisplayServer::Wayland},
        {u"offscreen", DisplayServer::Other},
        {u"minimal", DisplayServer::Other},
        {u"xcbwayland", DisplayServer::Other},
        {u"", DisplayServer::Other},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::DisplayServerOfPlatform(c.platform), c.server)
            << QString::fromUtf16(c.platform).toStdString();
}

TEST(DisplayServer, TheTestsOwnIsNeither) {
    ASSERT_EQ(QGuiApplication::platformName(), "offscreen");
    EXPECT_EQ(platform::CurrentDisplayServer(), DisplayServer::Other);
}

} // namespace
