#include "platform/application.h"
#include "platform/message_box.h"
#include "platform/picture_control.h"

#include "support/message_box_answerer.h"

#include <QApplication>
#include <QImageReader>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

TEST(PrepareApplication, NameVersionAndIcon) {
    platform::PrepareApplication(*qApp);
    EXPECT_EQ(QCoreApplication::applicationVersion(), PONDRIGO_VERSION);
    EXPECT_EQ(QApplication::windowIcon().availableSizes(), (QList<QSize>{QSize(32, 32), QSize(16, 16)}));
    EXPECT_TRUE(qApp->quitOnLastWindowClosed());
}

// The id the windows carry (Wayland's app id from the desktop file name, X11's WM_CLASS class
// from the application name) is the desktop entry's file name and its StartupWMClass.
TEST(PrepareApplication, TheWindowsNameTheDesktopEntry) {
    platform::PrepareApplication(*qApp);
    EXPECT_EQ(QGuiApplication::desktopFileName(), PONDRIGO_APP_ID);
    EXPECT_EQ(QCoreApplication::applicationName(), PONDRIGO_APP_ID);
    std::ifstream entry(std::string(PONDRIGO_SOURCE_DIR) + "/data/" + PONDRIGO_APP_ID + ".desktop");
    ASSERT_TRUE(entry) << "no desktop entry named " << PONDRIGO_APP_ID;
    std::set<std::string> classes;
    for (std::string line; std::getline(entry, line);)
        if (line.rfind("StartupWMClass=", 0) == 0)
            classes.insert(line.substr(15));
    EXPECT_EQ(classes, std::set<std::string>{PONDRIGO_APP_ID});
}

// Read by content, the icon and the pictures would load every image plugin Qt asks in turn
// (ICO, JPEG and the JPEG library with it) at start-up, for nothing.
TEST(PrepareApplication, TheIconAndPicturesLoadNoImagePluginButGif) {
    platform::PrepareApplication(*qApp);
    for (const char* picture : {"red_car", "green_car", "black_car", "blue_car", "bay"}) {
        const platform::PictureControl control(QStringLiteral(":/pictures/%1.gif").arg(QLatin1String(picture)), 0, 0);
        EXPECT_FALSE(control.Picture().isNull()) << picture;
    }
#ifdef _WIN32
    // On Windows the plugins are linked in, and only GIF's of the image plugins
    // (windows/windows_build.cmake): Qt reads the other formats it lists itself.
    const QList<QByteArray> formats = QImageReader::supportedImageFormats();
    EXPECT_TRUE(formats.contains("gif"));
    for (const char* plugin : {"ico", "jpg", "jpeg"})
        EXPECT_FALSE(formats.contains(plugin)) << plugin;
#else
    std::ifstream maps("/proc/self/maps");
    std::set<std::string> plugins;
    for (std::string line; std::getline(maps, line);)
        if (const auto at = line.find("/imageformats/"); at != std::string::npos)
            plugins.insert(line.substr(at + 14));
    EXPECT_EQ(plugins, std::set<std::string>{"libqgif.so"});
#endif
}

// A box shown over a window leaves that window's controls drawn in the window itself: none of
// them becomes a platform window (on Wayland, a subsurface) of its own.
TEST(PrepareApplication, AMessageBoxLeavesItsWindowsControlsInTheWindow) {
    platform::PrepareApplication(*qApp);
    QWidget window;
    window.setFixedSize(312, 213);
    const QPushButton button(QStringLiteral("One player"), &window);
    const QLabel label(QStringLiteral("Options"), &window);
    window.show();
    MessageBoxAnswerer player;
    platform::MsgBox(&window, QStringLiteral("Nice parking slick!"));
    ASSERT_EQ(player.Boxes().size(), 1u);
    for (const QWidget* control : std::initializer_list<const QWidget*>{&button, &label})
        EXPECT_FALSE(control->internalWinId()) << control->metaObject()->className() << " became a window of its own";
}
