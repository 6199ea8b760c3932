/*
 * Reads picture files and sizes controls to them, in twips, keeping the decoded pixmaps in Qt's
 * global cache under their paths.
 */
#include "picture_control.h"

#include "twips.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPixmapCache>

namespace platform {

namespace {

// Every window that shows a car shares the one pixmap of its picture.
QPixmap CachedPicture(const QString& path) {
    QPixmap picture;
    if (!QPixmapCache::find(path, &picture)) {
        picture = QPixmap::fromImage(ReadPicture(path));
        // The cache may refuse the pixmap or evict it later, so the local copy is what gets
        // returned.
        QPixmapCache::insert(path, picture);
    }
    return picture;
}

} // namespace

PictureControl::PictureControl(const QString& picture, float left, float top) : m_picture(CachedPicture(picture)) {
    this->left = left;
    this->top = top;
    width = static_cast<float>(m_picture.width() * TwipsPerPixel);
    height = static_cast<float>(m_picture.height() * TwipsPerPixel);
}

QImage ReadPicture(const QString& path) {
    // The extension alone picks the decoder: a .png file that holds JPEG data gives a null image.
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace platform
