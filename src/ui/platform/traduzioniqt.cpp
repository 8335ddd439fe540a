// Qt's own texts in the program's language.
#include "traduzioniqt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace TraduzioniQt {
namespace {

const QString kCatalogo = QStringLiteral("qtbase");
const QString kSeparatore = QStringLiteral("_");

std::unique_ptr<QTranslator> &installato()
{
    static std::unique_ptr<QTranslator> t;
    return t;
}

} // namespace

QString cartella() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

QLocale linguaPer(const QLocale &sistema, const QString &cartella)
{
    if (sistema.language() != QLocale::C) {
        QTranslator prova;
        if (prova.load(sistema, kCatalogo, kSeparatore, cartella))
            return sistema;
    }
    return QLocale(QLocale::Italian, QLocale::Italy);
}

bool installa(const QLocale &sistema)
{
    std::unique_ptr<QTranslator> &t = installato();
    if (t)
        QCoreApplication::removeTranslator(t.get());
    t = std::make_unique<QTranslator>();
    const QString dove = cartella();
    if (!t->load(linguaPer(sistema, dove), kCatalogo, kSeparatore, dove)) {
        t.reset();
        return false;
    }
    return QCoreApplication::installTranslator(t.get());
}

} // namespace TraduzioniQt
