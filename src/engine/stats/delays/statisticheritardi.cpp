#include "statisticheritardi.h"

#include <archives/cl_archivio.h>
#include <core/principale.h>
#include <stats/tables/regolaestrazioni.h>

#include <QLocale>

#include <algorithm>

namespace StatisticheRitardi {
namespace {

// The walk's state: the counter of counted draws, each number's last appearance and the
// classes with their per-draw marks (bands).
struct ContaRitardi
{
    const Opzioni &o;
    Risultato &r;
    int n = 0;                     // counted draws before the current one
    std::vector<int> ultima;       // per number: counter after its last draw, 0 = never
    std::vector<char> uscito;      // per number: out in the current draw
    std::array<bool, kFasce + 1> toccata{};

    int classe(int d) const { return o.perFasce ? fascia(o.limiti, d) : d; }

    void occorrenza(int c, int e)
    {
        Classe &k = r.classi[std::size_t(c)];
        ++k.fre;
        ++r.totaleUscite;
        k.ultima = e;
        if (o.perFasce) {
            toccata[std::size_t(c)] = true;
            return;
        }
        k.sto = std::max(k.sto, n - k.rit);
        k.rit = n + 1;
    }

    // The exits of one wheel (or of the whole draw) of numbers x[0..conta-1].
    void ruota(const int *x, int conta, int e, bool conta_uscite)
    {
        for (int j = 0; j < conta; ++j) {
            const int d = n - ultima[std::size_t(x[j])];
            uscito[std::size_t(x[j])] = 1;
            if (!conta_uscite)
                continue;
            r.ritardoMassimo = std::max(r.ritardoMassimo, d);
            const int u = ultima[std::size_t(x[j])];
            const int c = classe(d);
            if (o.sorte == 1) {
                occorrenza(c, e);
                continue;
            }
            for (int k = j + 1; k < conta; ++k) {
                if (ultima[std::size_t(x[k])] != u)
                    continue;
                if (o.sorte == 2) {
                    occorrenza(c, e);
                    continue;
                }
                for (int h = k + 1; h < conta; ++h)
                    if (ultima[std::size_t(x[h])] == u)
                        occorrenza(c, e);
            }
        }
    }

