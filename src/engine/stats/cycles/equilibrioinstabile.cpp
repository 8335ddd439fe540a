#include "equilibrioinstabile.h"

#include <archives/cl_archivio.h>
#include <core/combinatoria.h>
#include <core/nomi.h>

#include <algorithm>
#include <cstdint>

namespace EquilibrioInstabile {

namespace {

constexpr std::size_t kAmbi = 4006; // IndiceAmbo 1..4005

// Presences of one partition, 16 bits a cell (the wheels summed reach 36 x 11): cycle 1..begun,
// wheel slot, number 0..90; and each number's occurrences in the partition.
struct Presenze
{
    int cicli = 0;   // begun
    int completi = 0; // C
    int ruote = 1;   // slots
    bool incompleto = false;
    std::vector<std::uint16_t> v;

    std::array<int, 91> frequenze{}; // -1 until asked
    // The occurrences of a number in every cycle of the partition (current one included),
    // counted when first asked.
    [[nodiscard]] int frequenza(int n)
    {
        int &f = frequenze[std::size_t(n)];
        if (f >= 0)
            return f;
        f = 0;
        for (int c = 1; c <= cicli; ++c)
            for (int s = 0; s < ruote; ++s)
                f += at(c, s, n);
        return f;
    }

    [[nodiscard]] int at(int c, int s, int n) const
    {
        return v[(std::size_t(c) * std::size_t(ruote) + std::size_t(s)) * 91 + std::size_t(n)];
    }
    [[nodiscard]] const std::uint16_t *cicloRuota(int c, int s) const
    {
        return v.data() + (std::size_t(c) * std::size_t(ruote) + std::size_t(s)) * 91;
    }
};

struct Contesto
{
    const cl_archivio &a;
    const Opzioni &o;
    Archivi::MatriceEstrazioni matrice;
    bool lotto = true;
    std::vector<int> ruoteSel; // selected wheels (Lotto)
    std::vector<int> slot;     // the wheel of each slot: the selected wheels, or {0}
    std::vector<int> colonne;  // other games: the columns counted
    std::vector<int> numeri;   // selected, ascending
};

void rilevaPresenze(const Contesto &x, const Partizione &p, int finric, Presenze &r)
{
    r.cicli = p.numeroCicli;
    r.ruote = int(x.slot.size());
    r.incompleto = p.posizioneAttuale < x.o.durata;
    r.completi = r.cicli - (r.incompleto ? 1 : 0);
    r.v.assign(std::size_t(r.cicli + 1) * std::size_t(r.ruote) * 91, 0);
    r.frequenze.fill(-1);
    const bool separate = x.lotto && !x.o.unite;
    const std::uint8_t *prima = x.matrice.riga(1);
    const std::size_t larghezza = std::size_t(x.matrice.larghezza());
    const int ultima = std::min(finric, x.matrice.estrazioni());
    for (int e = std::max(1, p.prima); e <= ultima && prima != nullptr; ++e) {
        const int c = p.cicloDi[std::size_t(e - p.prima)];
        if (c == 0)
            continue;
        const std::uint8_t *riga = prima + std::size_t(e - 1) * larghezza;
        if (x.lotto) {
            for (std::size_t s = 0; s < x.ruoteSel.size(); ++s) {
                const std::uint8_t *q = riga + (x.ruoteSel[s] - 1) * 5;
                std::uint16_t *cella = r.v.data() + (std::size_t(c) * std::size_t(r.ruote) + (separate ? s : 0)) * 91;
                for (int i = 0; i < 5; ++i)
                    if (q[i] <= 90)
                        ++cella[q[i]]; // 0 (not drawn) lands in the unused cell 0
            }
        } else {
            std::uint16_t *cella = r.v.data() + std::size_t(c) * 91;
            for (int col : x.colonne) {
                const int n = riga[col];
                if (n <= 90)
                    ++cella[n];
            }
        }
    }
}

// Working cells of corseCoppie, kept across calls: groups as members and their limits.
struct Gruppi
{
    std::vector<std::pair<int, int>> valori;
    std::vector<int> membri, limiti, nuoviMembri, nuoviLimiti;
};

// The runs of every pair of selected numbers on one wheel slot: the numbers equal (and at least
// m) in every cycle from C back are kept together, group by group, and a pair gets its run
// when its group splits. The table is indexed by IndiceAmbo. Returns the longest run.
int corseCoppie(const Contesto &x, const Presenze &p, int s, std::int32_t *corsa, Gruppi &g)
{
    std::fill(corsa, corsa + kAmbi, 0);
    g.membri = x.numeri;
    g.limiti = {0, int(g.membri.size())};
    int t = 0;
    for (; t < p.completi && g.limiti.size() > 1; ++t) {
        const std::uint16_t *pres = p.cicloRuota(p.completi - t, s);
        g.nuoviMembri.clear();
        g.nuoviLimiti.assign(1, 0);
        for (std::size_t b = 0; b + 1 < g.limiti.size(); ++b) {
            g.valori.clear();
            for (int i = g.limiti[b]; i < g.limiti[b + 1]; ++i) {
                const int n = g.membri[std::size_t(i)];
                g.valori.push_back({pres[n] >= x.o.minimo ? int(pres[n]) : -1 - n, n});
            }
            // Members with equal presences (at least m) stay together.
            if (t > 0)
                for (std::size_t i = 0; i < g.valori.size(); ++i)
                    for (std::size_t j = i + 1; j < g.valori.size(); ++j)
                        if (g.valori[i].first != g.valori[j].first || g.valori[i].first < 0)
                            corsa[Principale::IndiceAmbo(g.valori[i].second, g.valori[j].second)] = t;
            std::sort(g.valori.begin(), g.valori.end());
            for (std::size_t i = 0; i < g.valori.size();) {
                std::size_t j = i;
                while (j < g.valori.size() && g.valori[j].first == g.valori[i].first)
                    ++j;
                if (g.valori[i].first >= 0 && j - i >= 2) {
                    for (std::size_t k = i; k < j; ++k)
                        g.nuoviMembri.push_back(g.valori[k].second);
                    g.nuoviLimiti.push_back(int(g.nuoviMembri.size()));
                }
                i = j;
            }
        }
        g.membri.swap(g.nuoviMembri);
        g.limiti.swap(g.nuoviLimiti);
    }
    // Balanced in every complete cycle.
    for (std::size_t b = 0; b + 1 < g.limiti.size(); ++b)
        for (int i = g.limiti[b]; i < g.limiti[b + 1]; ++i)
            for (int j = i + 1; j < g.limiti[b + 1]; ++j)
                corsa[Principale::IndiceAmbo(g.membri[std::size_t(i)], g.membri[std::size_t(j)])] = t;
    // A group left at step t held pairs balanced in t cycles; none left: the last split was at t - 1.
    return g.limiti.size() > 1 ? t : std::max(0, t - 1);
}

bool bilanciato(const Presenze &p, int c, int s, const std::array<int, 3> &f, int membri, int minimo)
{
    const std::uint16_t *pres = p.cicloRuota(c, s);
    const int v = pres[f[0]];
    if (v < minimo)
        return false;
    for (int i = 1; i < membri; ++i)
        if (pres[f[std::size_t(i)]] != v)
            return false;
    return true;
}

// The longest run of balanced complete cycles that an unbalanced one ended.
int record(const Presenze &p, int s, const std::array<int, 3> &f, int membri, int minimo)
{
    int corsa = 0, migliore = 0;
    for (int c = 1; c <= p.completi; ++c) {
        if (bilanciato(p, c, s, f, membri, minimo)) {
            ++corsa;
        } else {
            migliore = std::max(migliore, corsa);
            corsa = 0;
        }
    }
    return migliore;
}

QString dettaglio(const Presenze &p, int s, const std::array<int, 3> &f, int membri, int corsa)
{
    QStringList t;
    for (int c = p.completi - corsa + 1; c <= p.completi; ++c)
        t << QString::number(p.at(c, s, f[0]));
    QString d = t.join(QLatin1Char(','));
    if (p.incompleto) {
        QStringList m;
        for (int i = 0; i < membri; ++i)
            m << QString::number(p.at(p.completi + 1, s, f[std::size_t(i)]));
        d += QStringLiteral(",(") + m.join(QLatin1Char('-')) + QLatin1Char(')');
    }
    return d;
}

struct Classifica
{
    std::vector<Riga> righe;
    int soglia = -1;

