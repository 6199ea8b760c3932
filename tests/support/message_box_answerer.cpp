/*
 * Polls from a 1 ms timer, which keeps firing inside the nested event loop of a modal box, so
 * boxes are answered while the code that opened them is still waiting. Each poll updates the
 * highest count of visible boxes, records a newly active modal box once, and answers it when its
 * hold time is over.
 */
#include "message_box_answerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QMessageBox>
#include <QTest>

MessageBoxAnswerer::MessageBoxAnswerer(std::function<QString()> note) : m_note(std::move(note)) {
    m_poll.setInterval(1);
    QObject::connect(&m_poll, &QTimer::timeout, this, [this] { Poll(); });
    m_poll.start();
}

QStringList MessageBoxAnswerer::Texts() const {
    QStringList texts;
    for (const Seen& box : m_seen)
        texts << box.text;
    return texts;
}

void MessageBoxAnswerer::Poll() {
    int open = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<QMessageBox*>(widget) && widget->isVisible())
            ++open;
    m_mostOpen = std::max(m_mostOpen, open);

    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    // A box held open is met by many polls; m_current keeps it from being recorded again and
    // m_openedAt from restarting.
    if (box != m_current) {
        m_current = box;
        m_openedAt = QDateTime::currentMSecsSinceEpoch();
        Seen seen;
        seen.title = box->windowTitle();
        seen.text = box->text();
        for (QAbstractButton* button : box->buttons())
            seen.buttons << button->text();
        seen.hasIcon = box->icon() != QMessageBox::NoIcon || !box->iconPixmap().isNull();
        for (QAbstractButton* button : box->buttons())
            seen.hasIcon = seen.hasIcon || !button->icon().isNull();
        seen.applicationModal = box->windowModality() == Qt::ApplicationModal;
        if (m_note)
            seen.note = m_note();
        m_seen.push_back(seen);
    }
    if (QDateTime::currentMSecsSinceEpoch() - m_openedAt < m_holdMs)
        return;
    // Cleared before answering, so that the next box counts as new even if it reuses this one's
    // address.
    m_current = nullptr;
    if (m_escape)
        QTest::keyClick(box, Qt::Key_Escape);
    else if (!box->buttons().isEmpty())
        box->buttons().front()->click();
}
