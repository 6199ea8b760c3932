#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <vector>

class QMessageBox;

// Plays the player at the game's message boxes: finds each modal box as it opens, writes
// down what it shows, and presses its button, as a player would. An optional note is taken
// while each box is open (the state of the window behind it, say).
class MessageBoxAnswerer : public QObject {
public:
    struct Seen {
        QString title;
        QString text;
        QStringList buttons;
        bool hasIcon = false;
        bool applicationModal = false;
        QString note;
    };

    explicit MessageBoxAnswerer(std::function<QString()> note = {});

    // What to write down while each box is open from now on.
    void SetNote(std::function<QString()> note) { m_note = std::move(note); }
    // Keeps each box open this long before answering it.
    void HoldEachBoxFor(int milliseconds) { m_holdMs = milliseconds; }
    // Answers by pressing Escape instead of clicking OK.
    void AnswerWithEscape(bool escape) { m_escape = escape; }

    const std::vector<Seen>& Boxes() const { return m_seen; }
    QStringList Texts() const;
    // The most message boxes that were open at one time.
    int MostOpenAtOnce() const { return m_mostOpen; }

private:
    void Poll();

    std::function<QString()> m_note;
    QTimer m_poll;
    std::vector<Seen> m_seen;
    QMessageBox* m_current = nullptr;
    qint64 m_openedAt = 0;
    int m_holdMs = 0;
    bool m_escape = false;
    int m_mostOpen = 0;
};
