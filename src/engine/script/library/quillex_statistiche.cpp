// The statistics members: delay, record delay and frequency of a pair; the statistics of a
// series of formations; probability, theoretical cycle, combinations and Lotto prizes.
#include "argomentiquillex.h"
#include "cl_quillex.h"
#include "funzioniquillex.h"

#include <archives/cl_archivio.h>
#include <archives/statistichearchivio.h>
#include <core/combinatoria.h>
#include <core/modlanguage.h>
#include <core/premi.h>
#include <core/principale.h>
#include <script/interpreter/convert.h>
#include <script/interpreter/errors.h>

#include <array>
#include <cmath>

namespace QxStatistiche {

using namespace ArgomentiQuillex;
using Quillex::HostCall;
using Quillex::Value;

Value i16s(int v) { return Value::integer(std::int16_t(v)); }

enum class MisuraAmbo { Ritardo, Storico, Frequenza };

// The common start of the pair members: archive, pair, wheels and range.
struct Ambo
{
    const cl_archivio *a = nullptr;
    bool lotto = true;
    std::array<std::int16_t, 3> vett{}; // elements 1 and 2: the pair
    std::array<bool, 12> ruote{};
    int iniz = 0;
    int fine = 0;
    bool jolly = false;
};

// The pair wheel rule: the script code compared unchanged with 1..12.
std::array<bool, 12> ruoteAmbo(double r)
{
    std::array<bool, 12> s{};
    if (r >= 1 && r <= 10 && r == std::floor(r))
        s[std::size_t(r)] = true;
    else if (r == 11)
        std::fill(s.begin() + 1, s.begin() + 11, true);
    else if (r == 12)
        s[11] = true;
    return s;
}

// nullopt when the member answers 0 (after the game message when there is one).
std::optional<Ambo> preparaAmbo(cl_Quillex &q, HostCall &c, double r, const char *nome)
{
    Ambo x;
    x.vett[1] = Quillex::toInteger(c.arg(1).deref());
    x.vett[2] = Quillex::toInteger(c.arg(2).deref());
    const bool inter = c.arg(5).deref().rawBool();
    x.jolly = c.arg(6).deref().rawBool();
    if (inter) {
        const std::int16_t g = Quillex::toInteger(Value::dbl(r));
        if (g < 1 || g > 7) {
            q.addErrore(QStringLiteral("Funzione %1: gioco indicato non valido per il lotto internazionale")
                            .arg(QLatin1String(nome)));
            return std::nullopt;
        }
        x.lotto = false;
        x.a = archivio(g);
    } else {
        x.a = archivio(0);
        x.ruote = ruoteAmbo(r);
    }
    if (!x.a)
        return std::nullopt;
    const int nn = x.lotto ? 90 : x.a->getNN();
    if (x.vett[1] < 1 || x.vett[1] > nn || x.vett[2] < 1 || x.vett[2] > nn)
        return std::nullopt;
    x.iniz = Quillex::toInteger(c.arg(3).deref());
    x.fine = Quillex::toInteger(c.arg(4).deref());
    if (x.iniz == 0)
        x.iniz = x.a->iniric;
    if (x.fine == 0)
        x.fine = x.a->finric;
    return x;
}

// One draw of the scan: whether it counts and how many times the pair came out.
struct EsitoAmbo
{
    bool conta = false;
    int volte = 0;
};

EsitoAmbo esitoAmbo(const Ambo &x, const Archivi::MatriceEstrazioni *m, int e)
{
    EsitoAmbo r;
    if (!x.lotto) {
        r.conta = true;
        r.volte = x.a->CorrispVettore(x.vett, e, x.jolly ? 1 : 0) > 1 ? 1 : 0;
        return r;
    }
    for (int w = 1; w <= 11; ++w) {
        if (!x.ruote[std::size_t(w)] || m->at(e, w, 1) < 1)
            continue;
        r.conta = true;
        int k = 0;
        for (int p = 1; p <= 5; ++p) {
            const int n = m->at(e, w, p);
            k += (n == x.vett[1] ? 1 : 0) + (n == x.vett[2] ? 1 : 0);
        }
        r.volte += k > 1 ? 1 : 0;
    }
    return r;
}

Value misuraAmbo(cl_Quillex &q, HostCall &c, double r, MisuraAmbo misura, const char *nome)
{
    const std::optional<Ambo> x = preparaAmbo(q, c, r, nome);
    if (!x)
        return i16s(0);
    const Archivi::MatriceEstrazioni *m = x->lotto ? &q.matrice(0) : nullptr;
    const int da = std::max(x->iniz, 1);
    const int a = std::min(x->fine, x->a->NumeroEstrazioni);
    int conta = 0, record = 0, frequenza = 0;
    if (misura == MisuraAmbo::Ritardo) {
        for (int e = a; e >= da; --e) {
            if (!x->a->getEstrProc(e))
                continue;
            const EsitoAmbo h = esitoAmbo(*x, m, e);
            if (h.volte > 0)
                break;
            conta += h.conta ? 1 : 0;
        }
        return i16s(conta);
    }
    for (int e = da; e <= a; ++e) {
        if (!x->a->getEstrProc(e))
            continue;
        const EsitoAmbo h = esitoAmbo(*x, m, e);
        frequenza += h.volte;
        if (h.volte > 0) {
            record = std::max(record, conta);
            conta = 0;
        } else if (h.conta) {
            ++conta;
        }
    }
    return i16s(misura == MisuraAmbo::Storico ? record + Principale::RitStorico() : frequenza);
}

Value amboRitardo(cl_Quillex &q, HostCall &c)
{
    const double r = Quillex::toDouble(c.arg(0).deref()); // a failure here reaches the script
    try {
        return misuraAmbo(q, c, r, MisuraAmbo::Ritardo, "AmboRitardo");
    } catch (const Quillex::ScriptError &e) {
        if (e.fatal)
            throw;
        return i16s(0);
    }
}

// AmboStorico and AmboFrequenza trap the conversion of r too: the game message and 0.
Value misuraAmboIntrappolata(cl_Quillex &q, HostCall &c, MisuraAmbo misura, const char *nome)
{
    const std::optional<double> r = reale(c.arg(0));
    if (!r) {
        q.addErrore(QStringLiteral("Funzione %1: gioco indicato non valido per il lotto internazionale")
                        .arg(QLatin1String(nome)));
        return i16s(0);
    }
    return misuraAmbo(q, c, *r, misura, nome);
}

Value amboStorico(cl_Quillex &q, HostCall &c) { return misuraAmboIntrappolata(q, c, MisuraAmbo::Storico, "AmboStorico"); }
Value amboFrequenza(cl_Quillex &q, HostCall &c) { return misuraAmboIntrappolata(q, c, MisuraAmbo::Frequenza, "AmboFrequenza"); }

// The formations of a series: a vector is one formation, a table one per second index.
std::optional<QList<QList<int>>> formazioni(const Value &v)
{
    const Value &x = v.deref();
    const int dim = Quillex::ArrayAccess::dimensions(x);
    if (dim < 1 || dim > 2)
        return std::nullopt;
    QList<QList<int>> out;
    const int u1 = Quillex::ArrayAccess::upperBound(x, 0);
    const int u2 = dim == 2 ? Quillex::ArrayAccess::upperBound(x, 1) : 1;
    for (int j = 1; j <= u2; ++j) {
        QList<int> f{0};
        for (int i = 1; i <= u1; ++i) {
            const Value *e = dim == 2 ? Quillex::ArrayAccess::element(x, {i, j}) : Quillex::ArrayAccess::element(x, {i});
            f.append(e ? intero(*e).value_or(0) : 0);
        }
        out.append(f);
    }
    if (u1 <= 0)
        out = {QList<int>{0}};
    return out;
}

Value serie(cl_Quillex &q, HostCall &c, Principale::TipoSerie tipo, const char *nome)
{
    const auto risultato = [tipo](std::int32_t v) {
        return int(tipo) >= 4 ? Value::integer(std::int16_t(v)) : Value::lng(v);
    };
    const std::int32_t gioco = Quillex::toLong(c.arg(5).deref());
    const std::optional<int> sorte = intero(c.arg(4));
    const QString intestazione = QStringLiteral("Istruzione %1: ").arg(QLatin1String(nome));
    if (sorte && *sorte >= 11 && gioco != 0) {
        q.addErrore(intestazione + QStringLiteral("Sorte non valida."));
        return risultato(-1);
    }
    QList<int> ruote;
    if (gioco == 0) {
        const Value &r = c.arg(3).deref();
        if (Quillex::ArrayAccess::dimensions(r) != 1)
            Quillex::raiseError(Quillex::ErrTypeMismatch);
        for (int i = 1; i <= Quillex::ArrayAccess::upperBound(r, 0); ++i)
            ruote.append(intero(*Quillex::ArrayAccess::element(r, {i})).value_or(0));
    }
    const std::optional<int> inizio = intero(c.arg(0));
    const std::optional<int> fine = intero(c.arg(1));
    const std::optional<bool> jolly = booleano(c.arg(6));
    const std::optional<QList<QList<int>>> f = formazioni(c.arg(2));
    if (!sorte || !inizio || !fine || !jolly || !f || gioco < 0 || gioco > 7)
        return risultato(-1);
    const std::int32_t v = Principale::CalcolaSerie(int(tipo), *inizio, *fine, *f, ruote, *sorte, int(gioco), *jolly);
    if (v == -2) {
        q.addErrore(intestazione + modLanguage::TestoLingua(QStringLiteral("errparametri"), QStringLiteral("dialog")));
        return risultato(-1);
    }
    return risultato(v);
}

Value serieRitardo(cl_Quillex &q, HostCall &c) { return serie(q, c, Principale::TipoSerie::Ritardo, "SerieRitardo"); }
Value serieStorico(cl_Quillex &q, HostCall &c) { return serie(q, c, Principale::TipoSerie::Storico, "SerieStorico"); }
Value serieFreq(cl_Quillex &q, HostCall &c) { return serie(q, c, Principale::TipoSerie::Frequenza, "SerieFreq"); }
Value serieEstrazioneStorico(cl_Quillex &q, HostCall &c)
{
    return serie(q, c, Principale::TipoSerie::EstrazioneStorico, "SerieEstrazioneStorico");
}
Value seriePrima(cl_Quillex &q, HostCall &c) { return serie(q, c, Principale::TipoSerie::Prima, "SeriePrima"); }
Value serieUltima(cl_Quillex &q, HostCall &c) { return serie(q, c, Principale::TipoSerie::Ultima, "SerieUltima"); }

// The probability of Prob and CicloTeorico; the converter raises or yields nullopt.
template <typename Conv>
std::optional<double> probabilita(HostCall &c, Conv conv)
{
    std::array<int, 5> v{};
    for (int i = 0; i < 5; ++i) {
        const std::optional<int> x = conv(c.arg(i));
        if (!x)
            return std::nullopt;
        v[std::size_t(i)] = *x;
    }
    return Principale::ProbabilitaSorte(v[0], v[1], v[2], 1, v[3], v[4], false);
}

Value prob(cl_Quillex &, HostCall &c)
{
    return Value::dbl(probabilita(c, [](const Value &v) { return intero(v); }).value_or(0.0));
}

Value cicloTeorico(cl_Quillex &, HostCall &c)
{
    const double p = *probabilita(c, [](const Value &v) { return std::optional<int>(Quillex::toInteger(v.deref())); });
    if (p == 0)
        Quillex::raiseError(Quillex::ErrDivByZero);
    return Value::dbl(1.0 / p);
}

Value combinazioni(cl_Quillex &, HostCall &c)
{
    const int n = Quillex::toInteger(c.arg(0).deref());
    const int k = Quillex::toInteger(c.arg(1).deref());
    const double v = std::nearbyint(Principale::Combinazioni(n, k));
    if (v > 2147483647.0 || v < -2147483648.0)
        Quillex::raiseError(Quillex::ErrOverflow);
    return Value::lng(std::int32_t(v));
}

Value vincita(cl_Quillex &, HostCall &c)
{
    const std::optional<int> nn = intero(c.arg(0));
    const std::optional<int> s = intero(c.arg(1));
    if (!nn || !s || *nn < 1 || *nn > 10)
        return Value::dbl(0);
    return Value::dbl(Principale::PremioLotto(*s == 11 ? -1 : *s, *nn));
}

} // namespace QxStatistiche

void FunzioniQuillex::aggiungiStatistiche(Elenco &x)
{
    using namespace QxStatistiche;
    x.insert(QStringLiteral("amboritardo"), &amboRitardo);
    x.insert(QStringLiteral("ambostorico"), &amboStorico);
    x.insert(QStringLiteral("ambofrequenza"), &amboFrequenza);
    x.insert(QStringLiteral("serieritardo"), &serieRitardo);
    x.insert(QStringLiteral("seriestorico"), &serieStorico);
    x.insert(QStringLiteral("seriefreq"), &serieFreq);
    x.insert(QStringLiteral("serieestrazionestorico"), &serieEstrazioneStorico);
    x.insert(QStringLiteral("serieprima"), &seriePrima);
    x.insert(QStringLiteral("serieultima"), &serieUltima);
    x.insert(QStringLiteral("prob"), &prob);
    x.insert(QStringLiteral("cicloteorico"), &cicloTeorico);
    x.insert(QStringLiteral("combinazioni"), &combinazioni);
    x.insert(QStringLiteral("vincita"), &vincita);
}
