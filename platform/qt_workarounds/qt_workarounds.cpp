#include "qt_workarounds.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstring>

namespace platform::qt_workarounds {

// Written by CMakeLists.txt here from workarounds.cmake: one line for each workaround built for
// this Qt, with its entry, in the file of its name.
#define PONDRIGO_QT_WORKAROUND(name, moment, entry, privateClassesOf) void entry();
#include "qt_workarounds_in_this_build.inc"
#undef PONDRIGO_QT_WORKAROUND

namespace {

enum class Moment { BeforeApplication, AfterApplication };

struct Workaround {
    const char* name;
    Moment moment;
    void (*apply)();
    // The Qt release whose private classes it declares by hand, or none.
    const char* privateClassesOf;
};

#define PONDRIGO_QT_WORKAROUND(name, moment, entry, privateClassesOf) {#name, Moment::moment, &entry, privateClassesOf},
const Workaround InThisBuildTable[] = {
#include "qt_workarounds_in_this_build.inc"
    {nullptr, Moment::AfterApplication, nullptr, nullptr},
};
#undef PONDRIGO_QT_WORKAROUND

// Under another Qt release than the one the game was built with (which Debian's packages do not
// allow, as they depend on Qt's exact release), no workaround is applied; and one that declares
// Qt's private classes by hand is applied only under the very release whose classes it declares.
bool RunningTheQtBuiltWith() {
    return QByteArray(qVersion()).startsWith(QByteArray::number(QT_VERSION_MAJOR) + '.' +
                                             QByteArray::number(QT_VERSION_MINOR) + '.');
}

bool RunsHere(const Workaround& workaround) {
    return !workaround.privateClassesOf || std::strcmp(qVersion(), workaround.privateClassesOf) == 0;
}

std::set<std::string> leftOut;

void Apply(Moment moment) {
    if (!RunningTheQtBuiltWith())
        return;
    for (const Workaround& workaround : InThisBuildTable)
        if (workaround.apply && workaround.moment == moment && !leftOut.contains(workaround.name) && RunsHere(workaround))
            workaround.apply();
}

void (*fixedSizeKeeper)(QWidget&) = nullptr;
void (*programEnder)(int) = nullptr;

} // namespace

void SetFixedSizeKeeper(void (*keeper)(QWidget&)) {
    fixedSizeKeeper = keeper;
}

void KeepFixedSizeOnWayland(QWidget& window) {
    if (fixedSizeKeeper)
        fixedSizeKeeper(window);
}

void SetProgramEnder(void (*ender)(int)) {
    programEnder = ender;
}

void EndTheProgram(int exitStatus) {
    if (programEnder)
        programEnder(exitStatus);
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
