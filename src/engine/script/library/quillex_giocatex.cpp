// The members of the play simulation of the other games: plays, the run, its outcome and
// the report.
#include "argomentiquillex.h"
#include "cl_quillex.h"
#include "funzioniquillex.h"
#include "quillex_giocate.h"
#include "resocontoaltri.h"
#include "simulazionealtri.h"

#include <core/principale.h>
#include <script/interpreter/convert.h>
#include <script/interpreter/errors.h>

namespace QxGiocateX {

using namespace ArgomentiQuillex;
using namespace QxGiocate;
using Quillex::HostCall;
using Quillex::Value;

// The checks of ImpostaGiocataX before anything is stored; the message of the first failure.
std::optional<QString> controllaImpostaX(int ng, HostCall &c)
{
    if (ng > SimulazioneAltri::kMassimoGiocate)
        return QStringLiteral("indice di giocata eccede massimo consentito (100).");
    if (ng < 1)
        return QStringLiteral("numero di giocata indicato (%1) non valido.").arg(ng);
    if (limiteVettore(c.arg(1)) > 10)
        return QStringLiteral("la dimensione del vettore dei numeri da giocare eccede il valore massimo di 10.");
    const int gioco = interoOErrore(c.arg(2));
    if (gioco < SimulazioneAltri::kPrimoGioco || gioco > SimulazioneAltri::kUltimoGioco)
        return QStringLiteral("indicato tipo gioco non valido.");
    if (limiteVettore(c.arg(5)) > 5)
        return QStringLiteral("la dimensione del vettore delle poste di gioco eccede il massimo di 5.");
    return std::nullopt;
}

Value impostaGiocataX(cl_Quillex &q, HostCall &c)
{
    const QString prefisso = QStringLiteral("Istruzione ImpostagiocataInt: ");
    try {
        const int ng = interoOErrore(c.arg(0));
        if (const std::optional<QString> m = controllaImpostaX(ng, c)) {
            q.addErrore(prefisso + *m);
            return {};
        }
        SimulazioneAltri::GiocataX &g = q.giocateX.giocataPerImpostare(ng);
        g.quantiNumeri = leggiNumeri(g.numeri, c, 1);
        g.gioco = interoOErrore(c.arg(2));
        g.poste = {};
        const int up = limiteVettore(c.arg(5));
        for (int i = 1; i <= up; ++i)
            g.poste[std::size_t(i)] = Quillex::toCurrency(elemento(c.arg(5), i));
        g.gestore = interoOErrore(c.arg(3));
        g.jolly = Quillex::toBool(c.arg(4).deref());
        const int durata = interoOErrore(c.arg(6));
        if (durata > SimulazioneAltri::kMassimoColpi) {
            g.durata = SimulazioneAltri::kMassimoColpi;
            q.addErrore(prefisso + QStringLiteral("durata del gioco superiore al limite consentito. Impostata a 255."));
        } else {
            g.durata = durata > 0 ? durata : 1;
        }
        g.sorteInterruzione = interoOErrore(c.arg(7));
        g.mostraOutput = true;
        g.attesa = interoOErrore(c.arg(8));
        g.definita = true;
    } catch (const Quillex::ScriptError &e) {
        if (e.fatal)
            throw;
        q.addErrore(prefisso + (e.description.isEmpty() ? Quillex::errorDescription(e.number) : e.description));
    }
    return {};
}

SimulazioneAltri::Sorgente sorgente(cl_Quillex &q)
{
    return {[](int gioco) -> const cl_archivio * { return Principale::ArchivioGioco(gioco); },
            [&q](int gioco) -> const Archivi::MatriceEstrazioni & { return q.matrice(gioco); }};
}

// The start draw is checked against the archive of every play before anything is played.
Value giocaX(cl_Quillex &q, HostCall &c)
{
    const QString etichetta = HostCall::text(c.arg(0));
    const std::optional<double> e = estrazionePrevisione(c.arg(0));
    if (!e) {
        q.addErrore(testoTabella(8001, etichetta));
        return {};
    }
    const SimulazioneAltri::Sorgente s = sorgente(q);
    const double massimo = 2147483647.0;
    if (!(*e >= 1 && *e <= massimo) || !q.giocateX.estrazioneValida(s, int(Quillex::toLong(Value::dbl(*e))))) {
        q.addErrore(testoTabella(8002, etichetta));
        return {};
    }
    const std::optional<bool> solopos = veroOFalso(c.arg(1));
    if (!solopos) {
        q.addErrore(testoTabella(8003, HostCall::text(c.arg(1))));
        return {};
    }
    q.giocateX.gioca(s, int(Quillex::toLong(Value::dbl(*e))), etichetta, *solopos, scrittura(q), q.pronostici);
    const std::optional<bool> mantieni = veroOFalso(c.arg(2));
    if (!mantieni)
        q.addErrore(testoTabella(8004, HostCall::text(c.arg(2))));
    else if (!*mantieni)
        q.giocateX.resettaGiocate();
    return {};
}

Value esitoX(cl_Quillex &q, HostCall &c)
{
    return Value::integer(std::int16_t(q.giocateX.esito(interoOErrore(c.arg(0)))));
}

Value esitoEconomicoX(cl_Quillex &q, HostCall &c)
{
    const int n = interoOErrore(c.arg(0));
    const int s = interoOErrore(c.arg(1));
    return Value::currency(q.giocateX.esitoEconomico(n, s, Quillex::toBool(c.arg(2).deref())));
}

Value scriviResocontoX(cl_Quillex &q, HostCall &c)
{
    if (const std::optional<int> g = numeroResoconto(q, c, q.giocateX.nResoconti()))
        scriviResoconto(q, ResocontoAltri::crea(q.giocateX, *g));
    return {};
}

} // namespace QxGiocateX

void FunzioniQuillex::aggiungiGiocateX(Elenco &x)
{
    using namespace QxGiocateX;
    x.insert(QStringLiteral("impostagiocatax"), &impostaGiocataX);
    x.insert(QStringLiteral("giocax"), &giocaX);
    x.insert(QStringLiteral("esitox"), &esitoX);
    x.insert(QStringLiteral("esitoeconomicox"), &esitoEconomicoX);
    x.insert(QStringLiteral("scriviresocontox"), &scriviResocontoX);
}
