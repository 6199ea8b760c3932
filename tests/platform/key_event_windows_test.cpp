// A released key's code on Windows is the virtual key Windows gives it, whatever letter the
// layout prints on it; Qt's key is read only for events that carry none.
#include "platform/key_event.h"

#include <QKeyEvent>

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(WindowsKeyEvent, TheCodeIsWindowsVirtualKey) {
    constexpr quint32 VkLeft = 0x25, VkD = 'D', VkX = 'X', VkA = 'A';
    const struct {
        const char* what;
        int qtKey;
        quint32 virtualKey;
        std::int16_t code;
    } cases[] = {
        {"D under a US layout", Qt::Key_D, VkD, 68},
        // Russian: the key where a US keyboard has D prints В; Windows calls it VK D.
        {"the D key under a Russian layout", 0x0412, VkD, 68},
        {"the X key under a Greek layout", 0x03A7, VkX, 88},
        // French: the key where a US keyboard has Q prints A, and Windows calls it VK A.
        {"A under a French layout", Qt::Key_A, VkA, 65},
        {"the left arrow", Qt::Key_Left, VkLeft, 37},
        {"an event of the program's own, with no virtual key", Qt::Key_V, 0, 86},
    };
    for (const auto& c : cases) {
        const QKeyEvent event(QEvent::KeyRelease, c.qtKey, Qt::NoModifier, 0, c.virtualKey, 0);
        EXPECT_EQ(platform::KeyCodeOfEvent(event), c.code) << c.what;
    }
}

} // namespace
