/*
 * Decodes pictures from Qt's resources into one multi-size icon.
 */
#include "program_icon.h"

#include "picture_control.h"

#include <QPixmap>

namespace platform {

QIcon ProgramIcon() {
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(ReadPicture(QStringLiteral(":/pictures/icon-32.png"))));
    // Without this one, Qt would scale the larger picture down.
    icon.addPixmap(QPixmap::fromImage(ReadPicture(QStringLiteral(":/pictures/icon-16.png"))));
    return icon;
}

} // namespace platform
