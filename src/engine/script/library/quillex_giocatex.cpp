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
    if (std::optional<QString> m = controllaGiocata(ng, c))
        return m;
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
        impostaDurata(q, g, c, 6, prefisso);
    } catch (const Quillex::ScriptError &e) {
        aggiungiErrore(q, prefisso, e);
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
    const SimulazioneAltri::Sorgente s = sorgente(q);
    giocaCon(
        q, c, q.giocateX,
        [&](double e) -> std::optional<int> {
            const double massimo = 2147483647.0;
            if (!(e >= 1 && e <= massimo) || !q.giocateX.estrazioneValida(s, int(Quillex::toLong(Value::dbl(e)))))
                return std::nullopt;
            return int(Quillex::toLong(Value::dbl(e)));
        },
        [&](int e, const QString &etichetta, bool solopos) {
            q.giocateX.gioca(s, e, etichetta, solopos, scrittura(q), q.pronostici);
        });
    return {};
}

Value esitoX(cl_Quillex &q, HostCall &c) { return esitoDi(q.giocateX, c); }

Value esitoEconomicoX(cl_Quillex &q, HostCall &c) { return esitoEconomicoDi(q.giocateX, c); }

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
