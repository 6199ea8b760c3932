// The floors the game's figures are measured against: the least a Qt 6 Widgets program does to
// show what the game shows.
//   floor_window bare     one window of the game's size, nothing in it
//   floor_window start    one fixed window of the game's size with the game's icon, an 18 pt
//                         bold label and two labelled buttons, all created before it is shown
//   floor_window memory   three such windows (the first with the label and buttons), then one
//                         message box, left open for the benchmark to answer
#include <QApplication>
#include <QImageReader>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstring>
#include <memory>
#include <vector>

namespace {

QPixmap ReadPng(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

std::unique_ptr<QWidget> NewWindow() {
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(QStringLiteral("Floor"));
    window->setFixedSize(312, 213);
    return window;
}

// The text the game's options window shows, in the font the game asks for.
void AddLabelAndButtons(QWidget& window) {
    auto* label = new QLabel(QStringLiteral("Options"), &window);
    label->setGeometry(24, 8, 265, 41);
    QFont font(QStringLiteral("MS Sans Serif"), 18, QFont::Bold);
    font.setStyleHint(QFont::SansSerif);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    (new QPushButton(QStringLiteral("One player"), &window))->setGeometry(24, 136, 113, 65);
    (new QPushButton(QStringLiteral("Two player"), &window))->setGeometry(176, 136, 113, 65);
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const char* mode = argc > 1 ? argv[1] : "bare";
    std::vector<std::unique_ptr<QWidget>> windows;
    if (std::strcmp(mode, "bare") == 0) {
        windows.push_back(NewWindow());
    } else {
        QIcon icon;
        icon.addPixmap(ReadPng(QStringLiteral(":/pictures/icon-32.png")));
        icon.addPixmap(ReadPng(QStringLiteral(":/pictures/icon-16.png")));
        QApplication::setWindowIcon(icon);
        windows.push_back(NewWindow());
        AddLabelAndButtons(*windows.back());
        if (std::strcmp(mode, "memory") == 0) {
            windows.push_back(NewWindow());
            windows.push_back(NewWindow());
        }
    }
    for (const auto& window : windows)
        window->show();

    std::unique_ptr<QMessageBox> box;
    QTimer boxOnceShown;
    if (std::strcmp(mode, "memory") == 0) {
        // A box like the game's: its title, no icon, one OK button. It belongs to the window
        // shown last, which a desktop stacks it over: mutter 48 put the other windows, shown
        // after the box of the first, over that box.
        box = std::make_unique<QMessageBox>(QMessageBox::NoIcon, QStringLiteral("Pondrigo"), QStringLiteral("Floor"),
                                            QMessageBox::NoButton, windows.back().get());
        box->setWindowModality(Qt::ApplicationModal);
        box->setDefaultButton(box->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole));
        // Shown once the desktop shows its windows, as the game's boxes come after a click on a
        // window on screen. Shown with them, on a quiet machine mutter 43 put the three windows
        // and the box at one place, the first window over the box, where the click that turns
        // to the box met the window instead: the box was never answered.
        boxOnceShown.setInterval(10);
        QObject::connect(&boxOnceShown, &QTimer::timeout, [&] {
            for (const auto& window : windows)
                if (!window->windowHandle() || !window->windowHandle()->isExposed())
                    return;
            boxOnceShown.stop();
            box->show();
        });
        boxOnceShown.start();
    }
    return application.exec();
}
