#pragma once

#include <QIcon>

namespace platform {

// The program icon in its two sizes, 32 x 32 and 16 x 16.
QIcon ProgramIcon();

} // namespace platform
