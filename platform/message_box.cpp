#include "message_box.h"

#include <QMessageBox>
#include <QPushButton>

namespace platform {

void MsgBox(QWidget* owner, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, ApplicationTitle, text, QMessageBox::NoButton, owner);
    box.setWindowModality(Qt::ApplicationModal);
    // A button of our own rather than the standard Ok: on X11 the style decorates the
    // standard button with a theme icon, and the box shows no icon at all.
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}

} // namespace platform
