#include "resocontolotto.h"

#include <core/nomi.h>
#include <core/stringtable.h>
#include <core/modlanguage.h>
#include <core/testi.h>

namespace ResocontoLotto {

using SimulazioneLotto::ResocontoGiocata;

QString decimali(double x, int cifre) { return QString::number(x, 'f', cifre).replace(QLatin1Char('.'), QLatin1Char(',')); }

int esaminati(const SimulazioneLotto::Stato &s)
{
    int k = 0;
    for (int i = 1; i <= s.nResoconti(); ++i)
        k += s.resoconto(i).casiEsaminati > 0 ? 1 : 0;
    return k;
}

ResocontoGiocata somma(const SimulazioneLotto::Stato &s, int g)
{
    if (g >= 1)
        return s.resoconto(g);
    ResocontoGiocata t;
    for (int i = 1; i <= s.nResoconti(); ++i) {
        const ResocontoGiocata &r = s.resoconto(i);
        if (r.casiEsaminati <= 0)
            continue;
        t.casiEsaminati += r.casiEsaminati;
        t.casiChiusi += r.casiChiusi;
        t.casiNegativi += r.casiNegativi;
        t.estrazioniGiocate += r.estrazioniGiocate;
        t.pronosticiGenerati += r.pronosticiGenerati;
        t.pronosticiVincenti += r.pronosticiVincenti;
        for (std::size_t w = 0; w < 13; ++w) {
            t.scontriniGiocati[w] += r.scontriniGiocati[w];
            t.scontriniVincenti[w] += r.scontriniVincenti[w];
        }
        for (std::size_t k = 1; k <= 10; ++k) {
            t.spesa[k] += r.spesa[k];
            t.vincita[k] += r.vincita[k];
            t.combinazioniVincenti[k] += r.combinazioniVincenti[k];
        }
        for (std::size_t c = 1; c < t.vinciteAlColpo.size(); ++c)
            t.vinciteAlColpo[c] += r.vinciteAlColpo[c];
    }
    return t;
}

namespace {

void rigaResoconto(GridSnapshot &g, const QStringList &celle, std::uint32_t sfondo = 0)
{
    const int r = g.rows();
    g.setRows(r + 1);
    for (int c = 0; c < celle.size(); ++c)
        g.setText(r, c, celle[c]);
    if (sfondo)
        for (int c = 0; c < g.cols(); ++c)
            g.setBackColor(r, c, sfondo);
}

GridSnapshot grigliaConTestata(const QStringList &testata)
{
    GridSnapshot g(0, int(testata.size()));
    rigaResoconto(g, testata);
    return g;
}

QString quota(std::int32_t v, std::int32_t su)
{
    return QString::number(v) + QStringLiteral(" ( ") + decimali(su > 0 ? 100.0 * v / su : 0, 2) + QStringLiteral(" % )");
}

GridSnapshot generali(const ResocontoGiocata &r)
{
    GridSnapshot g(0, 2);
    auto riga = [&](const QString &a, const QString &b) { rigaResoconto(g, {a, b}); };
    riga(QStringLiteral("Casi esaminati:"), QString::number(r.casiEsaminati));
    riga(QStringLiteral("in corso:"), QString::number(r.casiEsaminati - r.casiChiusi));
    riga(QStringLiteral("casi finali:"), QString::number(r.casiChiusi));
    riga(QStringLiteral("positivi:"), QString::number(r.casiChiusi - r.casiNegativi));
    riga(QStringLiteral("negativi:"), QString::number(r.casiNegativi));
    riga(QStringLiteral("Pronostici generati:"), QString::number(r.pronosticiGenerati));
    if (r.pronosticiGenerati > 0)
        riga(QStringLiteral("Pronostici vincenti:"),
             QString::number(r.pronosticiVincenti) + QStringLiteral("  (") +
                 decimali(100.0 * r.pronosticiVincenti / r.pronosticiGenerati, 1) + QStringLiteral(" %)"));
    riga(QStringLiteral("Estrazioni di gioco:"), QString::number(r.estrazioniGiocate));
    if (r.scontriniGiocati[0] < 1) {
        riga(QStringLiteral("Nessuno scontrino giocato."), QString());
    } else {
        riga(QStringLiteral("Tentativi (scontrini giocati):"), QString::number(r.scontriniGiocati[0]));
        riga(QStringLiteral("Vincite (scontrini vincenti):"),
             QString::number(r.scontriniVincenti[0]) + QStringLiteral("  (") +
                 decimali(100.0 * r.scontriniVincenti[0] / r.scontriniGiocati[0], 2) + QStringLiteral(" %)"));
    }
    return g;
}

GridSnapshot ruote(const ResocontoGiocata &r)
{
    if (r.scontriniGiocati[0] < 1)
        return GridSnapshot();
    GridSnapshot g = grigliaConTestata({QStringLiteral("Ruota"), QStringLiteral("Vincenti"), QStringLiteral("Giocati")});
    for (std::size_t w = 1; w <= 12; ++w)
        if (r.scontriniGiocati[w] > 0)
            rigaResoconto(g, {Principale::NomeRuota(w == 11 ? 0 : w == 12 ? 11 : static_cast<int>(w)),
                              quota(r.scontriniVincenti[w], r.scontriniGiocati[w]), QString::number(r.scontriniGiocati[w])});
    rigaResoconto(g, {StringTable::testo(9110).value_or(QStringLiteral("Totale")), quota(r.scontriniVincenti[0], r.scontriniGiocati[0]),
                      QString::number(r.scontriniGiocati[0])},
                  0xDEDEDE);
    return g;
}

GridSnapshot economico(const ResocontoGiocata &r)
{
    GridSnapshot g = grigliaConTestata({QStringLiteral("Sorte"), StringTable::testo(9106).value_or(QString()), QStringLiteral("Real."),
                                        StringTable::testo(9105).value_or(QString()), QStringLiteral("-8%"),
                                        QStringLiteral("Guadagno [€]")});
    Vb::Currency spesa = 0, vincita = 0;
    for (std::size_t k = 1; k <= 10; ++k) {
        const QString nome = k <= 5 ? Principale::NomeSorte(int(k)).value_or(QString())
                                    : Principale::NomeSorte(6).value_or(QString()) + QString::number(k - 5);
        const Vb::Currency netto = Vb::toCurrency(Vb::fromCurrency(r.vincita[k]) * 0.92);
        rigaResoconto(g, {nome, Principale::FormatoValuta(r.spesa[k]), QString::number(r.combinazioniVincenti[k]),
                          Principale::FormatoValuta(r.vincita[k]), Principale::FormatoValuta(netto),
                          Principale::FormatoValuta(netto - r.spesa[k])},
                      k >= 6 ? 0xDEF4DE : 0);
        spesa += r.spesa[k];
        vincita += r.vincita[k];
    }
    const Vb::Currency netto = Vb::toCurrency(Vb::fromCurrency(vincita) * 0.92);
    rigaResoconto(g, {QStringLiteral("Totale:"), Principale::FormatoValuta(spesa), QString(), Principale::FormatoValuta(vincita),
                      Principale::FormatoValuta(netto), Principale::FormatoValuta(netto - spesa)});
    return g;
}

// The successes grid; the last row of the general grid (mean colpo of the wins).
GridSnapshot successi(const ResocontoGiocata &r, int g, GridSnapshot &generali)
{
    GridSnapshot t = grigliaConTestata({QStringLiteral("Giocata"), QStringLiteral("Successi"),
                                        modLanguage::TestoLingua(QStringLiteral("colpoU1"), QStringLiteral("singlewords")),
                                        QStringLiteral("Perc."), QStringLiteral("Entro")});
    const double d = r.scontriniVincenti[0];
    long long n = 0, s = 0;
    for (int c = 1; c <= SimulazioneLotto::kMassimoColpi; ++c) {
        const int v = r.vinciteAlColpo[std::size_t(c)];
        n += v;
        s += static_cast<long long>(c) * v;
        if (v > 0 && d > 0)
            rigaResoconto(t, {g == 0 ? QStringLiteral("Tutte") : QString::number(g), QString::number(v), QString::number(c),
                              decimali(100.0 * v / d, 1) + QStringLiteral(" %"), decimali(100.0 * n / d, 1) + QStringLiteral(" %")});
    }
    rigaResoconto(generali, n < 1 ? QStringList{QStringLiteral("<Nessuna vincita>")}
                                  : QStringList{QStringLiteral("Attesa media:"), decimali(double(s) / double(n), 2)});
    return t;
}

} // namespace

Resoconto crea(const SimulazioneLotto::Stato &s, int g)
{
    const ResocontoGiocata r = somma(s, g);
    Resoconto x;
    x.titolo = g != 0 ? QStringLiteral("Resoconto della giocata %1").arg(g) : QStringLiteral("Resoconto totale giocate");
    x.schede = {QStringLiteral("Risultati generali"), QStringLiteral("Dettaglio Ruote (Pronostici)"),
                QStringLiteral("Resoconto economico"), QStringLiteral("Dettaglio Successi")};
    x.griglie[0] = generali(r);
    x.griglie[1] = ruote(r);
    x.griglie[2] = economico(r);
    x.griglie[3] = successi(r, g, x.griglie[0]);
    for (int i = 1; i <= 3; ++i)
        x.griglie[std::size_t(i)].setFixedRows(1);
    for (std::size_t i = 0; i < 4; ++i)
        x.griglie[i].setTag(x.titolo + QStringLiteral("\r\n") + x.schede[qsizetype(i)]);
    const int k = esaminati(s);
    x.intestazione = g != 0 ? QStringLiteral("       Resoconto giocata: %1").arg(g)
                            : QStringLiteral("  Resoconto complessivo di %1 giocat%2").arg(k).arg(k > 1 ? QStringLiteral("e") : QStringLiteral("a"));
    return x;
}

} // namespace ResocontoLotto
