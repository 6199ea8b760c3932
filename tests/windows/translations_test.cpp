// The game in every language it ships, on Qt's offscreen platform with the game's font: every
// text a player reads comes from the language's catalogue, and shows whole where it stands,
// wrapping only where the English wraps.
#include "support/message_box_answerer.h"
#include "support/scripted_clock.h"
#include "support/scripted_random.h"

#include "form3.h"
#include "platform/application.h"
#include "platform/form_window.h"
#include "platform/message_box.h"
#include "platform/translation.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTranslator>
#include <QXmlStreamReader>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using platform::WindowOf;

// Names each language's test by its catalogue ("pt_BR").
void PrintTo(const QString& text, std::ostream* out) {
    *out << text.toStdString();
}

namespace {

// A text the windows asked the catalogues for, and the answer.
struct Asked {
    QString context;
    QString source;
    QString translation;
};

// Answers every text the windows ask for from one language's catalogue (none for English, whose
// texts are in the code) and writes down each question: which texts a player meets, and what
// the catalogue made of them.
class ListeningTranslator : public QTranslator {
public:
    explicit ListeningTranslator(const QString& language) {
        if (!language.isEmpty())
            loaded = m_catalogue.load(QStringLiteral("pondrigo_") + language,
                                      QString::fromLatin1(platform::CatalogueFolder));
    }
    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override {
        const QString answer = m_catalogue.translate(context, source, disambiguation, n);
        asked.push_back({QString::fromUtf8(context), QString::fromUtf8(source), answer});
        return answer;
    }
    bool isEmpty() const override { return false; }

    bool loaded = true;
    mutable std::vector<Asked> asked;

private:
    QTranslator m_catalogue;
};

// One text on screen or read aloud: where it stands, what it says, and how it sits there.
struct Shown {
    std::string where;
    QString text;
    // How many pixels the text needs beyond its place; 0 or less where it shows whole.
    int overflow = 0;
    bool wraps = false;
};

std::string Quoted(const QString& text) {
    return '"' + text.toStdString() + '"';
}

// The game played in one language through every text it has: the options window, both game
// windows with their load messages, a crash in each and a parking.
class Playing {
public:
    explicit Playing(const QString& language) : m_translator(language) {
        QCoreApplication::installTranslator(&m_translator);
        platform::PrepareApplication(*qApp);
        m_player->SetNote([this] {
            LookAtTheBox();
            return QString();
        });
        m_clock.Hold(0);
        Form3 options(GameServices{m_clock, m_random});
        options.Show();
        LookAtTheWindow(WindowOf(options), "the options window");
        LookAtTheLabel(*options.Lable1);
        LookAtTheButton(*options.OnePlayer);
        LookAtTheButton(*options.TwoPlayer);

        OpenThroughItsButton(*options.OnePlayer);
        Form2& one = *options.Form2Instance();
        LookAtTheWindow(WindowOf(one), "the one-player window");
        Place(*one.Image1, 2000, 200);
        Place(*one.Image2, 2100, 300);
        m_random.Queue(0.1f);
        one.Timer1->Tick(); // a crash
        Place(*one.Image1, 2000, 200);
        m_random.Queue(0.3f);
        one.Timer1->Tick(); // a parking

        OpenThroughItsButton(*options.TwoPlayer);
        Form1& two = *options.Form1Instance();
        LookAtTheWindow(WindowOf(two), "the two-player window");
        Place(*two.Image1, 120, 120);
        two.Timer1->Tick(); // a crash

        WindowOf(two).close();
        WindowOf(one).close();
        WindowOf(options).close();
        // The player leaves: the boxes of a later game are not this one's.
        m_player.reset();
        QCoreApplication::removeTranslator(&m_translator);
    }

    bool CatalogueLoaded() const { return m_translator.loaded; }
    const std::vector<Asked>& Questions() const { return m_translator.asked; }
    const std::vector<Shown>& Seen() const { return m_shown; }

