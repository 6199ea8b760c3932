#include "translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QTranslator>

namespace platform {

QStringList ShippedLanguages() {
    QStringList languages;
    const QStringList catalogues =
        QDir(QString::fromLatin1(CatalogueFolder)).entryList({QStringLiteral("pondrigo_*.qm")}, QDir::Files);
    for (const QString& catalogue : catalogues)
        languages << catalogue.mid(9, catalogue.size() - 9 - 3);
    return languages;
}

QString CatalogueLanguage(const QStringList& uiLanguages, const QStringList& shipped) {
    for (const QString& preferred : uiLanguages) {
        // "de-DE", "de_DE.UTF-8", "sr-Latn-RS": the language, then the country or script.
        QString name = preferred.section(u'.', 0, 0).section(u'@', 0, 0);
        name.replace(u'-', u'_');
        const QString language = name.section(u'_', 0, 0);
        // The texts are written in English: an English-speaking player, or one who asked for
        // no locale at all, reads them as they stand, whatever language comes next in the list.
        if (name == QLatin1String("C") || name == QLatin1String("POSIX") || language == QLatin1String("en"))
            return {};
        // The exact one first ("pt_BR"), then the language alone ("de" for "de_AT").
        for (const QString& candidate : {name, language})
            if (shipped.contains(candidate))
                return candidate;
    }
    return {};
}

QString SpeakThePlayersLanguage(QCoreApplication& application) {
    const QString language = CatalogueLanguage(QLocale::system().uiLanguages(), ShippedLanguages());
    if (language.isEmpty())
        return {};
    // Lives as long as the application: every window made later takes its texts from it.
    auto* translator = new QTranslator(&application);
    if (!translator->load(QStringLiteral("pondrigo_") + language, QString::fromLatin1(CatalogueFolder))) {
        delete translator;
        return {};
    }
    QCoreApplication::installTranslator(translator);
    return language;
}

} // namespace platform
