#include "frequenzeultimociclo.h"

#include <archives/cl_archivio.h>

#include <QStringList>

namespace FrequenzeUltimoCiclo {

QString Riga::testoNumeri() const
{
    QStringList t;
    for (int n : numeri)
        t << QString::number(n);
    return t.join(QLatin1Char(' '));
}

Risultato Calcola(const cl_archivio &a, int x, const std::array<bool, 12> &ruote, bool jolly)
{
    Risultato r;
    const int nn = a.getNN();
    r.conteggi.assign(std::size_t(nn + 1), 0);
    if (a.ContaNumeriSel() == 0) {
        r.esito = Esito::NessunNumero;
        return r;
    }
    const bool lotto = a.gioco() == 0;
    int ticked = 0;
    for (int w = 1; w <= 11; ++w)
        ticked += ruote[std::size_t(w)];
    if (lotto && ticked < 1) {
        r.esito = Esito::NessunaRuota;
        return r;
    }
    auto conta = [&](int n) {
        if (n > 0 && n <= nn && a.getNumero(n))
            ++r.conteggi[std::size_t(n)];
    };
    const int posizioni = a.getNE() + (jolly ? a.getNB() : 0);
    for (int d = std::max(1, a.finric - x + 1); d <= a.finric; ++d) {
        if (lotto) {
            for (int w = 1; w <= 11; ++w)
                if (ruote[std::size_t(w)])
                    for (int p = 1; p <= 5; ++p)
                        conta(a.getEstratto(d, w, p));
        } else {
            for (int p = 1; p <= posizioni; ++p)
                conta(a.getEstratto(d, p));
        }
    }
    int cumulati = 0;
    for (int f = 11 * x; f >= 0; --f) {
        Riga riga;
        riga.frequenza = f;
        for (int n = 1; n <= nn; ++n)
            if (a.getNumero(n) && r.conteggi[std::size_t(n)] == f)
                riga.numeri.push_back(n);
        if (riga.numeri.empty())
            continue;
        riga.quanti = int(riga.numeri.size());
        cumulati += riga.quanti;
        riga.cumulati = cumulati;
        r.righe.push_back(std::move(riga));
    }
    return r;
}

QString Messaggio(Esito e)
{
    switch (e) {
    case Esito::NessunNumero:
        return QStringLiteral("Nessun numero attivo. Selezionare almeno un numero tramite i parametri di ricerca.");
    case Esito::NessunaRuota: return QStringLiteral("Selezionare almeno una ruota.");
    default: return QString();
    }
}

QString Formazione(const QString &cella)
{
    return QString(cella).replace(QLatin1Char(' '), QLatin1Char('.'));
}

} // namespace FrequenzeUltimoCiclo
