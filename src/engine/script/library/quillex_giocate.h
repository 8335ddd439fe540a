// The argument steps and the report writing that the members of both play simulations
// share (quillex_giocate.cpp, quillex_giocatex.cpp).
#pragma once

#include "cl_quillex.h"
#include "resocontogiocate.h"
#include "simulazionelotto.h"

#include <script/interpreter/convert.h>
#include <script/interpreter/errors.h>
#include <script/interpreter/scriptapi.h>

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace QxGiocate {

// A string-table text with "%1" replaced by the argument (when given).
[[nodiscard]] QString testoTabella(int id, const QString &argomento = QString());
// CInt that raises the language's error on a failure.
[[nodiscard]] int interoOErrore(const Quillex::Value &v);
// Upper bound of a script vector; raises type mismatch when the value is no array.
[[nodiscard]] int limiteVettore(const Quillex::Value &v);
// True or False as a script comparison with both sees them: nullopt for any other value.
[[nodiscard]] std::optional<bool> veroOFalso(const Quillex::Value &v);
// The forecast draw: a number or numeric text; nullopt when it is neither.
[[nodiscard]] std::optional<double> estrazionePrevisione(const Quillex::Value &v);
// The numbers of a play from the script's array (duplicates set to 0 in the array, values
// not above 0 dropped); returns their count.
int leggiNumeri(std::array<std::int16_t, 11> &numeri, Quillex::HostCall &c, int argomento);
// The play number of a report, written back into the script's variable; nullopt (message
// 8013 given) when it is not one of 0..massimo.
[[nodiscard]] std::optional<int> numeroResoconto(cl_Quillex &q, Quillex::HostCall &c, int massimo);
// Where a play simulation writes: the script's output pane, colour 0 black or 1 blue.
[[nodiscard]] SimulazioneLotto::Scrittura scrittura(cl_Quillex &q);
// The report as text lines in the output pane, and in its window while the plays table is on.
void scriviResoconto(cl_Quillex &q, const ResocontoGiocate::Resoconto &r);
// The checks of a play's number and of its numbers' vector (argument 1) before anything is
// stored; the message of the first failure.
[[nodiscard]] std::optional<QString> controllaGiocata(int ng, const Quillex::HostCall &c);
// Adds prefisso + the message of a script error that is not fatal to the errors list.
void aggiungiErrore(cl_Quillex &q, const QString &prefisso, const Quillex::ScriptError &e);

// The duration (at most kMassimoColpi, at least 1), the interruption sorte and the wait of
// play g from arguments durata, durata + 1 and durata + 2; g shown and defined.
template <class G>
void impostaDurata(cl_Quillex &q, G &g, Quillex::HostCall &c, int durata, const QString &prefisso)
{
    const int colpi = interoOErrore(c.arg(durata));
    if (colpi > RegistroGiocate::kMassimoColpi) {
        g.durata = RegistroGiocate::kMassimoColpi;
        q.addErrore(prefisso + QStringLiteral("durata del gioco superiore al limite consentito. Impostata a 255."));
    } else {
        g.durata = colpi > 0 ? colpi : 1;
    }
    g.sorteInterruzione = interoOErrore(c.arg(durata + 1));
    g.mostraOutput = true;
    g.attesa = interoOErrore(c.arg(durata + 2));
    g.definita = true;
}

// The outcome members of a play simulation stato: the first winning colpo of a play, and
// its winnings (argument 2: net) of a sorte.
template <class S>
[[nodiscard]] Quillex::Value esitoDi(S &stato, Quillex::HostCall &c)
{
    return Quillex::Value::integer(std::int16_t(stato.esito(interoOErrore(c.arg(0)))));
}
template <class S>
[[nodiscard]] Quillex::Value esitoEconomicoDi(S &stato, Quillex::HostCall &c)
{
    const int n = interoOErrore(c.arg(0));
    const int s = interoOErrore(c.arg(1));
    return Quillex::Value::currency(stato.esitoEconomico(n, s, Quillex::toBool(c.arg(2).deref())));
}

// A run of a play simulation stato: the draw (argument 0, 8001 when no number, 8002 when
// estrazione turns it into nullopt), only the winning plays shown (argument 1, 8003), then
// gioca(draw, its text, solopos); the plays kept or emptied after (argument 2, 8004).
template <class S, class Estrazione, class Gioca>
void giocaCon(cl_Quillex &q, Quillex::HostCall &c, S &stato, Estrazione estrazione, Gioca gioca)
{
    const QString etichetta = Quillex::HostCall::text(c.arg(0));
    const std::optional<double> e = estrazionePrevisione(c.arg(0));
    if (!e) {
        q.addErrore(testoTabella(8001, etichetta));
        return;
    }
    const std::optional<int> d = estrazione(*e);
    if (!d) {
        q.addErrore(testoTabella(8002, etichetta));
        return;
    }
    const std::optional<bool> solopos = veroOFalso(c.arg(1));
    if (!solopos) {
        q.addErrore(testoTabella(8003, Quillex::HostCall::text(c.arg(1))));
        return;
    }
    gioca(*d, etichetta, *solopos);
    const std::optional<bool> mantieni = veroOFalso(c.arg(2));
    if (!mantieni)
        q.addErrore(testoTabella(8004, Quillex::HostCall::text(c.arg(2))));
    else if (!*mantieni)
        stato.resettaGiocate();
}

} // namespace QxGiocate
