// Resource pictures from common.qrc, keyed by id.
#include "risorse.h"

#include <QFile>

static void initCommonResources()
{
    Q_INIT_RESOURCE(common);
}

namespace Risorse {

namespace {

void assicuraRisorse()
{
    static const bool pronto = [] {
        initCommonResources();
        return true;
    }();
    Q_UNUSED(pronto);
}

} // namespace

QString percorso(int id)
{
    assicuraRisorse();
    const QString p = QStringLiteral(":/common/icone/%1.png").arg(id);
    return QFile::exists(p) ? p : QString();
}

QIcon icona(int id)
{
    const QString p = percorso(id);
    return p.isEmpty() ? QIcon() : QIcon(p);
}

QPixmap immagine(int id)
{
    const QString p = percorso(id);
    return p.isEmpty() ? QPixmap() : QPixmap(p);
}

QIcon iconaGioco(int gioco, bool grande)
{
    return icona((grande ? 3500 : 2500) + gioco);
}

} // namespace Risorse