    // The English a shown text was made from: the source of the catalogue's answer it shows
    // (the speed report with its number filled in), or an empty string when no text asked of
    // the catalogue gives it.
    QString SourceOf(const QString& text) const {
        for (const auto& asked : m_translator.asked) {
            const QString made = asked.translation.isEmpty() ? asked.source : asked.translation;
            if (made == text)
                return asked.source;
            if (made.contains(QLatin1String("%1"))) {
                QStringList pieces = made.split(QLatin1String("%1"));
                for (QString& piece : pieces)
                    piece = QRegularExpression::escape(piece);
                const QString pattern = pieces.join(QLatin1String(".+"));
                if (QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(text).hasMatch())
                    return asked.source;
            }
        }
        return {};
    }

private:
    static void Place(platform::PictureControl& car, float left, float top) {
        car.left = left;
        car.top = top;
    }

    void OpenThroughItsButton(QPushButton& button) {
        // A 10 s tick: no tick comes by itself while the test drives them.
        m_clock.Queue(0);
        m_clock.Queue(25);
        button.click();
    }

    void LookAtTheWindow(QWidget& window, const std::string& what) {
        // A frame shows its title whole where it is no wider than the frame less its buttons.
        const int title = QFontMetrics(platform::TitleFont()).horizontalAdvance(window.windowTitle());
        m_shown.push_back(
            {what + "'s caption", window.windowTitle(), title + platform::TitleBarReserve - window.width()});
        m_shown.push_back({what + "'s name for a screen reader", window.accessibleName()});
        m_shown.push_back({what + "'s description for a screen reader", window.accessibleDescription()});
        for (QWidget* child : window.findChildren<QWidget*>())
            if (!qobject_cast<QLabel*>(child) && !qobject_cast<QPushButton*>(child))
                m_shown.push_back({what + ": a picture's name for a screen reader", child->accessibleName()});
    }

    void LookAtTheLabel(QLabel& label) {
        // A label without word wrap cuts what does not fit.
        const QSize needed = label.sizeHint();
        m_shown.push_back({"the options window's heading", label.text(),
                           std::max(needed.width() - label.width(), needed.height() - label.height())});
    }

    void LookAtTheButton(QPushButton& button) {
        const QSize needed = button.sizeHint();
        m_shown.push_back(
            {"a button", button.text(), std::max(needed.width() - button.width(), needed.height() - button.height())});
    }

    void LookAtTheBox() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        // On one line the text would be this wide (in the label's font, and in the fonts Qt falls
        // back on for letters it lacks).
        const int oneLine = QFontMetrics(label->font()).horizontalAdvance(label->text());
        const QRect screen = box->screen()->availableGeometry();
        // The box lays its text out as wide as it likes; what does not fit its label, or a box
        // larger than the screen, is cut.
        const int overflow = std::max({label->heightForWidth(label->width()) - label->height(),
                                       box->width() - screen.width(), box->height() - screen.height()});
        m_shown.push_back({"a message box", box->text(), overflow, oneLine > label->contentsRect().width()});
        for (QAbstractButton* button : box->buttons())
            m_shown.push_back({"a message box's button", button->text(), button->sizeHint().width() - button->width()});
        m_shown.push_back({"a message box's title", box->windowTitle()});
    }

    ListeningTranslator m_translator;
    ScriptedClock m_clock;
    ScriptedRandom m_random;
    std::unique_ptr<MessageBoxAnswerer> m_player = std::make_unique<MessageBoxAnswerer>();
    std::vector<Shown> m_shown;
};

class EveryLanguage : public ::testing::TestWithParam<QString> {};

