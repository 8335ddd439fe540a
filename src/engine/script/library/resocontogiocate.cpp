#include "resocontogiocate.h"

#include <core/modlanguage.h>

namespace ResocontoGiocate {

QString decimali(double x, int cifre) { return QString::number(x, 'f', cifre).replace(QLatin1Char('.'), QLatin1Char(',')); }

void riga(GridSnapshot &g, const QStringList &celle, std::uint32_t sfondo)
{
    const int r = g.rows();
    g.setRows(r + 1);
    for (int c = 0; c < celle.size(); ++c)
        g.setText(r, c, celle[c]);
    if (sfondo)
        for (int c = 0; c < g.cols(); ++c)
            g.setBackColor(r, c, sfondo);
}

GridSnapshot conTestata(const QStringList &testata)
{
    GridSnapshot g(0, int(testata.size()));
    riga(g, testata);
    return g;
}

GridSnapshot generali(int esaminati, int chiusi, int negativi)
{
    GridSnapshot g(0, 2);
    riga(g, {QStringLiteral("Casi esaminati:"), QString::number(esaminati)});
    riga(g, {QStringLiteral("in corso:"), QString::number(esaminati - chiusi)});
    riga(g, {QStringLiteral("casi finali:"), QString::number(chiusi)});
    riga(g, {QStringLiteral("positivi:"), QString::number(chiusi - negativi)});
    riga(g, {QStringLiteral("negativi:"), QString::number(negativi)});
    return g;
}

GridSnapshot successi(const std::array<std::int32_t, 257> &vinciteAlColpo, double divisore, int g, GridSnapshot &generali)
{
    GridSnapshot t = conTestata({QStringLiteral("Giocata"), QStringLiteral("Successi"),
                                 modLanguage::TestoLingua("colpoU1", "singlewords"), QStringLiteral("Perc."),
                                 QStringLiteral("Entro")});
    long long n = 0, s = 0;
    for (int c = 1; c <= 255; ++c) {
        const int v = vinciteAlColpo[std::size_t(c)];
        n += v;
        s += static_cast<long long>(c) * v;
        if (v > 0 && divisore > 0)
            riga(t, {g == 0 ? QStringLiteral("Tutte") : QString::number(g), QString::number(v), QString::number(c),
                     decimali(100.0 * v / divisore, 1) + QStringLiteral(" %"),
                     decimali(100.0 * double(n) / divisore, 1) + QStringLiteral(" %")});
    }
    riga(generali, n < 1 ? QStringList{QStringLiteral("<Nessuna vincita>")}
                         : QStringList{QStringLiteral("Attesa media:"), decimali(double(s) / double(n), 2)});
    return t;
}

QString intestazione(int g, int k)
{
    return g != 0 ? QStringLiteral("       Resoconto giocata: %1").arg(g)
                  : QStringLiteral("  Resoconto complessivo di %1 giocat%2").arg(k).arg(k > 1 ? QStringLiteral("e") : QStringLiteral("a"));
}

QString titolo(int g)
{
    return g != 0 ? QStringLiteral("Resoconto della giocata %1").arg(g) : QStringLiteral("Resoconto totale giocate");
}

void completa(Resoconto &r)
{
    for (std::size_t i = 0; i < r.griglie.size(); ++i) {
        if (i > 0)
            r.griglie[i].setFixedRows(1);
        r.griglie[i].setTag(r.titolo + QStringLiteral("\r\n") + r.schede.value(qsizetype(i)));
    }
}

} // namespace ResocontoGiocate
