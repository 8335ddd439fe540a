#include "formazione.h"

#include "avvisi.h"
#include "modlanguage.h"

namespace Principale {

ErroreFormazione AnalizzaFormazione(QString &testo, int massimo, QList<std::int16_t> &numeri,
                                    int piuAlto, bool richiesta)
{
    numeri = QList<std::int16_t>(std::max(massimo, 0) + 1, 0);
    testo.replace(QLatin1Char('-'), QLatin1Char('.'));
    for (QChar c : testo) {
        if (c != QLatin1Char('.') && !(c >= QLatin1Char('0') && c <= QLatin1Char('9')))
            return ErroreFormazione::CarattereNonValido;
    }
    const QStringList pezzi = testo.isEmpty() ? QStringList() : testo.split(QLatin1Char('.'));
    const int k = int(pezzi.size());
    if (richiesta && k == 0)
        return ErroreFormazione::FormazioneNonIndicata;
    if (k > massimo)
        return ErroreFormazione::MassimoNumeri;
    QList<std::int16_t> lavoro(massimo + 1, 0);
    lavoro[0] = std::int16_t(k);
    for (int i = 0; i < k; ++i) {
        // Digits only: a long piece is a large value, never a wrapped one.
        const QString p = pezzi[i];
        int v = 0;
        for (QChar c : p)
            v = std::min(v * 10 + c.digitValue(), 100000);
        if (v == 0)
            return ErroreFormazione::ErroreNumeri;
        if (v < 91)
            lavoro[i + 1] = std::int16_t(v);
    }
    for (int i = 1; i <= k; ++i) {
        for (int j = i + 1; j <= k; ++j) {
            if (lavoro[i] != 0 && lavoro[i] == lavoro[j])
                return ErroreFormazione::NumeriRipetuti;
        }
    }
    for (int i = 1; i <= k; ++i) {
        if (lavoro[i] < 1 || lavoro[i] > piuAlto)
            return ErroreFormazione::NumeriMaggioriDi;
    }
    numeri = lavoro;
    return ErroreFormazione::Nessuno;
}

QString MessaggioFormazione(ErroreFormazione errore, int massimo, int piuAlto)
{
    const auto testo = [](const char *chiave) {
        return modLanguage::TestoLingua(QString::fromLatin1(chiave), QStringLiteral("dialog"));
    };
    switch (errore) {
    case ErroreFormazione::CarattereNonValido: return testo("caratterenonvalido");
    case ErroreFormazione::FormazioneNonIndicata: return testo("formazionenonind");
    case ErroreFormazione::MassimoNumeri:
        return testo("massimonumeri").replace(QLatin1String("%1"), QString::number(massimo));
    case ErroreFormazione::ErroreNumeri: return testo("errorenumeri");
    case ErroreFormazione::NumeriRipetuti: return testo("numeriripetuti");
    case ErroreFormazione::NumeriMaggioriDi:
        return testo("numerimaggioridi").replace(QLatin1String("%1"), QString::number(piuAlto));
    case ErroreFormazione::Nessuno: break;
    }
    return {};
}

bool LeggiFormazione(QString &testo, int massimo, QList<std::int16_t> &numeri, int piuAlto,
                     bool richiesta, bool silenzioso)
{
    const ErroreFormazione e = AnalizzaFormazione(testo, massimo, numeri, piuAlto, richiesta);
    if (e == ErroreFormazione::Nessuno)
        return true;
    if (!silenzioso) {
        Avvisi::mostra(modLanguage::TestoLingua(QStringLiteral("erroredigitazione"), QStringLiteral("dialog")),
                       MessaggioFormazione(e, massimo, piuAlto), Avvisi::Icona::Avvertenza);
    }
    return false;
}

} // namespace Principale
