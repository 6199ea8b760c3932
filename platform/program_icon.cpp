#include "program_icon.h"

namespace platform {

QIcon ProgramIcon() {
    QIcon icon;
    icon.addFile(QStringLiteral(":/pictures/icon-32.png"), QSize(32, 32));
    icon.addFile(QStringLiteral(":/pictures/icon-16.png"), QSize(16, 16));
    return icon;
}

} // namespace platform
