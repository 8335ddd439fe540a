#include "resocontoaltri.h"

#include <core/nomi.h>
#include <core/stringtable.h>
#include <core/testi.h>

namespace ResocontoAltri {

using SimulazioneAltri::ResocontoGiocataX;

int esaminati(const SimulazioneAltri::Stato &s) { return ResocontoGiocate::esaminati(s); }

ResocontoGiocataX somma(const SimulazioneAltri::Stato &s, int g)
{
    return ResocontoGiocate::somma(s, g, [](ResocontoGiocataX &t, const ResocontoGiocataX &r) {
        t.estrazioniVincenti += r.estrazioniVincenti;
    });
}

namespace {

GridSnapshot economicoAltri(const ResocontoGiocataX &r)
{
    GridSnapshot g = ResocontoGiocate::conTestata({QStringLiteral("Sorte"), StringTable::testo(9106).value_or(QString()),
                                                   QStringLiteral("Real."), StringTable::testo(9105).value_or(QString()),
                                                   QStringLiteral("Guadagno [€]")});
    Vb::Currency spesa = 0, vincita = 0;
    for (std::size_t s = 1; s <= 5; ++s) {
        ResocontoGiocate::riga(g, {Principale::NomeSorte(int(s)).value_or(QString()), Principale::FormatoValuta(r.spesa[s]),
                                   QString::number(r.combinazioniVincenti[s]), Principale::FormatoValuta(r.vincita[s]),
                                   Principale::FormatoValuta(r.vincita[s] - r.spesa[s])});
        spesa += r.spesa[s];
        vincita += r.vincita[s];
    }
    ResocontoGiocate::riga(g, {QStringLiteral("Totale:"), Principale::FormatoValuta(spesa), QString(),
                               Principale::FormatoValuta(vincita), Principale::FormatoValuta(vincita - spesa)},
                           0xDEF4DE);
    return g;
}

} // namespace

ResocontoGiocate::Resoconto crea(const SimulazioneAltri::Stato &s, int g)
{
    const ResocontoGiocataX r = somma(s, g);
    ResocontoGiocate::Resoconto x;
    x.titolo = ResocontoGiocate::titolo(g);
    x.schede = {QStringLiteral("Risultati generali"), QStringLiteral("Resoconto economico"), QStringLiteral("Dettaglio Successi")};
    GridSnapshot generali = ResocontoGiocate::generali(r.casiEsaminati, r.casiChiusi, r.casiNegativi);
    ResocontoGiocate::riga(generali, {QStringLiteral("Estrazioni di gioco:"), QString::number(r.estrazioniGiocate)});
    ResocontoGiocate::riga(generali, {QStringLiteral("Estrazioni di gioco vincenti:"), QString::number(r.estrazioniVincenti)});
    GridSnapshot successi = ResocontoGiocate::successi(r.vinciteAlColpo, r.estrazioniGiocate, g, generali);
    x.griglie = {generali, economicoAltri(r), successi};
    x.larghezze = {{5000, 5000}, {1000, 1800, 1800, 1800, 1800}, {1500, 1500, 1500, 1500, 1500}};
    ResocontoGiocate::completa(x);
    x.intestazione = ResocontoGiocate::intestazione(g, esaminati(s));
    return x;
}

} // namespace ResocontoAltri
