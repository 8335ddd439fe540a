// The output members: text on the output pane, colours, tables, the output file, charts,
// the message strip, keystrokes and included code; and the host calls.
#include "argomentiquillex.h"
#include "cl_quillex.h"
#include "filescript.h"
#include "funzioniquillex.h"

#include <core/impostazioni.h>
#include <core/stringtable.h>
#include <core/testi.h>
#include <platform/ansicodec.h>
#include <platform/safefile.h>
#include <script/interpreter/convert.h>
#include <script/interpreter/errors.h>
#include <script/interpreter/lib.h>

#include <QFileInfo>

#include <cerrno>

namespace QxUscita {

using namespace ArgomentiQuillex;
using Quillex::HostCall;
using Quillex::Value;

Value addErrore(cl_Quillex &q, HostCall &c)
{
    if (!q.addErrore(HostCall::text(c.arg(0))))
        Quillex::raiseError(Quillex::ErrObjectNotSet);
    return {};
}

Value impostaChiamante(cl_Quillex &, HostCall &) { return {}; } // the host sets the window

Value inizializza(cl_Quillex &q, HostCall &)
{
    q.inizializza();
    return {};
}

Value scrivi(cl_Quillex &q, HostCall &c)
{
    q.scrivi(HostCall::text(c.arg(0)), booleano(c.arg(1)).value_or(false), c.arg(2).deref().rawBool());
    return {};
}

Value coloreTesto(cl_Quillex &q, HostCall &c)
{
    const std::optional<int> nc = intero(c.arg(0));
    if (!nc)
        return {};
    static constexpr std::uint32_t colori[7] = {0, 0xFF0000, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFFFFFF, 0xFFFF00};
    q.coloreTestoCorrente = *nc >= 1 && *nc <= 6 ? colori[*nc] : 0;
    return {};
}

// One cell of ScriviMatrice; nullopt for a cell that is no number.
std::optional<QString> cella(const Value &v, int decimali, int larghezza)
{
    if (v.isArray() || v.isObject())
        return std::nullopt;
    const std::optional<double> x = reale(v);
    if (!x)
        return std::nullopt;
    return Principale::AllineaTesto(Quillex::formatNumberText(*x, decimali, true, false, true), false, larghezza);
}

Value scriviMatrice(cl_Quillex &q, HostCall &c)
{
    const Value &m = c.arg(0).deref();
    if (m.isEmpty()) {
        q.addErrore(QStringLiteral("Variabile non dichiarata in funzione ScriviMatrice."));
        return {};
    }
    const int dim = Quillex::ArrayAccess::dimensions(m);
    const int nd = std::max(0, intero(c.arg(1)).value_or(0));
    const int lu = intero(c.arg(2)).value_or(6);
    const int u1 = dim >= 1 ? Quillex::ArrayAccess::upperBound(m, 0) : 0;
    const int u2 = dim >= 2 ? Quillex::ArrayAccess::upperBound(m, 1) : 0;
    if (u1 <= 0)
        return {};
    QString testo;
    const int l1 = Quillex::ArrayAccess::lowerBound(m, 0);
    if (u2 > 0) {
        const int l2 = Quillex::ArrayAccess::lowerBound(m, 1);
        for (int i = l1; i <= u1; ++i) {
            for (int j = l2; j <= u2; ++j)
                if (const Value *e = Quillex::ArrayAccess::element(m, {i, j}))
                    testo += cella(e->deref(), nd, lu).value_or(QString());
            testo += QStringLiteral("\r\n");
        }
    } else if (dim == 1) {
        for (int i = l1; i <= u1; ++i)
            testo += cella(elemento(m, i), nd, lu).value_or(QString());
    } else {
        return {};
    }
    q.scrivi(testo, false, true);
    return {};
}

Value scriviFile(cl_Quillex &q, HostCall &c)
{
    const QString nome = HostCall::text(c.arg(0));
    const std::optional<QString> percorso = FileScript::percorsoUscita(Principale::CartellaDocumenti(), nome);
    if (!percorso) {
        q.addErrore(QStringLiteral("Istruzione ScriviFile: il file ( %1 ) deve trovarsi nella cartella dei documenti. "
                                   "Nulla è stato scritto.").arg(nome));
        return {};
    }
    const std::optional<QString> errore = FileScript::scriviRiga(*percorso, HostCall::text(c.arg(1)),
                                                                 c.arg(2).deref().rawBool());
    if (errore)
        q.addErrore(QStringLiteral("Istruzione ScriviFile: %1").arg(*errore));
    return {};
}

QVariant valoreCella(const Value &v)
{
    if (v.isString())
        return v.rawString();
    if (v.isEmpty() || v.isNull() || v.isArray() || v.isObject())
        return {};
    return Quillex::toDouble(v);
}

Value grafico(cl_Quillex &q, HostCall &c)
{
    const Value &v = c.arg(0).deref();
    const int dim = Quillex::ArrayAccess::dimensions(v);
    if (dim < 1 || dim > 2)
        Quillex::raiseError(Quillex::ErrTypeMismatch);
    GraficoQuillex g;
    const int u1 = Quillex::ArrayAccess::upperBound(v, 0);
    const int u2 = dim == 2 ? Quillex::ArrayAccess::upperBound(v, 1) : 0;
    for (int i = 0; i <= u1; ++i) {
        QList<QVariant> riga;
        for (int j = 0; j <= u2; ++j) {
            const Value *e = dim == 2 ? Quillex::ArrayAccess::element(v, {i, j}) : Quillex::ArrayAccess::element(v, {i});
            riga.append(e ? valoreCella(e->deref()) : QVariant());
        }
        g.celle.append(riga);
    }
    g.xy = intero(c.arg(1)).value_or(0) == 1;
    g.titolo = HostCall::text(c.arg(2));
    g.titoloX = HostCall::text(c.arg(3));
    g.titoloY = HostCall::text(c.arg(4));
    g.inPila = booleano(c.arg(5)).value_or(false);
    if (q.chiamante())
        q.chiamante()->grafico(g);
    return {};
}

Value messaggio(cl_Quillex &q, HostCall &c)
{
    const QString t = Quillex::toString(c.arg(0).deref());
    if (q.chiamante())
        q.chiamante()->messaggio(t);
    return {};
}

Value avanzamentoElab(cl_Quillex &q, HostCall &c)
{
    const double i = Quillex::toDouble(c.arg(0).deref());
    const double f = Quillex::toDouble(c.arg(1).deref());
    const double v = Quillex::toDouble(c.arg(2).deref());
    if (!(v >= i && v <= f && i < f))
        return {};
    if (q.chiamante() && q.chiamante()->avanzamento(float(i), float(f), float(v)))
        q.richiediArresto(); // Esc on the strip stops the script at its next loop step
    return {};
}

Value sequenzaTasti(cl_Quillex &q, HostCall &c)
{
    if (q.chiamante())
        q.chiamante()->sequenzaTasti(HostCall::text(c.arg(0)));
    return {};
}

Value includi(cl_Quillex &q, HostCall &c)
{
    const QString nome = Quillex::toString(c.arg(0).deref());
    const QString percorso = FileScript::percorsoIncluso(q.cartellaScript(), nome);
    if (nome.isEmpty() || !QFileInfo(percorso).isFile()) {
        q.addErrore(StringTable::testo(8010).value_or(QString()).replace(QStringLiteral("%1"), nome));
        return {};
    }
    QByteArray dati;
    QString errore;
    if (!SafeFile::loadAtMost(percorso, FileScript::kMassimoByteInclusione, &dati, &errore)) {
        if (SafeFile::lastOsError() != EFBIG)
            Quillex::raiseError(Quillex::ErrFileNotFound);
        q.addErrore(QStringLiteral("Istruzione Includi: %1").arg(errore));
        return {};
    }
    QString codice;
    for (const QString &riga : Ansi::decode(dati).split(QLatin1Char('\n'))) {
        QString r = riga;
        if (r.endsWith(QLatin1Char('\r')))
            r.chop(1);
        codice += r + QStringLiteral("\r\n");
    }
    Quillex::Engine &engine = c.engine();
    const int chunk = engine.chunks() + 1;
    const int notatiPrima = q.inclusioni.fallimenti();
    const bool caricato = engine.addCode(codice);
    if (engine.chunks() >= chunk) // compiled: its procedures' errors name the file
        q.inclusioni.aggiungi(chunk, nome);
    if (!caricato) {
        const Quillex::ScriptErrorInfo e = engine.error();
        q.inclusioni.caricamentoFallito(nome, e, notatiPrima);
        Quillex::raiseError(e.number, e.description);
    }
    return {};
}

} // namespace QxUscita

void FunzioniQuillex::aggiungiUscita(Elenco &x)
{
    using namespace QxUscita;
    x.insert(QStringLiteral("adderrore"), &addErrore);
    x.insert(QStringLiteral("impostachiamante"), &impostaChiamante);
    x.insert(QStringLiteral("inizializza"), &inizializza);
    x.insert(QStringLiteral("scrivi"), &scrivi);
    x.insert(QStringLiteral("coloretesto"), &coloreTesto);
    x.insert(QStringLiteral("scrivimatrice"), &scriviMatrice);
    x.insert(QStringLiteral("scrivifile"), &scriviFile);
    x.insert(QStringLiteral("grafico"), &grafico);
    x.insert(QStringLiteral("messaggio"), &messaggio);
    x.insert(QStringLiteral("avanzamentoelab"), &avanzamentoElab);
    x.insert(QStringLiteral("sequenzatasti"), &sequenzaTasti);
    x.insert(QStringLiteral("includi"), &includi);
}
