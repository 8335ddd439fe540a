// The draw and archive members: numbers of a draw, dates and ordinals, the archive's size
// and search range, the active flags, date searches, the analytic board, the wheel chooser.
#include "argomentiquillex.h"
#include "cl_quillex.h"
#include "funzioniquillex.h"

#include <archives/cl_archivio.h>
#include <core/nomi.h>
#include <core/notifiche.h>
#include <core/stringtable.h>
#include <platform/vbnumerics.h>
#include <script/interpreter/convert.h>
#include <stats/boards/cl_tabellone.h>

#include <algorithm>

namespace QxArchivio {

using namespace ArgomentiQuillex;
using Quillex::HostCall;
using Quillex::Value;

Value i16(int v) { return Value::integer(std::int16_t(v)); }
Value testo(const QString &s) { return Value::string(s); }

// The archive of the game argument at index i (nullptr for none).
const cl_archivio *archivioArg(HostCall &c, int i)
{
    const int g = gioco(c.arg(i));
    return g < 0 ? nullptr : archivio(g);
}

bool inArchivio(const cl_archivio &a, int e) { return e >= 1 && e <= a.NumeroEstrazioni; }

Value estrazioneIni(cl_Quillex &, HostCall &c)
{
    const cl_archivio *a = archivioArg(c, 0);
    return i16(a ? a->iniric : 0);
}

Value estrazioneFin(cl_Quillex &, HostCall &c)
{
    const cl_archivio *a = archivioArg(c, 0);
    return i16(a ? a->finric : 0);
}

Value estrazioniArchivio(cl_Quillex &, HostCall &c)
{
    const cl_archivio *a = archivioArg(c, 0);
    return i16(a ? a->NumeroEstrazioni : 0);
}

Value estrazioniRicerca(cl_Quillex &, HostCall &c)
{
    const cl_archivio *a = archivioArg(c, 1);
    if (!a)
        return i16(0);
    return i16(booleano(c.arg(0)).value_or(false) ? a->estrAttive() : a->finric - a->iniric + 1);
}

// The date of draw e of the game at argument i; nullopt outside the archive.
std::optional<QDateTime> dataDi(HostCall &c, int i)
{
    const cl_archivio *a = archivioArg(c, i);
    const std::optional<int> e = intero(c.arg(0));
    if (!a || !e || !inArchivio(*a, *e))
        return std::nullopt;
    return Vb::toDateTime(a->getData(*e));
}

Value anno(cl_Quillex &, HostCall &c) { const auto d = dataDi(c, 1); return i16(d ? d->date().year() : 0); }
Value mese(cl_Quillex &, HostCall &c) { const auto d = dataDi(c, 1); return i16(d ? d->date().month() : 0); }
Value giorno(cl_Quillex &, HostCall &c) { const auto d = dataDi(c, 1); return i16(d ? d->date().day() : 0); }

Value dataEstrazione(cl_Quillex &, HostCall &c)
{
    const cl_archivio *a = archivioArg(c, 2);
    const std::optional<int> e = intero(c.arg(0));
    if (!a || !e || !inArchivio(*a, *e))
        return testo(QString());
    return testo(booleano(c.arg(1)).value_or(false) ? a->DataLunga(*e) : a->StrData(*e));
}

Value indiceAnnuale(cl_Quillex &, HostCall &c)
{
    const cl_archivio *a = archivioArg(c, 1);
    const std::optional<int> e = intero(c.arg(0));
    return i16(a && e && inArchivio(*a, *e) ? a->getIndiceAnn(*e) : 0);
}

Value indiceMensile(cl_Quillex &, HostCall &c)
{
    const cl_archivio *a = archivioArg(c, 1);
    const std::optional<int> e = intero(c.arg(0));
    return i16(a && e && inArchivio(*a, *e) ? a->getIndiceMens(*e) : 0);
}

Value estrazioneAttivata(cl_Quillex &, HostCall &c)
{
    const cl_archivio *a = archivioArg(c, 1);
    const std::optional<int> e = intero(c.arg(0));
    return Value::boolean(a && e && inArchivio(*a, *e) && a->getEstrProc(*e));
}

Value estratto(cl_Quillex &, HostCall &c)
{
    const int g = gioco(c.arg(3));
    const cl_archivio *a = g < 0 ? nullptr : archivio(g);
    if (!a)
        return i16(0);
    const std::optional<int> n = intero(c.arg(0));
    const std::optional<int> p = intero(c.arg(2));
    if (!n || !p)
        return i16(0);
    if (g != 0)
        return i16(a->getEstratto(*n, *p));
    const int w = RuotaInterna(c.arg(1));
    if (w < 1 || *p < 1 || *p > 5)
        return i16(0);
    return i16(a->getEstratto(*n, w, *p));
}

Value posizione(cl_Quillex &, HostCall &c)
{
    const cl_archivio *a = archivio(0);
    const int w = RuotaInterna(c.arg(1));
    const std::optional<int> e = intero(c.arg(0));
    const std::optional<int> n = intero(c.arg(2));
    if (!a || w < 1 || !e || !n || *n < 1 || !inArchivio(*a, *e))
        return i16(0); // 0 is no number: a wheel not drawn holds it everywhere
    for (int p = 1; p <= 5; ++p)
        if (a->getEstratto(*e, w, p) == *n)
            return i16(p);
    return i16(0);
}

// The numbers 1..getNE of a draw of a game without wheels, two digits each, joined.
QString numeriUniti(const cl_archivio &a, int e, const QString &separatore)
{
    if (!inArchivio(a, e))
        return {};
    QString s;
    for (int p = 1; p <= a.getNE(); ++p) {
        if (p > 1)
            s += separatore;
        s += QStringLiteral("%1").arg(a.getEstratto(e, p), 2, 10, QLatin1Char('0'));
    }
    return s;
}

Value stringaEstratti(cl_Quillex &q, HostCall &c)
{
    const std::int32_t g = lungo(c.arg(3)).value_or(0);
    const std::optional<int> n = intero(c.arg(0));
    const QString separatore = HostCall::text(c.arg(2));
    if (g > 7) {
        q.addErrore(QStringLiteral("Passato valore di codice gioco non valido (") + HostCall::text(c.arg(3))
                    + QStringLiteral(") a funzione StringaEstratti."));
        return testo(QString());
    }
    const cl_archivio *a = g < 0 ? nullptr : archivio(g);
    if (!a || !n)
        return testo(QString());
    if (g == 0) {
        const int w = RuotaInterna(c.arg(1));
        if (w < 1) {
            q.addErrore(QStringLiteral("Passato valore di ruota non valido (") + HostCall::text(c.arg(1))
                        + QStringLiteral(") a funzione StringaEstratti."));
            return testo(QString());
        }
        return testo(a->StringaEstr(*n, w, separatore));
    }
    if (g == 1)
        return testo(a->StringaEstr(*n));
    if (g == 2)
        return testo(numeriUniti(*a, *n, separatore));
    return testo(a->StringaEstr(*n, separatore));
}

// The numbers MinimoE and MassimoE compare; empty when there is none to compare.
std::vector<int> numeriConfrontati(HostCall &c)
{
    std::vector<int> v;
    const std::int32_t g = c.arg(2).deref().rawLong();
    const cl_archivio *a = g >= 0 && g <= 7 ? archivio(int(g)) : nullptr;
    const std::optional<int> e = intero(c.arg(0));
    if (!a || !e || !inArchivio(*a, *e))
        return v;
    if (g == 0) {
        const int w = RuotaInterna(c.arg(1));
        if (w < 1)
            return v;
        for (int p = 1; p <= 5; ++p)
            v.push_back(a->getEstratto(*e, w, p));
    } else {
        for (int p = 1; p <= a->getNE(); ++p)
            v.push_back(a->getEstratto(*e, p));
    }
    return v;
}

Value minimoE(cl_Quillex &, HostCall &c)
{
    const std::vector<int> v = numeriConfrontati(c);
    return i16(v.empty() ? 0 : *std::min_element(v.begin(), v.end()));
}

Value massimoE(cl_Quillex &, HostCall &c)
{
    const std::vector<int> v = numeriConfrontati(c);
    return i16(v.empty() ? 0 : *std::max_element(v.begin(), v.end()));
}

Value sommaEstratti(cl_Quillex &, HostCall &c)
{
    const std::optional<int> e = intero(c.arg(0));
    const std::optional<int> r = intero(c.arg(1));
    if (!e || !r)
        return i16(0);
    int somma = 0;
    if (!c.arg(2).deref().rawBool()) {
        const cl_archivio *a = archivio(0);
        if (!a)
            return i16(0);
        const int da = *r == 11 ? 1 : *r == 12 ? 11 : *r;
        const int a_ = *r == 11 ? 10 : da;
        if (da < 1 || da > 11)
            return i16(0);
        for (int w = da; w <= a_; ++w)
            for (int p = 1; p <= 5; ++p)
                somma += a->getEstratto(*e, w, p);
        return i16(somma);
    }
    const cl_archivio *a = *r >= 1 && *r <= 7 ? archivio(*r) : nullptr;
    if (!a)
        return i16(0);
    const int ultima = a->getNE() + (c.arg(3).deref().rawBool() ? a->getNB() : 0);
    for (int p = 1; p <= ultima; ++p)
        somma += a->getEstratto(*e, p);
    return i16(somma);
}

Value ripetizioni(cl_Quillex &, HostCall &c)
{
    const cl_archivio *a = archivio(0);
    const std::optional<int> n = intero(c.arg(0));
    const std::optional<int> e = intero(c.arg(1));
    if (!a || !n || !e)
        return i16(0);
    const int ultima = c.arg(2).deref().rawBool() ? 11 : 10;
    int conta = 0;
    for (int w = 1; w <= ultima; ++w)
        for (int p = 1; p <= 5; ++p)
            conta += a->getEstratto(*e, w, p) == *n ? 1 : 0;
    return i16(conta);
}

Value scriviEstrazione(cl_Quillex &q, HostCall &c)
{
    const cl_archivio *a = archivio(0);
    const std::optional<int> e = intero(c.arg(0));
    if (!a || !e || !q.chiamante())
        return {};
    const bool nomi = c.arg(1).deref().rawBool();
    const int ultima = c.arg(2).deref().rawBool() ? 11 : 10;
    for (int w = 1; w <= ultima; ++w) {
        QString riga = nomi ? Principale::NomeRuota(w).leftJustified(12, QLatin1Char(' ')) : QString();
        q.scrivi(riga + a->StringaEstr(*e, w, QStringLiteral("  ")), false, true);
    }
    return {};
}

// The steps after a script changed active flags.
void dopoImpostazione(cl_archivio &a)
{
    a.daScript = true;
    a.resettaAmbiTerni();
    Notifiche::aggGrafEstremi();
}

Value impostaEstrazione(cl_Quillex &, HostCall &c)
{
    const std::optional<std::int32_t> g = lungo(c.arg(2));
    cl_archivio *a = g && *g >= 0 && *g <= 7 ? archivioScrivibile(int(*g)) : nullptr;
    if (!a)
        return {};
    const std::optional<int> e = intero(c.arg(0));
    const std::optional<bool> v = booleano(c.arg(1));
    if (e && v && inArchivio(*a, *e))
        a->setEstrProc(*e, *v);
    dopoImpostazione(*a);
    return {};
}

Value impostaNessunaEstrazione(cl_Quillex &, HostCall &c)
{
    const std::optional<std::int32_t> g = lungo(c.arg(0));
    cl_archivio *a = g && *g >= 0 && *g <= 7 ? archivioScrivibile(int(*g)) : nullptr;
    if (!a)
        return {};
    for (int e = 1; e <= a->NumeroEstrazioni; ++e)
        a->setEstrProc(e, false);
    dopoImpostazione(*a);
    return {};
}

Value primaPrecedente(cl_Quillex &, HostCall &c)
{
    const cl_archivio *a = archivio(0);
    const std::optional<double> d = data(c.arg(0));
    if (!a || !d || a->NumeroEstrazioni < 1)
        return i16(0);
    if (*d < a->getData(1))
        return i16(1);
    int e = a->NumeroEstrazioni;
    while (e > 1 && a->getData(e) > *d)
        --e;
    return i16(e);
}

Value primaSuccessiva(cl_Quillex &q, HostCall &c)
{
    const cl_archivio *a = archivio(0);
    if (!a || a->NumeroEstrazioni < 1)
        return i16(0);
    const int ultima = a->NumeroEstrazioni;
    const std::optional<double> d = data(c.arg(0));
    if (!d || *d > a->getData(ultima)) {
        q.addErrore(StringTable::testo(8012).value_or(QString()));
        return i16(ultima);
    }
    int e = 1;
    while (e < ultima && a->getData(e) < *d)
        ++e;
    return i16(e);
}

Value generaAnalitico(cl_Quillex &q, HostCall &c)
{
    q.tabellone.reset();
    const std::int16_t e = Quillex::toInteger(c.arg(0).deref()); // a failure reaches the script
    const cl_archivio *a = archivio(0);
    if (!a)
        return {};
    q.tabellone = std::make_unique<cl_tabellone>(*a);
    q.tabellone->generaTab(e, false);
    return {};
}

Value tabelloneAnalitico(cl_Quillex &q, HostCall &c)
{
    if (!q.tabellone)
        return i16(0);
    const std::optional<int> rit = intero(c.arg(0));
    const std::optional<int> r = intero(c.arg(1));
    const std::optional<int> p = intero(c.arg(2));
    if (!rit || !r || !p)
        return i16(0);
    if (*rit == 0 && *p == 0) {
        // The largest delay takes the script's wheel codes: 0 all wheels, 12 (NZ_) the
        // Nazionale; 11 (TU_) names no single board.
        const int w = *r == 12 ? 11 : *r;
        if (w < 0 || w > 11 || *r == 11)
            return i16(0);
        return i16(q.tabellone->getMaxRit(w));
    }
    // A cell takes the board's own wheel index, unchanged: 1..10, 11 the Nazionale. The board
    // keeps no cells for all wheels (0), so that and any other index give an empty cell.
    return i16(q.tabellone->getEstratto(*rit, *r, *p));
}

Value scegliRuota(cl_Quillex &q, HostCall &)
{
    if (!q.chiamante())
        return i16(0);
    const int scelta = q.chiamante()->scegliRuota();
    return i16(scelta == 11 ? 12 : scelta >= 1 && scelta <= 10 ? scelta : 0);
}

} // namespace QxArchivio

