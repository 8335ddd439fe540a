#include "salvaimmagine.h"

#include "dialogosalva.h"
#include "gdiplusapi.h"

#include <core/modlanguage.h>
#include <core/notifiche.h>
#include <core/regolefinestre.h>

namespace SalvaImmagine {
namespace {

QString dialogoPredefinito(QWidget *owner, const QString &nome, const QString &titolo,
                           const QString &filtro, const QString &estensione)
{
    return DialogoSalva::chiedi(owner, titolo, nome, filtroQt(filtro), estensione, true);
}

Dialogo &dialogo()
{
    static Dialogo d = dialogoPredefinito;
    return d;
}

} // namespace

Formato formato(const QString &percorso)
{
    const QString fine = percorso.right(3).toLower();
    if (fine == QLatin1String("bmp"))
        return Formato::Bmp;
    if (fine == QLatin1String("jpg"))
        return Formato::Jpg;
    if (fine == QLatin1String("gif"))
        return Formato::Gif;
    return Formato::Nessuno;
}

bool salvaPerEstensione(const QImage &immagine, const QString &percorso)
{
    switch (formato(percorso)) {
    case Formato::Bmp:
        return GDIPlusAPI::salvaBmp(immagine, percorso);
    case Formato::Jpg:
        return GDIPlusAPI::salvaJpeg(immagine, percorso);
    case Formato::Gif:
        return GDIPlusAPI::salvaGif(immagine, percorso);
    case Formato::Nessuno:
        break;
    }
    return false;
}

Dialogo impostaDialogo(Dialogo d)
{
    Dialogo old = dialogo();
    dialogo() = d ? std::move(d) : Dialogo(dialogoPredefinito);
    return old;
}

bool salvaConDialogo(QWidget *owner, const QImage &immagine, const QString &nome,
                     const QString &titolo)
{
    const QString percorso = dialogo()(owner, nome, titolo,
                                       modLanguage::TestoLingua(QStringLiteral("immagine"),
                                                                QStringLiteral("filtrifiles")),
                                       QStringLiteral("jpg"));
    if (percorso.isEmpty())
        return false;
    ProgressRun run(Notifiche::progresso(), QString());
    return salvaPerEstensione(immagine, percorso);
}

QString filtroQt(const QString &filtroVb)
{
    QStringList out = RegoleFinestre::filtriDialogo(filtroVb);
    if (out.isEmpty())
        out << QStringLiteral("Immagini (*.jpg *.bmp *.gif)");
    return out.join(QStringLiteral(";;"));
}

} // namespace SalvaImmagine
