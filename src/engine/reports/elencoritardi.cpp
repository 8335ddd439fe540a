#include "reports/elencoritardi.h"

#include "archives/cl_archivio.h"
#include "core/nomi.h"
#include "platform/vbnumerics.h"

#include <algorithm>

namespace ElencoRitardi {

Tabella tabellaRitardi(const cl_archivio &lotto, int estrazione)
{
    Tabella t{};
    for (int w = 0; w <= 11; ++w)
        for (int n = 1; n <= 90; ++n)
            t[std::size_t(w)][std::size_t(n)] = lotto.getRitardoNumero(n, w, estrazione, false);
    return t;
}

QList<int> ruoteColonne(bool escludiNazionale)
{
    QList<int> r;
    for (int w = 1; w <= (escludiNazionale ? 10 : 11); ++w)
        r << w;
    r << 0;
    return r;
}

std::array<Voce, 90> classifica(const Tabella &t, int ruota)
{
    std::array<Voce, 90> v;
    for (int n = 1; n <= 90; ++n)
        v[std::size_t(n - 1)] = Voce{n, t[std::size_t(ruota)][std::size_t(n)]};
    std::stable_sort(v.begin(), v.end(), [](const Voce &a, const Voce &b) { return a.ritardo > b.ritardo; });
    return v;
}

std::array<Voce, kRighePagina> pagina(const Tabella &t, int ruota, bool secondaPagina)
{
    const std::array<Voce, 90> c = classifica(t, ruota);
    std::array<Voce, kRighePagina> p;
    std::copy_n(c.begin() + (secondaPagina ? kRighePagina : 0), kRighePagina, p.begin());
    return p;
}

QString testoNumero(const Voce &v)
{
    return QStringLiteral("%1  ").arg(v.numero, 2, 10, QLatin1Char('0'));
}

QString testoRitardo(const Voce &v) { return QString::number(v.ritardo); }

Geometria geometria(double W, double H, bool escludiNazionale)
{
    Geometria g;
    g.colonne = 12 - (escludiNazionale ? 1 : 0);
    g.larghezzaColonna = (W - 6) / g.colonne;
    g.altezzaRiga = (H - 20 - 16) / 46;
    g.yNota = g.righe * g.altezzaRiga + g.cima;
    return g;
}

QString titolo() { return QStringLiteral("NUMERI ORDINATI PER RITARDO"); }

QString sottotitolo(const cl_archivio &lotto, int estrazione)
{
    return QStringLiteral("Ritardi attuali dei numeri ordinati in modo decrescente all'estrazione del ") +
           Vb::toDate(lotto.getData(estrazione)).toString(QStringLiteral("dd.MM.yyyy"));
}

QString intestazione(int ruota)
{
    return Principale::NomeRuota(ruota) + (ruota == 0 ? QStringLiteral("*") : QString());
}

QString nota()
{
    return QStringLiteral("*La ruota 'Tutte' comprende le 10 ruote tradizionali, esclusa la Ruota Nazionale");
}

} // namespace ElencoRitardi
