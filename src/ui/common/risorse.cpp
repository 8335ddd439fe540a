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

QString file(const char *cartella, int id)
{
    assicuraRisorse();
    const QString p = QStringLiteral(":/common/%1/%2.png").arg(QLatin1String(cartella)).arg(id);
    return QFile::exists(p) ? p : QString();
}

} // namespace

QString percorso(int id)
{
    return file("icone", id);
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

namespace Risorse {

QByteArray datiGif(int id)
{
    QFile f(file("gif", id));
    if (f.fileName().isEmpty() || !f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

QImage immagineGif(int id)
{
    const QString p = file("gif", id);
    return p.isEmpty() ? QImage() : QImage(p);
}

QImage bitmap(int id)
{
    const QString p = file("bitmap", id);
    return p.isEmpty() ? QImage() : QImage(p);
}

} // namespace Risorse
