#include "sfondologica.h"

#include <platform/vbnumerics.h>

namespace SfondoLogica {

QString percorsoDaImpostazione(const QString &valore, const QString &cartellaProgramma)
{
    const QString prefisso = QLatin1String(kPrefissoProgramma);
    if (!valore.startsWith(prefisso, Qt::CaseSensitive))
        return valore;
    QString resto = valore.mid(prefisso.size());
    resto.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QString cartella = cartellaProgramma;
    while (cartella.endsWith(QLatin1Char('/')) && cartella.size() > 1)
        cartella.chop(1);
    if (!resto.isEmpty() && !resto.startsWith(QLatin1Char('/')))
        resto.prepend(QLatin1Char('/'));
    return cartella + resto;
}

QString impostazioneDaPercorso(const QString &percorso, const QString &cartellaProgramma)
{
    QString cartella = cartellaProgramma;
    while (cartella.endsWith(QLatin1Char('/')) && cartella.size() > 1)
        cartella.chop(1);
    // Only a path that begins with the folder, at a folder boundary, is inside it.
    if (cartella.isEmpty() || !percorso.startsWith(cartella)
        || (percorso.size() > cartella.size() && percorso[cartella.size()] != QLatin1Char('/')))
        return percorso;
    return QLatin1String(kPrefissoProgramma) + percorso.mid(cartella.size());
}

Disposizione disponi(const QSize &immagine, const QSize &tela, const QSize &schermo)
{
    Disposizione d;
    if (immagine.width() <= 0 || immagine.height() <= 0)
        return d;
    if (immagine.width() * 3 < schermo.width()) {
        d.affiancata = true;
        const int colonne = int(Vb::roundHalfEven(double(tela.width()) / immagine.width()));
        const int righe = int(Vb::roundHalfEven(double(tela.height()) / immagine.height()));
        for (int i = 0; i <= colonne; ++i)
            for (int j = 0; j <= righe; ++j)
                d.posizioni.append(QPoint(i * immagine.width(), j * immagine.height()));
    } else {
        d.dimensione = schermo;
    }
    return d;
}

} // namespace SfondoLogica
