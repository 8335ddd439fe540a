// Qt's own texts (standard buttons, file and print dialogs, the print preview) in the
// program's language: the system's language when Qt has a translation for it, else Italian.
#pragma once

#include <QLocale>
#include <QString>

namespace TraduzioniQt {

// The folder of Qt's translations.
[[nodiscard]] QString cartella();

// The locale whose "qtbase" translation the program loads for a system locale: the system's
// own when that folder holds one for its language, else Italian.
[[nodiscard]] QLocale linguaPer(const QLocale &sistema, const QString &cartella);

// Loads and installs the translation for the system locale, replacing one installed before;
// false when none could be loaded (Qt's texts stay English).
bool installa(const QLocale &sistema = QLocale::system());

} // namespace TraduzioniQt
