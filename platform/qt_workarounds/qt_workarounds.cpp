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

void Apply(Moment moment, const LeftOut& leftOut) {
    if (!RunningTheQtBuiltWith())
        return;
    for (const Workaround& workaround : InThisBuildTable)
        if (workaround.apply && workaround.moment == moment && !leftOut.contains(workaround.name))
            workaround.apply();
}

} // namespace

std::vector<std::string> InThisBuild() {
    std::vector<std::string> names;
    for (const Workaround& workaround : InThisBuildTable)
        if (workaround.name)
            names.emplace_back(workaround.name);
    return names;
}

void ApplyBeforeApplication(const LeftOut& leftOut) {
    Apply(Moment::BeforeApplication, leftOut);
}

void ApplyAfterApplication(const LeftOut& leftOut) {
    Apply(Moment::AfterApplication, leftOut);
}

} // namespace platform::qt_workarounds
