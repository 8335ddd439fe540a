// The members of the Lotto play simulation: plays, their output switch, the plays-table
// switch, the run, its outcome, interruption rules and stake progressions.
#include "argomentiquillex.h"
#include "cl_quillex.h"
#include "funzioniquillex.h"
#include "progressionefile.h"
#include "quillex_giocate.h"
#include "resocontolotto.h"
#include "simulazionelotto.h"

#include <archives/cl_archivio.h>
#include <core/principale.h>
#include <core/stringtable.h>
#include <print/cl_stampa.h>
#include <platform/safefile.h>
#include <script/interpreter/convert.h>
#include <script/interpreter/errors.h>

#include <QFileInfo>

#include <cerrno>

namespace QxGiocate {

using namespace ArgomentiQuillex;
using Quillex::HostCall;
using Quillex::Value;

QString testoTabella(int id, const QString &argomento)
{
    QString t = StringTable::testo(id).value_or(QString());
    return argomento.isNull() ? t : t.replace(QStringLiteral("%1"), argomento);
}

int interoOErrore(const Value &v)
{
    return Quillex::toInteger(v.deref());
}

int limiteVettore(const Value &v)
{
    if (Quillex::ArrayAccess::dimensions(v.deref()) < 1)
        Quillex::raiseError(13);
    return Quillex::ArrayAccess::upperBound(v.deref(), 0);
}

const QString &prefissoImposta()
{
    static const QString p = QStringLiteral("Istruzione Impostagiocata: ");
    return p;
}

std::optional<QString> controllaGiocata(int ng, const HostCall &c)
{
    if (ng > SimulazioneLotto::kMassimoGiocate)
        return QStringLiteral("indice di giocata eccede massimo consentito (100).");
    if (ng < 1)
        return QStringLiteral("numero di giocata indicato (%1) non valido.").arg(ng);
    if (limiteVettore(c.arg(1)) > 10)
        return QStringLiteral("la dimensione del vettore dei numeri da giocare eccede il valore massimo di 10.");
    return std::nullopt;
}

void aggiungiErrore(cl_Quillex &q, const QString &prefisso, const Quillex::ScriptError &e)
{
    if (e.fatal)
        throw;
    q.addErrore(prefisso + (e.description.isEmpty() ? Quillex::errorDescription(e.number) : e.description));
}

// The checks of ImpostaGiocata before anything is stored; the message of the first failure.
std::optional<QString> controllaImposta(int ng, const HostCall &c)
{
    if (std::optional<QString> m = controllaGiocata(ng, c))
        return m;
    const int ur = limiteVettore(c.arg(2));
    if (ur > 12)
        return QStringLiteral("la dimensione del vettore delle ruote di gioco eccede il massimo di 12.");
    for (int i = 1; i <= ur; ++i) {
        const int w = interoOErrore(elemento(c.arg(2), i));
        if (w < 0 || w > 12)
            return QStringLiteral("indicata ruota non valida nel vettore delle ruote.");
    }
    if (limiteVettore(c.arg(3)) > 10)
        return QStringLiteral("la dimensione del vettore delle poste di gioco eccede il massimo di 10.");
    return std::nullopt;
}

int leggiNumeri(std::array<std::int16_t, 11> &numeri, HostCall &c, int argomento)
{
    Value &a = c.arg(argomento);
    const int un = limiteVettore(a);
    for (int i = 1; i <= un; ++i)
        for (int j = i + 1; j <= un; ++j)
            if (Quillex::toDouble(elemento(a, j)) == Quillex::toDouble(elemento(a, i)))
                scriviElemento(a, j, Value::integer(0));
    numeri = {};
    int quanti = 0;
    for (int i = 1; i <= un; ++i) {
        const int x = interoOErrore(elemento(a, i));
        if (x > 0 && quanti < 10)
            numeri[std::size_t(++quanti)] = std::int16_t(x);
    }
    return quanti;
}

void impostaRuoteEPoste(SimulazioneLotto::GiocataLotto &g, HostCall &c)
{
    g.ruote = {};
    g.quanteRuote = 0;
    const int ur = limiteVettore(c.arg(2));
    for (int i = 1; i <= ur; ++i) {
        const int w = interoOErrore(elemento(c.arg(2), i));
        if (w >= 1 && w <= 12 && !g.ruote[std::size_t(w)]) {
            g.ruote[std::size_t(w)] = true;
            ++g.quanteRuote;
        }
    }
    g.poste = {};
    const int up = limiteVettore(c.arg(3));
    for (int i = 1; i <= up; ++i)
        g.poste[std::size_t(i)] = Quillex::toCurrency(elemento(c.arg(3), i));
}

Value impostaGiocata(cl_Quillex &q, HostCall &c)
{
    try {
        const int ng = interoOErrore(c.arg(0));
        if (const std::optional<QString> m = controllaImposta(ng, c)) {
            q.addErrore(prefissoImposta() + *m);
            return {};
        }
        SimulazioneLotto::GiocataLotto &g = q.giocate.giocataPerImpostare(ng);
        g.quantiNumeri = leggiNumeri(g.numeri, c, 1);
        impostaRuoteEPoste(g, c);
        impostaDurata(q, g, c, 4, prefissoImposta());
    } catch (const Quillex::ScriptError &e) {
        aggiungiErrore(q, prefissoImposta(), e);
    }
    return {};
}

Value resettaGiocate(cl_Quillex &q, HostCall &c)
{
    if (booleano(c.arg(0)).value_or(false))
        q.giocateX.resettaGiocate();
    else
        q.giocate.resettaGiocate();
    return {};
}

template <typename S>
void impostaOutput(cl_Quillex &q, S &stato, int ng, const Value &valore)
{
    if (ng < 1 || ng > stato.nGiocate() || !stato.giocata(ng).definita) {
        q.addErrore(testoTabella(8011));
        return;
    }
    stato.giocata(ng).mostraOutput = Quillex::toBool(valore.deref());
}

Value output(cl_Quillex &q, HostCall &c)
{
    const int ng = interoOErrore(c.arg(0));
    if (booleano(c.arg(2)).value_or(false))
        impostaOutput(q, q.giocateX, ng, c.arg(1));
    else
        impostaOutput(q, q.giocate, ng, c.arg(1));
    return {};
}

Value tabellaGiocate(cl_Quillex &q, HostCall &c)
{
    if (const std::optional<bool> v = booleano(c.arg(0)))
        q.pronostici.attiva = *v;
    return {};
}

Value esito(cl_Quillex &q, HostCall &c) { return esitoDi(q.giocate, c); }

Value esitoEconomico(cl_Quillex &q, HostCall &c) { return esitoEconomicoDi(q.giocate, c); }

std::optional<bool> veroOFalso(const Value &v)
{
    const Value &d = v.deref();
    double x = 0;
    if (d.type() == Quillex::Type::Empty)
        return false;
    if (d.isNumeric())
        x = Quillex::toDouble(d);
    else if (d.type() != Quillex::Type::String || !Quillex::parseNumber(HostCall::text(d), &x))
        return std::nullopt;
    if (x == 0)
        return false;
    if (x == -1)
        return true;
    return std::nullopt;
}

std::optional<double> estrazionePrevisione(const Value &v)
{
    const Value &d = v.deref();
    if (d.type() == Quillex::Type::Empty)
        return 0.0;
    if (d.isNumeric())
        return Quillex::toDouble(d);
    double x = 0;
    if (d.type() == Quillex::Type::String && Quillex::parseNumber(HostCall::text(d), &x))
        return x;
    return std::nullopt;
}

SimulazioneLotto::Scrittura scrittura(cl_Quillex &q)
{
    return [&q](int colore, const QString &testo, bool grassetto) {
        static constexpr std::uint32_t colori[2] = {0, 0xFF0000};
        q.coloreTestoCorrente = colori[colore];
        q.scrivi(testo, grassetto, false);
    };
}

Value gioca(cl_Quillex &q, HostCall &c)
{
    const cl_archivio *lotto = Principale::ArchivioGioco(0);
    const int n = lotto ? lotto->NumeroEstrazioni : 0;
    giocaCon(
        q, c, q.giocate,
        [n](double e) -> std::optional<int> {
            if (!(e >= 1 && e <= n))
                return std::nullopt;
            return Quillex::toInteger(Value::dbl(e));
        },
        [&](int e, const QString &etichetta, bool solopos) {
            q.giocate.gioca(*lotto, q.matrice(0), e, etichetta, solopos, scrittura(q), q.pronostici);
        });
    return {};
}

Value impostaInterruzioni(cl_Quillex &q, HostCall &c)
{
    const bool inter = booleano(c.arg(3)).value_or(false);
    const std::optional<int> gdaint = intero(c.arg(0)), gsorte = intero(c.arg(1)), sorte = intero(c.arg(2));
    if (!gdaint || !gsorte || !sorte)
        return {};
    if (*gdaint == 0 && *gsorte == 0 && *sorte == 0) {
        inter ? q.giocateX.resetInterruzioni() : q.giocate.resetInterruzioni();
        return {};
    }
    if (*sorte < 0 || *sorte > (inter ? 5 : 11))
        q.addErrore(QStringLiteral("Istruzione ImpostaInterruzioni: indicata sorte non valida per l'interruzione."));
    if (*gdaint < 1 || *gdaint > SimulazioneLotto::kMassimoGiocate || *gsorte < 1 ||
        *gsorte > SimulazioneLotto::kMassimoGiocate) {
        q.addErrore(QStringLiteral("Istruzione ImpostaInterruzioni: numero di giocata non valido."));
        return {};
    }
    if (inter)
        q.giocateX.impostaInterruzione(*gdaint, *gsorte, *sorte);
    else
        q.giocate.impostaInterruzione(*gdaint, *gsorte, *sorte);
    return {};
}

Value resetInterruzioni(cl_Quillex &q, HostCall &)
{
    q.giocate.resetInterruzioni();
    return {};
}

// The colpi of a progression array: the upper bound of its second dimension (0 when it has not
// two dimensions).
int colpiProgressione(const Value &m)
{
    return Quillex::ArrayAccess::dimensions(m) == 2 ? Quillex::ArrayAccess::upperBound(m, 1) : 0;
}

// The stakes of kinds 1..sorti at colpi 1..the array's second bound (at most 255, checked
// before).
template <typename G>
void applicaProgressione(G &giocata, const Value &m, int sorti)
{
    const int colpi = colpiProgressione(m);
    for (int k = 1; k <= sorti; ++k)
        for (int colpo = 1; colpo <= colpi; ++colpo) {
            const Value *x = Quillex::ArrayAccess::element(m, {k, colpo});
            if (!x)
                continue;
            try {
                giocata.progressioneDi(k, colpo) = Quillex::toCurrency(*x);
            } catch (const Quillex::ScriptError &e) {
                if (e.fatal)
                    throw;
            }
        }
    giocata.conProgressione = true;
}

// The play of a progression: 8005 before the play exists, 8006 below 1.
template <typename S>
auto *giocataProgressione(cl_Quillex &q, S &stato, int g)
{
    if (g > stato.nGiocate()) {
        q.addErrore(testoTabella(8005));
        return static_cast<decltype(&stato.giocata(1))>(nullptr);
    }
    if (g < 1) {
        q.addErrore(testoTabella(8006));
        return static_cast<decltype(&stato.giocata(1))>(nullptr);
    }
    return &stato.giocata(g);
}

// The progression of play g of a game from the array m; an array of more colpi than a play
// holds is refused whole, as a progression file of as many stakes is.
template <typename S>
void progressioneDaMatrice(cl_Quillex &q, S &stato, int g, const Value &m, int sorti)
{
    auto *giocata = giocataProgressione(q, stato, g);
    if (!giocata)
        return;
    if (colpiProgressione(m) > SimulazioneLotto::kMassimoColpi) {
        q.addErrore(testoTabella(8007));
        return;
    }
    applicaProgressione(*giocata, m, sorti);
}

Value impostaProgressione(cl_Quillex &q, HostCall &c)
{
    const std::optional<int> g = intero(c.arg(0));
    if (!g)
        return {};
    const Value &m = c.arg(1).deref();
    if (booleano(c.arg(2)).value_or(false))
        progressioneDaMatrice(q, q.giocateX, *g, m, 5);
    else
        progressioneDaMatrice(q, q.giocate, *g, m, 10);
    return {};
}

// The stakes of one kind from the file's stakes; the progression switched on.
template <typename G>
void applicaPoste(G &giocata, int sorte, const std::vector<Vb::Currency> &poste)
{
    for (std::size_t i = 0; i < poste.size(); ++i)
        giocata.progressioneDi(sorte, int(i) + 1) = poste[i];
    giocata.conProgressione = true;
}

// The file is read whole and checked before any stake is stored.
Value impostaProgressioneFile(cl_Quillex &q, HostCall &c)
{
    const bool inter = booleano(c.arg(3)).value_or(false);
    const QString percorso = HostCall::text(c.arg(2));
    if (!percorso.endsWith(QStringLiteral("pgs"))) {
        q.addErrore(testoTabella(8007));
        return {};
    }
    if (!QFileInfo(percorso).isFile()) {
        q.addErrore(testoTabella(8008));
        return {};
    }
    const std::optional<int> sorte = intero(c.arg(1)), g = intero(c.arg(0));
    if (!sorte || !g || *sorte < 1 || *sorte > (inter ? 5 : 10) || *g < 1 || *g > SimulazioneLotto::kMassimoGiocate) {
        q.addErrore(testoTabella(8009));
        return {};
    }
    if (*g > (inter ? q.giocateX.nGiocate() : q.giocate.nGiocate())) {
        q.addErrore(testoTabella(8005));
        return {};
    }
    QByteArray contenuto;
    QString errore;
    std::optional<std::vector<Vb::Currency>> poste;
    if (SafeFile::loadAtMost(percorso, ProgressioneFile::kMassimoByte, &contenuto, &errore))
        poste = ProgressioneFile::leggiPoste(contenuto, SimulazioneLotto::kMassimoColpi);
    if (!poste) {
        q.addErrore(SafeFile::lastOsError() == EFBIG
                        ? QStringLiteral("Istruzione ImpostaProgressioneFile: %1").arg(errore)
                        : testoTabella(8007));
        return {};
    }
    if (inter)
        applicaPoste(q.giocateX.giocata(*g), *sorte, *poste);
    else
        applicaPoste(q.giocate.giocata(*g), *sorte, *poste);
    return {};
}

std::optional<int> numeroResoconto(cl_Quillex &q, HostCall &c, int massimo)
{
    std::optional<int> g = intero(c.arg(0));
    if (g && c.arg(0).type() == Quillex::Type::Ref)
        c.arg(0).deref() = Value::integer(std::int16_t(*g));
    if (!g || *g < 0 || *g > massimo) {
        q.addErrore(testoTabella(8013));
        return std::nullopt;
    }
    return g;
}

void scriviResoconto(cl_Quillex &q, const ResocontoGiocate::Resoconto &r)
{
    const QString uguali(39, QLatin1Char('='));
    q.scrivi(QString(), false, true);
    q.scrivi(QString(), false, true);
    q.scrivi(uguali, false, true);
    q.scrivi(r.intestazione, true, true);
    q.scrivi(uguali, false, true);
    cl_stampa stampa;
    for (const GridSnapshot &griglia : r.griglie) {
        stampa.StampaTabella(griglia, 0, 2, true);
        stampa.addRiga(QStringLiteral("\r\n\r\n\r\n"));
    }
    for (int i = 1; i <= stampa.numerorighe(); ++i)
        q.scrivi(stampa.getTestoRiga(i), false, true);
    if (q.pronostici.attiva && q.chiamante())
        q.chiamante()->resoconto(r);
}

// The running balance of the Lotto plays as an XY chart (the first row empty).
GraficoQuillex graficoRendimento(const SimulazioneLotto::Stato &s, int g)
{
    GraficoQuillex x;
    x.celle.append({QVariant(), QVariant()});
    for (const SimulazioneLotto::PuntoRendimento &p : s.rendimento())
        x.celle.append({QVariant(double(p.estrazione)), QVariant(p.saldo)});
    x.titolo = QStringLiteral("Rendimento del gioco");
    x.titoloX = QStringLiteral("Estrazioni");
    x.titoloY = QStringLiteral("Rendita");
    x.didascalia = g >= 1 ? QStringLiteral("Resoconto giocata %1").arg(g) : QStringLiteral("Resoconto totale");
    x.spessore = 5;
    x.coloreGriglia = 0xFFDEDE; // RGB(222, 222, 255)
    return x;
}

// The report of play g (0: all plays); with grafico, the chart of the running balance.
Value scriviResocontoLotto(cl_Quillex &q, HostCall &c)
{
    const std::optional<int> g = numeroResoconto(q, c, q.giocate.nResoconti());
    if (!g)
        return {};
    scriviResoconto(q, ResocontoLotto::crea(q.giocate, *g));
    if (booleano(c.arg(1)).value_or(false) && !q.giocate.rendimento().empty() && q.chiamante())
        q.chiamante()->grafico(graficoRendimento(q.giocate, *g));
    return {};
}

} // namespace QxGiocate

void FunzioniQuillex::aggiungiGiocate(Elenco &x)
{
    using namespace QxGiocate;
    x.insert(QStringLiteral("impostagiocata"), &impostaGiocata);
    x.insert(QStringLiteral("resettagiocate"), &resettaGiocate);
    x.insert(QStringLiteral("output"), &output);
    x.insert(QStringLiteral("tabellagiocate"), &tabellaGiocate);
    x.insert(QStringLiteral("esito"), &esito);
    x.insert(QStringLiteral("esitoeconomico"), &esitoEconomico);
    x.insert(QStringLiteral("gioca"), &gioca);
    x.insert(QStringLiteral("impostainterruzioni"), &impostaInterruzioni);
    x.insert(QStringLiteral("resetinterruzioni"), &resetInterruzioni);
    x.insert(QStringLiteral("impostaprogressione"), &impostaProgressione);
    x.insert(QStringLiteral("impostaprogressionefile"), &impostaProgressioneFile);
    x.insert(QStringLiteral("scriviresoconto"), &scriviResocontoLotto);
}