    // The rule of a candidate with run R > soglia: a row of the same formation (and wheel)
    // is rewritten when R is longer, or equal with a current cycle further on; otherwise a
    // row is added; the rows sorted longest first (equal runs keep their order), the 21st
    // dropped, and the threshold becomes the last run.
    template <typename Costruisci>
    void proponi(const std::array<int, 3> &f, int ruota, int corsa, int posizione, Costruisci costruisci)
    {
        auto it = std::find_if(righe.begin(), righe.end(),
                               [&](const Riga &r) { return r.numeri == f && r.ruota == ruota; });
        if (it != righe.end()) {
            if (corsa > it->cicliEq || (corsa == it->cicliEq && posizione > it->posizioneAttuale))
                *it = costruisci();
        } else {
            righe.push_back(costruisci());
        }
        std::stable_sort(righe.begin(), righe.end(), [](const Riga &u, const Riga &v) { return u.cicliEq > v.cicliEq; });
        if (righe.size() == 21)
            righe.pop_back();
        soglia = righe.back().cicliEq;
    }
};

// Where each number was drawn: per wheel slot and number the ranks (0-based, among the counted
// draws of the range) of the counted draws it was drawn in, once for every time.
struct Uscite
{
    int contate = 0;
    std::vector<int> inizio; // slot * 91 + number: where its ranks start in rango (one past: the next)
    std::vector<int> rango;
};

// The occurrences of a number in the partition whose first counted draw has rank primo.
int frequenzaDa(const Uscite &u, int n, int primo)
{
    int f = 0;
    for (std::size_t k = std::size_t(n); k + 1 < u.inizio.size(); k += 91) {
        const int *fine = u.rango.data() + u.inizio[k + 1];
        f += int(fine - std::lower_bound(u.rango.data() + u.inizio[k], fine, primo));
    }
    return f;
}

// The longest run of balanced complete cycles that an unbalanced one ended, for a pair, in the
// partition whose first counted draw has rank primo.
int recordCoppia(const Uscite &u, int s, const std::array<int, 3> &f, int primo, int L, int minimo)
{
    const std::size_t ka = std::size_t(s) * 91 + std::size_t(f[0]);
    const std::size_t kb = std::size_t(s) * 91 + std::size_t(f[1]);
    const int *fa = u.rango.data() + u.inizio[ka + 1], *fb = u.rango.data() + u.inizio[kb + 1];
    const int *ia = std::lower_bound(u.rango.data() + u.inizio[ka], fa, primo);
    const int *ib = std::lower_bound(u.rango.data() + u.inizio[kb], fb, primo);
    const int completi = (u.contate - primo) / L;
    int corsa = 0, migliore = 0;
    for (int c = 0; c < completi; ++c) {
        const int fine = primo + (c + 1) * L;
        int na = 0, nb = 0;
        for (; ia != fa && *ia < fine; ++ia)
            ++na;
        for (; ib != fb && *ib < fine; ++ib)
            ++nb;
        if (na == nb && na >= minimo) {
            ++corsa;
        } else {
            migliore = std::max(migliore, corsa);
            corsa = 0;
        }
    }
    return migliore;
}

} // namespace

bool Contata(const cl_archivio &a, int e)
{
    if (!a.getEstrProc(e))
        return false;
    if (a.gioco() != 0)
        return true;
    for (int w = 1; w <= 11; ++w)
        if (a.getRuotaSel(w) && a.getEstratto(e, w, 1) > 0)
            return true;
    return false;
}

namespace {

Partizione costruisci(const cl_archivio &a, const std::vector<char> &contate, int durata, int offset)
{
    Partizione p;
    p.prima = a.iniric + offset;
    p.cicloDi.assign(std::size_t(std::max(0, a.finric - p.prima + 1)), 0);
    p.posizioneAttuale = durata;
    int inizio = 0;
    for (int e = p.prima; e <= a.finric; ++e) {
        if (!contate[std::size_t(e - a.iniric)])
            continue;
        if (p.posizioneAttuale == durata) {
            ++p.numeroCicli;
            p.posizioneAttuale = 0;
            inizio = e;
        }
        if (p.posizioneAttuale == durata - 1) {
            p.fineUltimoCiclo = e;
            p.inizioUltimoCiclo = inizio;
        }
        ++p.posizioneAttuale;
        p.cicloDi[std::size_t(e - p.prima)] = p.numeroCicli;
    }
    return p;
}

std::vector<char> contate(const cl_archivio &a)
{
    std::vector<char> c(std::size_t(std::max(0, a.finric - a.iniric + 1)), 0);
    for (int e = a.iniric; e <= a.finric; ++e)
        c[std::size_t(e - a.iniric)] = Contata(a, e);
    return c;
}

int primoContato(const std::vector<char> &contate, int offset)
{
    int r = 0;
    for (int i = 0; i < offset && i < int(contate.size()); ++i)
        r += contate[std::size_t(i)];
    return r;
}

// Calls fai(rank, key) for every number of every counted draw, key = slot * 91 + number.
template <typename Fai>
void perUscita(const Contesto &x, const std::vector<char> &contate, Fai fai)
{
    const bool separate = x.lotto && !x.o.unite;
    int r = 0;
    for (std::size_t i = 0; i < contate.size(); ++i) {
        if (!contate[i])
            continue;
        const std::uint8_t *riga = x.matrice.riga(x.a.iniric + int(i));
        if (riga != nullptr && x.lotto) {
            for (std::size_t s = 0; s < x.ruoteSel.size(); ++s) {
                const std::uint8_t *q = riga + (x.ruoteSel[s] - 1) * 5;
                for (int k = 0; k < 5; ++k)
                    if (q[k] > 0 && q[k] <= 90)
                        fai(r, (separate ? s : 0) * 91 + q[k]);
            }
        } else if (riga != nullptr) {
            for (int col : x.colonne)
                if (riga[col] > 0 && riga[col] <= 90)
                    fai(r, std::size_t(riga[col]));
        }
        ++r;
    }
}

Uscite rilevaUscite(const Contesto &x, const std::vector<char> &contate)
{
    Uscite u;
    u.inizio.assign(x.slot.size() * 91 + 1, 0);
    perUscita(x, contate, [&](int, std::size_t k) { ++u.inizio[k + 1]; });
    for (std::size_t k = 1; k < u.inizio.size(); ++k)
        u.inizio[k] += u.inizio[k - 1];
    u.rango.resize(std::size_t(u.inizio.back()));
    std::vector<int> pieno(u.inizio.begin(), u.inizio.end() - 1);
    perUscita(x, contate, [&](int r, std::size_t k) { u.rango[std::size_t(pieno[k]++)] = r; });
    for (char c : contate)
        u.contate += c;
    return u;
}

} // namespace

Partizione CostruisciCicli(const cl_archivio &a, int durata, int offset)
{
    return costruisci(a, contate(a), durata, offset);
}

Risultato Elabora(const cl_archivio &a, const Opzioni &o, Progress &progresso)
{
    Risultato r;
    ProgressRun corso(progresso, QString());
    Contesto x{a, o, a.getMatriceEstr(), true, {}, {}, {}, {}};
    x.lotto = a.gioco() == 0;
    if (x.lotto) {
        for (int w = 1; w <= 11; ++w)
            if (a.getRuotaSel(w))
                x.ruoteSel.push_back(w);
        x.slot = o.unite ? std::vector<int>{0} : x.ruoteSel;
    } else {
        x.slot = {0};
        const int prima = x.matrice.primaPosizione();
        const int ultima = std::min(x.matrice.ultimaPosizione(), a.getNE() + (o.jolly ? a.getNB() : 0));
        for (int col = std::max(1, prima); col <= ultima; ++col)
            x.colonne.push_back(col - prima);
    }
    for (int n = 1; n <= std::min(90, a.getNN()); ++n)
        if (a.getNumero(n))
            x.numeri.push_back(n);
    if (x.slot.empty())
        return r;
    const int L = std::max(1, o.durata);
    const std::vector<char> contateRange = contate(a);
    const std::size_t nslot = x.slot.size();
    std::vector<std::int32_t> corse(kAmbi * nslot);
    // The pairs' records over the partitions examined so far come from each number's
    // appearances, kept once for the whole computation.
    const Uscite uscite = o.terzine ? Uscite{} : rilevaUscite(x, contateRange);
    std::vector<int> esaminate; // first counted draw (its rank) of each partition examined
    // Per wheel slot and pair: the record over the first `esaminate` partitions examined.
    struct Memoria
    {
        int esaminate = 0;
        int record = 0;
    };
    std::vector<Memoria> memoria(o.terzine ? 0 : kAmbi * x.slot.size());
    Classifica cl;
    Presenze p; // each partition's, in the same cells
    Gruppi gruppi;
    std::vector<int> massimo(x.slot.size()); // the longest pair run of each slot
    for (int k = 0; k < L; ++k) {
        if (corso.step(0, L - 1, k)) {
            r.interrotta = true;
            break;
        }
        const Partizione part = costruisci(a, contateRange, L, k);
        if (o.soloCompleti && part.posizioneAttuale < L)
            continue;
        if (part.numeroCicli < 1) {
            r.senzaEstrazioni = true;
            break;
        }
        rilevaPresenze(x, part, a.finric, p);
        if (!o.terzine)
            esaminate.push_back(primoContato(contateRange, k));
        ++r.partizioniEsaminate;
        for (std::size_t s = 0; s < nslot; ++s)
            massimo[s] = corseCoppie(x, p, int(s), corse.data() + s * kAmbi, gruppi);

        const int membri = o.terzine ? 3 : 2;
        auto riga = [&](const std::array<int, 3> &f, int s, int corsa) {
            Riga g;
            g.numeri = f;
            g.ruota = x.slot[std::size_t(s)];
            g.cicliEq = corsa;
            if (o.terzine) {
                g.storico = record(p, s, f, 3, o.minimo);
            } else {
                Memoria &m = memoria[std::size_t(s) * kAmbi + std::size_t(Principale::IndiceAmbo(f[0], f[1]))];
                for (; m.esaminate < int(esaminate.size()); ++m.esaminate)
                    m.record = std::max(m.record, recordCoppia(uscite, s, f, esaminate[std::size_t(m.esaminate)], L, o.minimo));
                g.storico = m.record;
            }
            g.posizioneAttuale = part.posizioneAttuale;
            g.inizio = part.inizioUltimoCiclo;
            g.fine = part.fineUltimoCiclo;
            g.dettaglio = dettaglio(p, s, f, membri, corsa);
            for (int i = 0; i < membri; ++i)
                g.frequenze[std::size_t(i)] = o.terzine ? p.frequenza(f[std::size_t(i)])
                                                        : frequenzaDa(uscite, f[std::size_t(i)], esaminate.back());
            g.offset = k;
            return g;
        };
        auto attuale = [&](const std::array<int, 3> &f, int s) {
            if (!o.equilibrioAttuale || !p.incompleto)
                return true;
            const std::uint16_t *q = p.cicloRuota(p.completi + 1, s);
            for (int i = 1; i < membri; ++i)
                if (q[f[std::size_t(i)]] != q[f[0]])
                    return false;
            return true;
        };
        cl.soglia = -1;
        const std::size_t nn = x.numeri.size();
        for (std::size_t s = 0; s < nslot; ++s) {
            const std::int32_t *cs = corse.data() + s * kAmbi;
            if (massimo[s] <= cl.soglia)
                continue; // no formation of this wheel can enter
            for (std::size_t i = 0; i < nn; ++i)
                for (std::size_t j = i + 1; j < nn; ++j) {
                    const int ni = x.numeri[i], nj = x.numeri[j];
                    const int rij = cs[Principale::IndiceAmbo(ni, nj)];
                    if (rij <= cl.soglia)
                        continue;
                    if (!o.terzine) {
                        const std::array<int, 3> f{ni, nj, 0};
                        if (attuale(f, int(s)))
                            cl.proponi(f, x.slot[s], rij, part.posizioneAttuale, [&] { return riga(f, int(s), rij); });
                        continue;
                    }
                    for (std::size_t h = j + 1; h < nn && rij > cl.soglia; ++h) {
                        const int nh = x.numeri[h];
                        const int corsa = std::min(rij, int(cs[Principale::IndiceAmbo(ni, nh)]));
                        if (corsa <= cl.soglia)
                            continue;
                        const std::array<int, 3> f{ni, nj, nh};
                        if (attuale(f, int(s)))
                            cl.proponi(f, x.slot[s], corsa, part.posizioneAttuale, [&] { return riga(f, int(s), corsa); });
                    }
                }
        }
    }
    r.righe = std::move(cl.righe);
    return r;
}

QStringList Intestazione(bool terzine)
{
    QStringList h{QStringLiteral("Pos."),        terzine ? QStringLiteral("Terzina") : QStringLiteral("Coppia"),
                  QStringLiteral("Ruota/e"),     QStringLiteral("Cicli Eq."),
                  QStringLiteral("Sto."),        QStringLiteral("Pos.Att."),
                  QStringLiteral("Ini. Ult.C."), QStringLiteral("Fine Ult.C."),
                  QStringLiteral("Dettaglio Frequenze"), QStringLiteral("F1"), QStringLiteral("F2")};
    if (terzine)
        h << QStringLiteral("F3");
    return h;
}

QString Cella(const cl_archivio &a, const Opzioni &o, const Riga &riga, int colonna)
{
    switch (colonna) {
    case 1: {
        QStringList t;
        for (int i = 0; i < riga.membri(); ++i)
            t << QStringLiteral("%1").arg(riga.numeri[std::size_t(i)], 2, 10, QLatin1Char('0'));
        return t.join(QLatin1Char('.'));
    }
    case 2:
        if (a.gioco() != 0)
            return Principale::SiglaGioco(a.gioco());
        return o.unite ? a.StringaRuoteSel() : Principale::SiglaRuota(riga.ruota);
    case 3: return QString::number(riga.cicliEq);
    case 4: return QString::number(riga.storico);
    case 5: return QString::number(riga.posizioneAttuale);
    case 6: return a.StrData(riga.inizio);
    case 7: return a.StrData(riga.fine);
    case 8: return riga.dettaglio;
    case 9:
    case 10:
    case 11: return colonna - 9 < riga.membri() ? QString::number(riga.frequenze[std::size_t(colonna - 9)]) : QString();
    default: return QString();
    }
}

QString TitoloDurata(int durata)
{
    return QStringLiteral("Durata ciclo: %1 estrazioni").arg(durata);
}

} // namespace EquilibrioInstabile
