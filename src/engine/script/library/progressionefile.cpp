#include "progressionefile.h"

#include <platform/vociscritte.h>

namespace ProgressioneFile {

Vb::Currency posta(const QString &testo)
{
    const QString t = testo.trimmed();
    qsizetype i = 0;
    const bool negativo = i < t.size() && t[i] == QLatin1Char('-');
    if (negativo || (i < t.size() && t[i] == QLatin1Char('+')))
        ++i;
    QString numero;
    bool cifre = false, virgola = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            numero += c;
            cifre = true;
        } else if ((c == QLatin1Char(',') || c == QLatin1Char('.')) && !virgola) {
            numero += QLatin1Char('.');
            virgola = true;
        } else {
            break;
        }
    }
    if (!cifre)
        return 0;
    const double x = numero.toDouble();
    return Vb::toCurrency(negativo ? -x : x);
}

std::optional<std::vector<Vb::Currency>> leggiPoste(QByteArrayView contenuto, int massimo)
{
    const std::optional<std::vector<VociScritte::Voce>> voci = VociScritte::leggi(contenuto);
    if (!voci || voci->size() < 16)
        return std::nullopt;
    const std::optional<long long> d = VociScritte::intero((*voci)[13]);
    if (!d || *d < 1 || *d > massimo || qsizetype(voci->size()) != 16 + *d)
        return std::nullopt;
    std::vector<Vb::Currency> poste;
    for (long long i = 0; i < *d; ++i)
        poste.push_back(posta((*voci)[std::size_t(16 + i)].testo));
    return poste;
}

} // namespace ProgressioneFile
