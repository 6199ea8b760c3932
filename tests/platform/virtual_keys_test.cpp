/*
 * Checks that Qt's keys become numeric virtual key codes and its modifiers a small bit mask. Both
 * are plain conversions, tested without a window or an event.
 */
#include "platform/virtual_keys.h"

#include <gtest/gtest.h>

namespace {

TEST(VirtualKeyCode, TheDesktopsCodes) {
    const struct {
        int qtKey;
        int code;
    } cases[] = {
        {Qt::Key_Left, 37},      {Qt::Key_Up, 38},     {Qt::Key_Right, 39}, {Qt::Key_Down, 40},    {Qt::Key_A, 65},
        {Qt::Key_C, 67},         {Qt::Key_D, 68},      {Qt::Key_V, 86},     {Qt::Key_X, 88},       {Qt::Key_Z, 90},
        {Qt::Key_0, 48},         {Qt::Key_9, 57},      {Qt::Key_Space, 32}, {Qt::Key_Return, 13},  {Qt::Key_Enter, 13},
        {Qt::Key_Escape, 27},    {Qt::Key_Tab, 9},     {Qt::Key_Shift, 16}, {Qt::Key_Control, 17}, {Qt::Key_F1, 112},
        {Qt::Key_F12, 123},      {Qt::Key_Delete, 46}, {Qt::Key_Home, 36},  {Qt::Key_unknown, 0},  {Qt::Key_Exclam, 0},
        {Qt::Key_Adiaeresis, 0},
    };
    // Return and Enter share code 13, so the code cannot tell them apart. The unknown key, the
    // exclamation mark and Ä have no code and give 0.
    for (const auto& c : cases)
        EXPECT_EQ(platform::VirtualKeyCode(c.qtKey), c.code) << std::hex << c.qtKey;
}

TEST(ShiftState, ModifierBits) {
    EXPECT_EQ(platform::ShiftState(Qt::NoModifier), 0);
    EXPECT_EQ(platform::ShiftState(Qt::ShiftModifier), 1);
    EXPECT_EQ(platform::ShiftState(Qt::ControlModifier), 2);
    EXPECT_EQ(platform::ShiftState(Qt::AltModifier), 4);
    // Shift's 1 and Control's 2 add up to 3; the keypad modifier adds no bit.
    EXPECT_EQ(platform::ShiftState(Qt::ShiftModifier | Qt::ControlModifier | Qt::KeypadModifier), 3);
}

} // namespace
