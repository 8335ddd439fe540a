#include "guidequillex.h"

#include <core/stringtable.h>
#include <script/editor/parolequillex.h>

#include <QDir>
#include <QFileInfo>

namespace GuideQuillex {

namespace {
// The help pages of the library names follow their 1-based index from this string id.
constexpr int primaPaginaFunzione = 10000;
} // namespace

QString paginaFunzione(const QString &testo)
{
    const int i = ParoleQuillex::IndiceFunzione(testo);
    if (i <= 0)
        return QString();
    return StringTable::testo(primaPaginaFunzione + i).value_or(QString());
}

QString fileGuidaVbs(const QString &cartella)
{
    const QString percorso = QDir(cartella).filePath(QStringLiteral("VBSDoc/Vbscrip5.chm"));
    return QFileInfo(percorso).isFile() ? percorso : QString();
}

} // namespace GuideQuillex
