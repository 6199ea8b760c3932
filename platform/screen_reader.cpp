#include "screen_reader.h"

#include "form_window.h"
#include "twips.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace platform {

namespace {

QAccessibleInterface* GameInterface(const QString&, QObject* object) {
    // Asked for every object a screen reader reaches, under each of its class names in turn; the
    // game's classes carry no meta-object of their own, so they are told apart by their type.
    if (auto* picture = dynamic_cast<PictureStandIn*>(object))
        return new QAccessibleWidget(picture, QAccessible::Graphic);
    if (auto* window = dynamic_cast<FormWindow*>(object))
        return new QAccessibleWidget(window, QAccessible::Window);
    return nullptr;
}

} // namespace

void DescribeTheGamesWindows() {
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(GameInterface);
        installed = true;
    }
}

PictureStandIn::PictureStandIn(QWidget* window, const PictureControl& picture) : QWidget(window), m_picture(picture) {
    setAccessibleName(picture.name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    show();
}

void PictureStandIn::Follow(QPoint origin) {
    const QRect place = TwipsToPixels(m_picture.left, m_picture.top, m_picture.width, m_picture.height);
    setGeometry(place.translated(origin));
}

void PictureStandIns::Create(QWidget& window, const std::vector<const PictureControl*>& pictures) {
    for (const PictureControl* picture : pictures)
        if (picture)
            m_standIns.push_back(new PictureStandIn(&window, *picture));
}

void PictureStandIns::Follow(QPoint origin) {
    for (PictureStandIn* standIn : m_standIns)
        standIn->Follow(origin);
}

void PictureStandIns::Destroy() {
    for (PictureStandIn* standIn : m_standIns)
        delete standIn;
    m_standIns.clear();
}

} // namespace platform
