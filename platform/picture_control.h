#pragma once

#include "rules/car_sprite.h"

#include <QImage>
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

    // What a screen reader calls the picture ("Player 1's car (green)"), in the player's
    // language; the window that owns it names it.
    QString name;

private:
    QPixmap m_picture;
};

// Reads one of the program's own pictures in the format its name ends in. Read by content,
// Qt would load the GIF, ICO and JPEG plugins to ask each whether it can read the file.
QImage ReadPicture(const QString& path);

} // namespace platform
