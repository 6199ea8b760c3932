#pragma once

#include <QObject>
#include <QString>

#include <atomic>

namespace e2e {

// What a desktop asks of the system's locale service (systemd's localed): the keyboard layout
// the system is set to. It answers on its own thread, whatever the test is doing meanwhile.
class LocaleService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.locale1")
    Q_PROPERTY(QString X11Layout READ X11Layout)
    Q_PROPERTY(QString X11Model READ Empty)
    Q_PROPERTY(QString X11Variant READ Empty)
    Q_PROPERTY(QString X11Options READ Empty)
    Q_PROPERTY(QString VConsoleKeymap READ X11Layout)
    Q_PROPERTY(QStringList Locale READ Locale)

public:
    explicit LocaleService(const QString& layout) : m_layout(layout) {}

    QString X11Layout() const {
        ++m_asked;
        return m_layout;
    }
    QString Empty() const { return {}; }
    QStringList Locale() const { return {QStringLiteral("LANG=C.UTF-8")}; }
    // How many times a client has read the layout.
    int Asked() const { return m_asked; }

private:
    QString m_layout;
    mutable std::atomic<int> m_asked = 0;
};

} // namespace e2e
