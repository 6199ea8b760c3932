#include "accessibility.h"

#include "form.h"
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
    if (auto* form = dynamic_cast<Form*>(object))
        return new QAccessibleWidget(form, QAccessible::Window);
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

} // namespace platform
