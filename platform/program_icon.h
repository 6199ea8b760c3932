#pragma once

#include <QIcon>

namespace platform {

// The program icon in its two sizes, 32 x 32 and 16 x 16. Built once, for the application:
// every window takes the application's icon.
QIcon ProgramIcon();

} // namespace platform
