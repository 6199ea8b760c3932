#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

namespace platform {

// Where the game's catalogues are built in (one per language, "pondrigo_de.qm").
inline constexpr const char* CatalogueFolder = ":/i18n";

// The languages the game carries a catalogue for ("de", "pt_BR"), read from the catalogues
// built in.
QStringList ShippedLanguages();

// The catalogue to speak in, for a player whose languages are `uiLanguages` in the order the
// player prefers them (as QLocale::uiLanguages() gives them: "de-DE", "pt-BR", "C"): the first
// language that is English, the C locale or shipped decides. An empty answer is the game's own
// English, which needs no catalogue.
QString CatalogueLanguage(const QStringList& uiLanguages, const QStringList& shipped);

// Installs the catalogue of the player's language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as Qt
// reads them) for every text the windows make from now on; returns its language, or an empty
// string when the game speaks its own English.
QString SpeakThePlayersLanguage(QCoreApplication& application);

} // namespace platform
