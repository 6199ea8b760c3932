#include "picture_control.h"

#include "twips.h"

namespace platform {

PictureControl::PictureControl(const QString& picture, float left, float top) : m_picture(picture) {
    this->left = left;
    this->top = top;
    width = static_cast<float>(m_picture.width() * TwipsPerPixel);
    height = static_cast<float>(m_picture.height() * TwipsPerPixel);
}

} // namespace platform
