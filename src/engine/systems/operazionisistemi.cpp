#include "operazionisistemi.h"

#include "finestresistemi.h"

#include <core/avvisi.h>
#include <core/interruzione.h>
#include <core/modlanguage.h>
#include <core/principale.h>
#include <core/testi.h>
#include <platform/progress.h>

#include <QSet>

#include <array>

namespace OperazioniSistemi {

namespace {

// The flagged numbers 1..90 ascending, two digits each, joined by ".".
QString testoFusione(const cl_sistema &a, std::int32_t i, const cl_sistema *b, std::int32_t j)
{
    std::array<bool, 91> flag{};
    for (int p = 1; p <= a.num1max; ++p)
        flag[std::size_t(a.getNumero(i, p))] = true;
    if (b) {
        for (int p = 1; p <= b->num1max; ++p)
            flag[std::size_t(b->getNumero(j, p))] = true;
    }
    QString t;
    for (int n = 1; n <= 90; ++n) {
        if (!flag[std::size_t(n)])
            continue;
        if (!t.isEmpty())
            t += QLatin1Char('.');
        t += QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    }
    return t;
}

QSet<QString> testiDi(const cl_sistema &s) { return QSet<QString>(s.testi().begin(), s.testi().end()); }

cl_sistema eseguiAnd(const cl_sistema &a, const cl_sistema &b)
{
    const QSet<QString> altri = testiDi(b);
    cl_sistema r;
    for (std::int32_t i = 1; i <= a.numeroserie; ++i) {
        if (altri.contains(a.getStringa(i)))
            r.addFormazioneSil(a.getStringa(i), false);
    }
    r.ricalcola();
    return r;
}

cl_sistema eseguiOr(const cl_sistema &a, const cl_sistema &b, Progress &p)
{
    cl_sistema r;
    r.setSvilMatrix(a.getSvilMatrix());
    for (std::int32_t i = 1; i <= b.numeroserie; ++i) {
        if (i % 10 == 0)
            p.msgShow(QStringLiteral("Unione sistemi... ") + QString::number(i));
        r.addFormazioneSil(b.getStringa(i), false);
    }
    p.msgShow(QStringLiteral("Ordinamento formazioni..."));
    r.ricalcola();
    r.ordinaNumeri();
    // One pass with a hash set: each set of numbers kept at its first occurrence.
    QSet<QString> visti;
    cl_sistema u;
    for (std::int32_t g = 1; g <= r.numeroserie; ++g) {
        const QString t = r.getStringa(g);
        if (!visti.contains(t)) {
            visti.insert(t);
            u.addFormazioneSil(t, false);
        }
    }
    u.ricalcola();
    return u;
}

cl_sistema eseguiXor(const cl_sistema &a, const cl_sistema &b)
{
    const QSet<QString> ta = testiDi(a);
    const QSet<QString> tb = testiDi(b);
    cl_sistema r;
    for (std::int32_t i = 1; i <= a.numeroserie; ++i) {
        if (!tb.contains(a.getStringa(i)))
            r.addFormazioneSil(a.getStringa(i), false);
    }
    for (std::int32_t i = 1; i <= b.numeroserie; ++i) {
        if (!ta.contains(b.getStringa(i)))
            r.addFormazioneSil(b.getStringa(i), false);
    }
    r.ricalcola();
    return r;
}

cl_sistema eseguiFusione(const cl_sistema &a, const cl_sistema &b, Progress &p)
{
    cl_sistema r;
    for (std::int32_t i = 1; i <= a.numeroserie; ++i) {
        p.msgShow(QStringLiteral("Fusione...") + QString::number(i));
        r.addFormazioneSil(b.numeroserie < i ? a.getStringa(i) : testoFusione(a, i, &b, i), false);
    }
    for (std::int32_t i = a.numeroserie + 1; i <= b.numeroserie; ++i)
        r.addFormazioneSil(b.getStringa(i), false);
    r.ricalcola();
    return r;
}

// Every pair of series: the one operation whose size is the product of the two systems.
std::optional<cl_sistema> eseguiCombinazione(const cl_sistema &a, const cl_sistema &b, Progress &p)
{
    cl_sistema r;
    // The pairs made so far move the bar, so that one short system beside a long one is seen too.
    const double coppie = double(a.numeroserie) * double(b.numeroserie);
    const std::int64_t passo = std::max<std::int64_t>(1, std::int64_t(coppie / 80));
    std::int64_t fatte = 0;
    for (std::int32_t i = 1; i <= a.numeroserie; ++i) {
        for (std::int32_t j = 1; j <= b.numeroserie; ++j) {
            if (++fatte % passo == 0 && p.doPercent(0, coppie, double(fatte))) {
                Avvisi::mostra(QString(),
                               Principale::ElaborazioneInterrotta() + QStringLiteral(" La combinazione non è stata completata."),
                               Avvisi::Icona::Informazione);
                return std::nullopt;
            }
            r.addFormazioneSil(testoFusione(a, i, &b, j), false);
        }
    }
    r.ricalcola();
    return r;
}

} // namespace

QStringList voci()
{
    return {QStringLiteral("AND (formazioni in comune)"), QStringLiteral("OR (somma formazioni univoche)"),
            QStringLiteral("XOR (somma con esclusione form. in comune)"), QStringLiteral("Fusione"),
            QStringLiteral("Combinazione")};
}

std::optional<cl_sistema> esegui(const cl_sistema &corrente, const cl_sistema &secondo, Operazione op, Progress &p)
{
    switch (op) {
    case Operazione::AND: return eseguiAnd(corrente, secondo);
    case Operazione::OR: return eseguiOr(corrente, secondo, p);
    case Operazione::XOR: return eseguiXor(corrente, secondo);
    case Operazione::Fusione: return eseguiFusione(corrente, secondo, p);
    case Operazione::Combinazione:
        if (corrente.num1max + secondo.num1max > 10) {
            Avvisi::mostra(modLanguage::TestoLingua(QStringLiteral("errore"), QStringLiteral("dialog")),
                           QStringLiteral("Impossibile effettuare la combinazione. L'operazione porterebbe a un sistema "
                                          "con più di 10 numeri per colonna."),
                           Avvisi::Icona::Informazione, Sistemi::kPaginaGestione);
            return std::nullopt;
        }
        return eseguiCombinazione(corrente, secondo, p);
    }
    return std::nullopt;
}

bool OperazioniSistemi(const cl_sistema &corrente, const std::function<void(cl_sistema &&)> &apri)
{
    Sistemi::SceltaOpzioni o;
    o.voci = voci();
    o.scelta = 1;
    o.paginaAiuto = Sistemi::kPaginaGestione;
    if (!Sistemi::chiediOpzioni(o) || o.scelta < 0 || o.scelta > 4)
        return false;
    cl_sistema secondo;
    QString nome;
    if (!secondo.apriSistema(nome))
        return false;
    Progress &p = Sistemi::progresso();
    std::optional<cl_sistema> r;
    {
        ProgressRun run(p, QString());
        r = esegui(corrente, secondo, Operazione(o.scelta), p);
    }
    if (!r)
        return false;
    const QString titolo = QStringLiteral("Operazione conclusa");
    if (r->numeroserie == 0) {
        Avvisi::mostra(titolo, QStringLiteral("Dall'elaborazione eseguita non sono state ottenute formazioni valide."),
                       Avvisi::Icona::Informazione);
        return false;
    }
    const QString domanda = QStringLiteral("Il sistema attuale contiene %1 formazioni.\r\nIl sistema selezionato contiene "
                                           "%2 formazioni.\r\nE' stato generato un sistema risultante contenente %3 "
                                           "formazioni.\r\nAprire il sistema risultante dall'operazione in una nuova "
                                           "finestra?")
                                .arg(corrente.numeroserie)
                                .arg(secondo.numeroserie)
                                .arg(r->numeroserie);
    if (Sistemi::chiedi(titolo, domanda, Sistemi::Pulsanti::SiNo, Sistemi::IconaDomanda::Informazione) == Sistemi::No)
        return false;
    apri(std::move(*r));
    return true;
}

} // namespace OperazioniSistemi
