#include "resocontolotto.h"

#include <core/nomi.h>
#include <core/stringtable.h>
#include <core/testi.h>

namespace ResocontoLotto {

using SimulazioneLotto::ResocontoGiocata;

int esaminati(const SimulazioneLotto::Stato &s) { return ResocontoGiocate::esaminati(s); }

ResocontoGiocata somma(const SimulazioneLotto::Stato &s, int g)
{
    return ResocontoGiocate::somma(s, g, [](ResocontoGiocata &t, const ResocontoGiocata &r) {
        t.pronosticiGenerati += r.pronosticiGenerati;
        t.pronosticiVincenti += r.pronosticiVincenti;
        for (std::size_t w = 0; w < t.scontriniGiocati.size(); ++w) {
            t.scontriniGiocati[w] += r.scontriniGiocati[w];
            t.scontriniVincenti[w] += r.scontriniVincenti[w];
        }
    });
}

namespace {

using ResocontoGiocate::decimali;
using ResocontoGiocate::riga;

QString quota(std::int32_t v, std::int32_t su)
{
    return QString::number(v) + QStringLiteral(" ( ") + decimali(su > 0 ? 100.0 * v / su : 0, 2) + QStringLiteral(" % )");
}

GridSnapshot generaliLotto(const ResocontoGiocata &r)
{
    GridSnapshot g = ResocontoGiocate::generali(r.casiEsaminati, r.casiChiusi, r.casiNegativi);
    riga(g, {QStringLiteral("Pronostici generati:"), QString::number(r.pronosticiGenerati)});
    if (r.pronosticiGenerati > 0)
        riga(g, {QStringLiteral("Pronostici vincenti:"),
                 QString::number(r.pronosticiVincenti) + QStringLiteral("  (") +
                     decimali(100.0 * r.pronosticiVincenti / r.pronosticiGenerati, 1) + QStringLiteral(" %)")});
    riga(g, {QStringLiteral("Estrazioni di gioco:"), QString::number(r.estrazioniGiocate)});
    if (r.scontriniGiocati[0] < 1) {
        riga(g, {QStringLiteral("Nessuno scontrino giocato."), QString()});
    } else {
        riga(g, {QStringLiteral("Tentativi (scontrini giocati):"), QString::number(r.scontriniGiocati[0])});
        riga(g, {QStringLiteral("Vincite (scontrini vincenti):"),
                 QString::number(r.scontriniVincenti[0]) + QStringLiteral("  (") +
                     decimali(100.0 * r.scontriniVincenti[0] / r.scontriniGiocati[0], 2) + QStringLiteral(" %)")});
    }
    return g;
}

GridSnapshot ruote(const ResocontoGiocata &r)
{
    if (r.scontriniGiocati[0] < 1)
        return GridSnapshot();
    GridSnapshot g = ResocontoGiocate::conTestata({QStringLiteral("Ruota"), QStringLiteral("Vincenti"), QStringLiteral("Giocati")});
    for (std::size_t w = 1; w <= 12; ++w)
        if (r.scontriniGiocati[w] > 0)
            riga(g, {Principale::NomeRuota(w == 11 ? 0 : w == 12 ? 11 : static_cast<int>(w)),
                              quota(r.scontriniVincenti[w], r.scontriniGiocati[w]), QString::number(r.scontriniGiocati[w])});
    riga(g, {StringTable::testo(9110).value_or(QStringLiteral("Totale")), quota(r.scontriniVincenti[0], r.scontriniGiocati[0]),
                      QString::number(r.scontriniGiocati[0])},
                  0xDEDEDE);
    return g;
}

GridSnapshot economico(const ResocontoGiocata &r)
{
    GridSnapshot g = ResocontoGiocate::conTestata({QStringLiteral("Sorte"), StringTable::testo(9106).value_or(QString()), QStringLiteral("Real."),
                                        StringTable::testo(9105).value_or(QString()), QStringLiteral("-8%"),
                                        QStringLiteral("Guadagno [€]")});
    Vb::Currency spesa = 0, vincita = 0;
    for (std::size_t k = 1; k <= 10; ++k) {
        const QString nome = k <= 5 ? Principale::NomeSorte(int(k)).value_or(QString())
                                    : Principale::NomeSorte(6).value_or(QString()) + QString::number(k - 5);
        const Vb::Currency netto = Vb::toCurrency(Vb::fromCurrency(r.vincita[k]) * 0.92);
        riga(g, {nome, Principale::FormatoValuta(r.spesa[k]), QString::number(r.combinazioniVincenti[k]),
                          Principale::FormatoValuta(r.vincita[k]), Principale::FormatoValuta(netto),
                          Principale::FormatoValuta(netto - r.spesa[k])},
                      k >= 6 ? 0xDEF4DE : 0);
        spesa += r.spesa[k];
        vincita += r.vincita[k];
    }
    const Vb::Currency netto = Vb::toCurrency(Vb::fromCurrency(vincita) * 0.92);
    riga(g, {QStringLiteral("Totale:"), Principale::FormatoValuta(spesa), QString(), Principale::FormatoValuta(vincita),
                      Principale::FormatoValuta(netto), Principale::FormatoValuta(netto - spesa)});
    return g;
}

} // namespace

Resoconto crea(const SimulazioneLotto::Stato &s, int g)
{
    const ResocontoGiocata r = somma(s, g);
    Resoconto x;
    x.titolo = ResocontoGiocate::titolo(g);
    x.schede = {QStringLiteral("Risultati generali"), QStringLiteral("Dettaglio Ruote (Pronostici)"),
                QStringLiteral("Resoconto economico"), QStringLiteral("Dettaglio Successi")};
    GridSnapshot generali = generaliLotto(r);
    GridSnapshot successi = ResocontoGiocate::successi(r.vinciteAlColpo, r.scontriniVincenti[0], g, generali);
    x.griglie = {generali, ruote(r), economico(r), successi};
    x.larghezze = {{5000, 5000}, {2000, 2000, 2000}, {1000, 1800, 1800, 1800, 1800, 1800}, {1500, 1500, 1500, 1500, 1500}};
    ResocontoGiocate::completa(x);
    x.intestazione = ResocontoGiocate::intestazione(g, esaminati(s));
    return x;
}

} // namespace ResocontoLotto