    void fineEstrazione()
    {
        for (std::size_t x = 0; x < uscito.size(); ++x)
            if (uscito[x]) {
                ultima[x] = n + 1;
                uscito[x] = 0;
            }
        if (o.perFasce)
            for (int b = 1; b <= kFasce; ++b)
                if (toccata[std::size_t(b)]) {
                    Classe &k = r.classi[std::size_t(b)];
                    k.sto = std::max(k.sto, n - k.rit);
                    k.rit = n + 1;
                    toccata[std::size_t(b)] = false;
                }
        ++n;
    }
};

// The numbers of a wheel or draw row within 1..nn, in position order.
int leggi(const std::uint8_t *celle, int posizioni, int nn, int *x)
{
    int conta = 0;
    for (int p = 0; p < posizioni; ++p)
        if (celle[p] >= 1 && celle[p] <= nn)
            x[conta++] = celle[p];
    return conta;
}

} // namespace

int fascia(const std::array<int, 6> &limiti, int ritardo)
{
    for (int b = 0; b < 6; ++b)
        if (ritardo < limiti[std::size_t(b)])
            return b + 1;
    return kFasce;
}

Risultato Calcola(const cl_archivio &a, const Opzioni &o, Progress &p)
{
    Risultato r;
    r.opzioni = o;
    const Archivi::MatriceEstrazioni &m = a.matriceEstr();
    const bool lotto = m.ruote() > 0;
    const int nn = a.getNN();
    const int fine = std::min(a.finric, m.estrazioni());
    r.classi.assign(std::size_t(o.perFasce ? kFasce + 1 : std::max(fine, 0) + 1), Classe{});
    ContaRitardi c{o, r, 0, {}, {}, {}};
    c.ultima.assign(std::size_t(nn) + 1, 0);
    c.uscito.assign(std::size_t(nn) + 1, 0);
    std::array<bool, 12> ruote{};
    for (int w = 1; w <= 11; ++w)
        ruote[std::size_t(w)] = lotto && a.getRuotaSel(w);
    const TabelleEstratti::RuoteScelte scelte(m, ruote);
    const int posizioni = lotto ? 5 : a.getNE() + (o.jolly ? a.getNB() : 0);
    const int passo = std::max(1, o.perFasce ? 80 : Principale::PassoAvanzamento(a.gioco()));
    ProgressRun corsa(p, QString());
    int x[96];
    for (int e = 1; e <= fine; ++e) {
        if (e == a.iniric)
            for (Classe &k : r.classi)
                k.rit = c.n;
        if (e % passo == 0 && (o.perFasce || a.getEstrProc(e)))
            p.doPercent(1, fine, e);
        if (!a.getEstrProc(e))
            continue;
        const std::uint8_t *riga = m.riga(e);
        const bool conta = e >= a.iniric;
        if (lotto) {
            if (!scelte.qualcunaEstratta(riga))
                continue;
            for (int w = 1; w <= 11; ++w) {
                const std::uint8_t *celle = riga + TabelleEstratti::offset(m, w, 1);
                if (ruote[std::size_t(w)] && celle[0] != 0)
                    c.ruota(x, leggi(celle, 5, nn, x), e, conta);
            }
        } else {
            // The 10eLotto's empty rows (a day the Lotto lacked a wheel) count for nothing.
            if (!TabelleEstratti::giocoEstratto(m, riga))
                continue;
            const int ultimaPos = std::min(posizioni, m.ultimaPosizione());
            const std::uint8_t *celle = riga + TabelleEstratti::offset(m, 0, 1);
            c.ruota(x, leggi(celle, ultimaPos, nn, x), e, conta);
        }
        c.fineEstrazione();
    }
    for (Classe &k : r.classi)
        k.rit = c.n - k.rit;
    if (!o.perFasce)
        r.classi.resize(std::size_t(r.ritardoMassimo + 1));
    return r;
}

std::vector<Riga> Righe(const Risultato &r, const cl_archivio &a, bool eliminaMaiPresenti)
{
    const QLocale l;
    const bool fasce = r.opzioni.perFasce;
    std::vector<Riga> righe;
    double cumulata = 0;
    const auto riga = [&](int c, const QString &ritardo) {
        const Classe &k = r.classi[std::size_t(c)];
        Riga t;
        t[0] = ritardo;
        t[1] = QString::number(k.rit);
        t[2] = QString::number(k.sto + Principale::RitStorico());
        t[3] = QString::number(k.fre);
        if (r.totaleUscite > 0) {
            const double perc = double(k.fre) / double(r.totaleUscite) * 100.0;
            cumulata += perc;
            t[4] = l.toString(perc, 'f', 2);
        } else {
            t[4] = fasce ? QString() : QStringLiteral("-");
        }
        t[5] = l.toString(cumulata, 'f', 2);
        t[6] = k.ultima < 1 ? QStringLiteral("-")
                            : QStringLiteral("[%1]  %2").arg(k.ultima).arg(a.StrData(k.ultima));
        righe.push_back(t);
    };
    if (fasce) {
        const auto &v = r.opzioni.limiti;
        for (int b = 1; b <= kFasce; ++b) {
            const int da = b == 1 ? 0 : v[std::size_t(b - 2)];
            riga(b, b == kFasce ? QStringLiteral("%1 e oltre ").arg(v[5])
                                : QStringLiteral("%1 -%2").arg(da).arg(v[std::size_t(b - 1)] - 1));
        }
        return righe;
    }
    for (int d = 0; d <= r.ritardoMassimo; ++d)
        if (!eliminaMaiPresenti || r.classi[std::size_t(d)].fre > 0)
            riga(d, QString::number(d));
    return righe;
}

void AggiornaFasce(std::array<int, 6> &v, int k)
{
    if (k < 0 || k > 5)
        return;
    // Each change below is itself a move of that bar: the rules spread to its neighbours.
    if (k < 5 && v[std::size_t(k)] >= v[std::size_t(k + 1)] && v[std::size_t(k)] < 250) {
        v[std::size_t(k + 1)] = v[std::size_t(k)] + 1;
        AggiornaFasce(v, k + 1);
    }
    if (k > 0 && v[std::size_t(k - 1)] >= v[std::size_t(k)] && v[std::size_t(k - 1)] > 0) {
        v[std::size_t(k - 1)] = v[std::size_t(k)] - 1;
        AggiornaFasce(v, k - 1);
    }
    if (v[std::size_t(k)] > k + 245) {
        v[std::size_t(k)] = k + 245;
        AggiornaFasce(v, k);
    }
    for (int i = 0; i < 6; ++i)
        if (v[std::size_t(i)] < i) {
            v[std::size_t(i)] = i;
            AggiornaFasce(v, i);
        }
}

QString TestoFascia(const std::array<int, 6> &v, int f)
{
    if (f <= 1)
        return QStringLiteral("Da 0 a %1").arg(v[0] - 1);
    if (f >= kFasce)
        return QStringLiteral("%1 e oltre").arg(v[5]);
    return QStringLiteral("Da %1 a %2").arg(v[std::size_t(f - 2)]).arg(v[std::size_t(f - 1)] - 1);
}

} // namespace StatisticheRitardi
