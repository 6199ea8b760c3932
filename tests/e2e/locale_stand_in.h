#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace e2e {

// What a desktop asks of the system's locale service (systemd's localed): the keyboard the
// system is set to, here US and Russian switched with Alt+Shift, as many Russian players have
// it. Registered on a thread of its own, it answers whatever the test is doing meanwhile.
class LocaleService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.locale1")
    Q_PROPERTY(QString X11Layout READ X11Layout)
    Q_PROPERTY(QString X11Model READ Empty)
    Q_PROPERTY(QString X11Variant READ Empty)
    Q_PROPERTY(QString X11Options READ X11Options)
    Q_PROPERTY(QString VConsoleKeymap READ Empty)
    Q_PROPERTY(QString VConsoleKeymapToggle READ Empty)
    Q_PROPERTY(QStringList Locale READ Locale)

public:
    QString X11Layout() const { return QStringLiteral("us,ru"); }
    QString X11Options() const { return QStringLiteral("grp:alt_shift_toggle"); }
    QString Empty() const { return {}; }
    QStringList Locale() const { return {QStringLiteral("LANG=C.UTF-8")}; }
};

} // namespace e2e
