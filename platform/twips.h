#pragma once

#include <QPoint>
#include <QRect>

#include <cmath>

namespace platform {

// The windows are laid out at 15 twips per pixel. On a high-density screen Qt multiplies
// these logical pixels by the screen's factor, so the layout and the rules stay in twips
// whatever the screen.
inline constexpr int TwipsPerPixel = 15;

// A control's place in its window.
struct TwipsRect {
    float left, top, width, height;
};

// Nearest logical pixel. Car places such as 4150 twips (276.67 pixels) fall between pixels.
inline int TwipsToPixels(float twips) {
    return static_cast<int>(std::floor(static_cast<double>(twips) / TwipsPerPixel + 0.5));
}

inline QPoint TwipsToPixels(float left, float top) {
    return {TwipsToPixels(left), TwipsToPixels(top)};
}

inline QRect TwipsToPixels(float left, float top, float width, float height) {
    return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

} // namespace platform