// How the texts fit is measured in the fonts the Linux build draws with. The Windows build's tests
// cannot measure it: Qt's offscreen platform has no font at all on Windows (Qt 6.4 gives it an
// empty font database there), so every text would measure nothing; docs/windows.md names the gap.
#ifndef _WIN32
TEST_P(EveryLanguage, ShowsEveryTextWholeAndWrapsOnlyWhereTheEnglishDoes) {
    const Playing english({});
    const Playing theirs(GetParam());
    ASSERT_TRUE(theirs.CatalogueLoaded());
    ASSERT_EQ(theirs.Seen().size(), english.Seen().size()) << "the same windows and boxes in both languages";

    for (const Shown& shown : theirs.Seen()) {
        const QString source = theirs.SourceOf(shown.text);
        for (const Shown& original : english.Seen()) {
            if (original.where != shown.where || english.SourceOf(original.text) != source)
                continue;
            // Where the English is cut already (a long caption under a narrow frame's buttons), the
            // translation may be cut no further.
            EXPECT_LE(shown.overflow, std::max(0, original.overflow))
                << GetParam().toStdString() << ": " << shown.where << " " << Quoted(shown.text) << " is cut ("
                << shown.overflow << " pixels too long), where the English " << Quoted(original.text)
                << (original.overflow > 0 ? " is cut less" : " shows whole");
            EXPECT_TRUE(!shown.wraps || original.wraps)
                << GetParam().toStdString() << ": " << shown.where << " " << Quoted(shown.text)
                << " wraps, where the English " << Quoted(original.text) << " is one line";
        }
    }
}
#endif

