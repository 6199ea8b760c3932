// The game's filter of Qt 6.8's false warning about a compositor that leaves a fullscreen or
// maximized window its own size: those two lines go, and nothing else does.
#include <QLoggingCategory>
#include <QString>

#include <string>
#include <vector>

#include <gtest/gtest.h>

// The workaround's entry, which the game reaches through ApplyBeforeApplication.
namespace platform::qt_workarounds {
void QuietConfiguresWithoutSize();
}

namespace {

std::vector<std::string> g_passedOn;

void Record(QtMsgType, const QMessageLogContext& context, const QString& message) {
    g_passedOn.push_back(std::string(context.category ? context.category : "") + ": " + message.toStdString());
}

Q_LOGGING_CATEGORY(waylandCategory, "qt.qpa.wayland")
Q_LOGGING_CATEGORY(otherCategory, "qt.qpa.xcb")

struct Message {
    const QLoggingCategory& category;
    QString text;
    bool dropped;
};

TEST(ConfigureWithoutSize, OnlyQtsTwoLinesAboutItAreDropped) {
    const Message cases[] = {
        {waylandCategory(), "Configure event with maximized or fullscreen state contains invalid width: 0", true},
        {waylandCategory(), "Configure event with maximized or fullscreen state contains invalid height: 0", true},
        // A negative size is a compositor's fault, not xdg-shell's "choose your own".
        {waylandCategory(), "Configure event with maximized or fullscreen state contains invalid width: -1", false},
        {waylandCategory(), "The Wayland connection experienced a fatal error: Protocol error", false},
        {otherCategory(), "Configure event with maximized or fullscreen state contains invalid width: 0", false},
    };
    const QtMessageHandler before = qInstallMessageHandler(Record);
    platform::qt_workarounds::QuietConfiguresWithoutSize();
    // Applied again, it still hands on what it keeps, once.
    platform::qt_workarounds::QuietConfiguresWithoutSize();
    for (const Message& message : cases) {
        g_passedOn.clear();
        qCWarning(message.category).noquote() << message.text;
        const std::string expected = std::string(message.category.categoryName()) + ": " + message.text.toStdString();
        EXPECT_EQ(g_passedOn, message.dropped ? std::vector<std::string>{} : std::vector<std::string>{expected});
    }
    // A debug line of the same words is not Qt's warning.
    g_passedOn.clear();
    QLoggingCategory::setFilterRules(QStringLiteral("qt.qpa.wayland.debug=true"));
    qCDebug(waylandCategory).noquote() << "Configure event with maximized or fullscreen state contains invalid width: 0";
    EXPECT_EQ(g_passedOn.size(), 1u);
    qInstallMessageHandler(before);
}

} // namespace
