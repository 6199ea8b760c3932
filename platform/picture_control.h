#pragma once

#include "rules/car_sprite.h"

#include <QPixmap>
#include <QString>

namespace platform {

// A picture on a window: its place and size in twips are the CarSprite record the rules
// work on, so a car's position lives here and nowhere else. The window draws every picture
// at its record's place whenever it repaints.
class PictureControl : public rules::CarSprite {
public:
    // The control takes its picture's size (15 twips per pixel).
    PictureControl(const QString& picture, float left, float top);

    const QPixmap& Picture() const { return m_picture; }

private:
    QPixmap m_picture;
};

} // namespace platform