TEST_P(EveryLanguage, TranslatesEveryTextAPlayerMeets) {
    const Playing theirs(GetParam());
    ASSERT_TRUE(theirs.CatalogueLoaded());
    ASSERT_FALSE(theirs.Questions().empty());
    for (const Asked& asked : theirs.Questions()) {
        // Qt asks every catalogue which way its language is written; left to right unless it says.
        if (asked.source == QLatin1String("QT_LAYOUT_DIRECTION"))
            continue;
        EXPECT_FALSE(asked.translation.isEmpty())
            << GetParam().toStdString() << ": the catalogue has no translation of " << Quoted(asked.source) << " ("
            << asked.context.toStdString() << ")";
    }
    for (const Shown& shown : theirs.Seen()) {
        // The box title is the game's name in every language (platform/message_box.h).
        if (shown.text == QLatin1String(platform::ApplicationTitle))
            continue;
        EXPECT_FALSE(theirs.SourceOf(shown.text).isEmpty())
            << GetParam().toStdString() << ": " << shown.where << " shows " << Quoted(shown.text)
            << ", which no catalogue gives: a text the code writes as it stands";
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, EveryLanguage, ::testing::ValuesIn(platform::ShippedLanguages()),
                         [](const auto& info) { return info.param.toStdString(); });

TEST(TheGamesEnglish, IsTheTextsOfTheCodeByteForByte) {
    const Playing english({});
    QStringList texts;
    for (const Shown& shown : english.Seen())
        texts << shown.text;
    texts.removeDuplicates();
    // The pictures' names and the windows' descriptions are the screen reader's, not the boxes'.
    const QStringList expected = {
        "Tarquel's Pondrigo - Options",
        "Options",
        "One player",
        "Two player",
        " The aim of this game is to park your car in the parking bay without the computer car bumping into your "
        "car.  Be careful the other driver is faster but a litle wild!  player 1 controls = up:up down:down "
        "left:left right:right",
        "OK",
        "Pondrigo",
        "Game speed = 10000",
        "Tarquel's Pondrigo",
        "Bang! You flop!",
        "Nice parking slick!",
        "player 1 controls = d:up c:down x:left v:right",
        "player 2 controls = up:up down:down left:left right:right",
    };
    for (const QString& text : expected)
        EXPECT_TRUE(texts.contains(text)) << Quoted(text) << " is not shown as it stands";
}

// The player's languages as Qt gives them (QLocale::uiLanguages()), and the catalogue the game
// speaks from.
TEST(PlayersLanguage, IsTheFirstThatIsEnglishOrShipped) {
    const QStringList shipped = {"de", "fr", "ja", "pt_BR", "ru"};
    struct Case {
        QStringList preferred;
        QString catalogue;
    };
    const Case cases[] = {
        {{"C"}, ""},
        {{"en-US", "en-Latn-US", "en"}, ""},
        {{"en-GB", "de-DE"}, ""}, // English first: the game's own, not the next language's
        {{"de-DE", "de-Latn-DE", "de"}, "de"},
        {{"de", "de-Latn-DE", "de-DE"}, "de"},
        {{"de-AT"}, "de"},
        {{"pt-BR", "pt-Latn-BR", "pt"}, "pt_BR"},
        {{"pt-PT", "pt-Latn-PT", "pt"}, ""}, // Brazil's Portuguese is not Portugal's
        {{"sr-RS", "ru-RU"}, "ru"},
        {{"ja", "ja-Jpan-JP", "ja-JP"}, "ja"},
        {{"fr_CA.UTF-8"}, "fr"},
        {{}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::CatalogueLanguage(c.preferred, shipped), c.catalogue)
            << c.preferred.join(',').toStdString();
}

// What a catalogue holds for each text of the code: a finished translation, and nothing else.
TEST(Catalogues, HaveEveryEntryFinishedAndNoneLeftOver) {
    const QDir folder(QStringLiteral(PONDRIGO_SOURCE_DIR "/translations"));
    const QStringList files = folder.entryList({QStringLiteral("pondrigo_*.ts")}, QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    QStringList languages;
    for (const QString& file : files) {
        languages << file.mid(9, file.size() - 9 - 3);
        QFile catalogue(folder.filePath(file));
        ASSERT_TRUE(catalogue.open(QIODevice::ReadOnly)) << file.toStdString();
        QXmlStreamReader xml(&catalogue);
        QString source;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("source"))
                source = xml.readElementText();
            else if (xml.name() == QLatin1String("translation")) {
                const QString type = xml.attributes().value(QLatin1String("type")).toString();
                const QString text = xml.readElementText();
                EXPECT_TRUE(type.isEmpty() && !text.isEmpty())
                    << file.toStdString() << ": " << Quoted(source) << " is "
                    << (type.isEmpty() ? std::string("empty") : type.toStdString())
                    << (type == QLatin1String("vanished") || type == QLatin1String("obsolete")
                            ? ": the code no longer has it (build update_translations)"
                            : ": translate it");
            }
        }
        EXPECT_FALSE(xml.hasError()) << file.toStdString() << ": " << xml.errorString().toStdString();
    }
    EXPECT_EQ(languages, platform::ShippedLanguages()) << "every catalogue in translations/ is built into the game";
}

// The game draws its texts in DejaVu Sans (fonts-dejavu-core), which has the Latin and Cyrillic
// letters; Japanese needs a font of its own (fonts-vlgothic, which the package recommends, or
// fonts-noto-cjk). On Windows the fonts are Windows' own (see above).
#ifndef _WIN32
TEST(Fonts, DrawEveryLetterOfEveryLanguage) {
    EXPECT_EQ(QFontInfo(QApplication::font()).family(), QLatin1String("DejaVu Sans"))
        << "the game's font is missing (Debian package fonts-dejavu-core)";
    QStringList families = {QStringLiteral("DejaVu Sans")};
    families << QFontDatabase::families(QFontDatabase::Japanese);
    for (const QString& language : platform::ShippedLanguages()) {
        const Playing theirs(language);
        for (const Shown& shown : theirs.Seen()) {
            for (const char32_t letter : shown.text.toUcs4()) {
                bool drawn = false;
                for (const QString& family : families)
                    drawn = drawn || QFontMetrics(QFont(family)).inFontUcs4(letter);
                EXPECT_TRUE(drawn) << language.toStdString() << ": no font has U+" << std::hex
                                   << static_cast<unsigned>(letter) << " of " << Quoted(shown.text)
                                   << " (Debian package fonts-vlgothic?)";
            }
        }
    }
}

#endif

} // namespace