void FunzioniQuillex::aggiungiArchivio(Elenco &x)
{
    using namespace QxArchivio;
    x.insert(QStringLiteral("estrazioneini"), &estrazioneIni);
    x.insert(QStringLiteral("estrazionefin"), &estrazioneFin);
    x.insert(QStringLiteral("estrazioniarchivio"), &estrazioniArchivio);
    x.insert(QStringLiteral("estrazioniricerca"), &estrazioniRicerca);
    x.insert(QStringLiteral("anno"), &anno);
    x.insert(QStringLiteral("mese"), &mese);
    x.insert(QStringLiteral("giorno"), &giorno);
    x.insert(QStringLiteral("dataestrazione"), &dataEstrazione);
    x.insert(QStringLiteral("indiceannuale"), &indiceAnnuale);
    x.insert(QStringLiteral("indicemensile"), &indiceMensile);
    x.insert(QStringLiteral("estrazioneattivata"), &estrazioneAttivata);
    x.insert(QStringLiteral("estratto"), &estratto);
    x.insert(QStringLiteral("posizione"), &posizione);
    x.insert(QStringLiteral("stringaestratti"), &stringaEstratti);
    x.insert(QStringLiteral("minimoe"), &minimoE);
    x.insert(QStringLiteral("massimoe"), &massimoE);
    x.insert(QStringLiteral("sommaestratti"), &sommaEstratti);
    x.insert(QStringLiteral("ripetizioni"), &ripetizioni);
    x.insert(QStringLiteral("scriviestrazione"), &scriviEstrazione);
    x.insert(QStringLiteral("impostaestrazione"), &impostaEstrazione);
    x.insert(QStringLiteral("impostanessunaestrazione"), &impostaNessunaEstrazione);
    x.insert(QStringLiteral("primaprecedente"), &primaPrecedente);
    x.insert(QStringLiteral("primasuccessiva"), &primaSuccessiva);
    x.insert(QStringLiteral("generaanalitico"), &generaAnalitico);
    x.insert(QStringLiteral("tabelloneanalitico"), &tabelloneAnalitico);
    x.insert(QStringLiteral("scegliruota"), &scegliRuota);
}
