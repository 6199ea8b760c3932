#include "qt_workarounds.h"

#include <QByteArray>
#include <QtGlobal>

namespace platform::qt_workarounds {

namespace {

enum class Moment { BeforeApplication, AfterApplication };

struct Workaround {
    const char* name;
    Moment moment;
    void (*apply)();
};

// Written by CMakeLists.txt here: one line for each workaround built for this Qt.
#define PONDRIGO_QT_WORKAROUND(name, moment, entry) {#name, Moment::moment, &entry},
const Workaround InThisBuildTable[] = {
#include "qt_workarounds_in_this_build.inc"
    {nullptr, Moment::AfterApplication, nullptr},
};
#undef PONDRIGO_QT_WORKAROUND

// Some workarounds declare Qt's private classes as the release they are for has them: under
// another release than the one the game was built with (which Debian's packages do not allow,
// as they depend on Qt's exact release), none is applied.
bool RunningTheQtBuiltWith() {
    return QByteArray(qVersion()).startsWith(QByteArray::number(QT_VERSION_MAJOR) + '.' +
                                             QByteArray::number(QT_VERSION_MINOR) + '.');
}

std::set<std::string> leftOut;

void Apply(Moment moment) {
    if (!RunningTheQtBuiltWith())
        return;
    for (const Workaround& workaround : InThisBuildTable)
        if (workaround.apply && workaround.moment == moment && !leftOut.contains(workaround.name))
            workaround.apply();
}

void (*fixedSizeKeeper)(QWidget&) = nullptr;

} // namespace

void SetFixedSizeKeeper(void (*keeper)(QWidget&)) {
    fixedSizeKeeper = keeper;
}

void KeepFixedSizeOnWayland(QWidget& window) {
    if (fixedSizeKeeper)
        fixedSizeKeeper(window);
}

void ApplyBeforeApplication() {
    Apply(Moment::BeforeApplication);
}

void ApplyAfterApplication() {
    Apply(Moment::AfterApplication);
}

void LeaveOut(const std::set<std::string>& names) {
    leftOut.insert(names.begin(), names.end());
}

} // namespace platform::qt_workarounds
