#include "equilibrioinstabile.h"

#include <archives/cl_archivio.h>
#include <core/combinatoria.h>
#include <core/nomi.h>

#include <algorithm>
#include <bit>
#include <cstdint>

namespace EquilibrioInstabile {

namespace {

constexpr std::size_t kAmbi = 4006; // IndiceAmbo 1..4005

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

// The counted draws of the range in order (rank 0, 1, ..), each with the cells it adds 1 to,
// slot * 91 + number, read once from the matrix; and the same turned round: per cell the ranks
// of the counted draws it was drawn in, once for every time.
struct Uscite
{
    int contate = 0;
    std::vector<int> estrazione;         // rank: the draw
    std::vector<int> primaCella;         // rank: where its cells start in celle (one past: the next)
    std::vector<std::uint16_t> celle;
    std::vector<int> inizio;             // slot * 91 + number: where its ranks start in rango
    std::vector<int> rango;
};

Uscite rilevaUscite(const Contesto &x, const std::vector<char> &contate)
{
    Uscite u;
    const bool separate = x.lotto && !x.o.unite;
    u.primaCella.push_back(0);
    for (std::size_t i = 0; i < contate.size(); ++i) {
        if (!contate[i])
            continue;
        const int e = x.a.iniric + int(i);
        u.estrazione.push_back(e);
        const std::uint8_t *riga = x.matrice.riga(e);
        if (riga != nullptr && x.lotto) {
            for (std::size_t s = 0; s < x.ruoteSel.size(); ++s) {
                const std::uint8_t *q = riga + (x.ruoteSel[s] - 1) * 5;
                for (int k = 0; k < 5; ++k)
                    if (q[k] > 0 && q[k] <= 90)
                        u.celle.push_back(std::uint16_t((separate ? s : 0) * 91 + q[k]));
            }
        } else if (riga != nullptr) {
            for (int col : x.colonne)
                if (riga[col] > 0 && riga[col] <= 90)
                    u.celle.push_back(riga[col]);
        }
        u.primaCella.push_back(int(u.celle.size()));
    }
    u.contate = int(u.estrazione.size());
    u.inizio.assign(x.slot.size() * 91 + 1, 0);
    for (std::uint16_t k : u.celle)
        ++u.inizio[std::size_t(k) + 1];
    for (std::size_t k = 1; k < u.inizio.size(); ++k)
        u.inizio[k] += u.inizio[k - 1];
    u.rango.resize(u.celle.size());
    std::vector<int> pieno(u.inizio.begin(), u.inizio.end() - 1);
    for (int r = 0; r < u.contate; ++r)
        for (int i = u.primaCella[std::size_t(r)]; i < u.primaCella[std::size_t(r) + 1]; ++i)
            u.rango[std::size_t(pieno[u.celle[std::size_t(i)]]++)] = r;
    return u;
}

// One partition seen through the ranks of its counted draws: the first is rank primo.
struct Taglio
{
    int primo = 0;
    int numeroCicli = 0;      // begun
    int posizioneAttuale = 0; // 1..L (L: complete, also with no draw at all)
    int inizioUltimoCiclo = 0, fineUltimoCiclo = 0;
};

Taglio taglia(const Uscite &u, int primo, int L)
{
    Taglio t;
    t.primo = primo;
    const int n = u.contate - primo;
    t.numeroCicli = (n + L - 1) / L;
    t.posizioneAttuale = n == 0 ? L : (n - 1) % L + 1;
    const int completi = n / L;
    if (completi > 0) {
        t.inizioUltimoCiclo = u.estrazione[std::size_t(primo + (completi - 1) * L)];
        t.fineUltimoCiclo = u.estrazione[std::size_t(primo + completi * L - 1)];
    }
    return t;
}

// Presences of one partition, 16 bits a cell (the wheels summed reach 36 x 11): cycle 1..begun,
// wheel slot, number 0..90; and each number's occurrences in the partition. The partitions
// follow one another one counted draw apart, so the cells of the next one come from these by
// moving each cycle's first draw into the cycle before.
struct Presenze
{
    int primo = -1;  // rank of the partition's first counted draw; -1 before any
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
    std::uint16_t *ciclo(int c) { return v.data() + std::size_t(c) * std::size_t(ruote) * 91; }
};

// The cells of a partition's counted draw into (delta +1) or out of (-1) its cycle.
void conta(Presenze &p, const Uscite &u, int rango, int c, int delta)
{
    std::uint16_t *cella = p.ciclo(c);
    const std::uint16_t *k = u.celle.data() + u.primaCella[std::size_t(rango)];
    const std::uint16_t *fine = u.celle.data() + u.primaCella[std::size_t(rango) + 1];
    for (; k != fine; ++k)
        cella[*k] = std::uint16_t(cella[*k] + delta);
}

void rilevaPresenze(const Contesto &x, const Uscite &u, const Taglio &t, Presenze &p)
{
    const int L = std::max(1, x.o.durata);
    const int ruote = int(x.slot.size());
    // Moving by d draws rewrites two draws a cycle d times; counting afresh reads every draw once.
    const bool sposta = p.primo >= 0 && p.primo <= t.primo &&
                        2 * std::int64_t(t.primo - p.primo) * p.cicli < std::int64_t(u.contate - p.primo);
    if (sposta) {
        for (; p.primo < t.primo; ++p.primo) {
            for (int c = 1; c <= p.cicli; ++c) {
                const int esce = p.primo + (c - 1) * L, entra = p.primo + c * L;
                conta(p, u, esce, c, -1);
                if (entra < u.contate)
                    conta(p, u, entra, c, +1);
            }
            p.cicli = (u.contate - p.primo - 1 + L - 1) / L; // a last cycle of one draw is left empty
        }
    } else {
        p.primo = t.primo;
        p.ruote = ruote;
        p.cicli = t.numeroCicli;
        p.v.assign(std::size_t(p.cicli + 1) * std::size_t(ruote) * 91, 0);
        for (int r = t.primo; r < u.contate; ++r)
            conta(p, u, r, (r - t.primo) / L + 1, +1);
    }
    p.cicli = t.numeroCicli;
    p.incompleto = t.posizioneAttuale < L;
    p.completi = p.cicli - (p.incompleto ? 1 : 0);
    p.frequenze.fill(-1);
}

// 90 numbers as bits, by their place among the selected numbers.
struct Maschera
{
    std::uint64_t w[2] = {0, 0};

    [[nodiscard]] bool vuota() const { return (w[0] | w[1]) == 0; }
    void metti(std::size_t i) { w[i >> 6] |= std::uint64_t(1) << (i & 63); }
};

// The runs of every pair of selected numbers on one wheel slot, by the numbers' places:
// corsa[i * nn + j] for i < j. Each number keeps the set of the numbers after it that have been
// equal to it (and at least m) in every cycle from C back; a pair gets its run when it leaves
// that set. Also the longest run of each row and of the slot.
struct Corse
{
    std::size_t nn = 0;
    std::vector<std::uint16_t> corsa;
    std::vector<int> massimoRiga;
    int massimo = 0;
    // working cells
    std::vector<Maschera> uguali, classi;
    std::vector<int> vive;

    [[nodiscard]] int at(std::size_t i, std::size_t j) const { return corsa[i * nn + j]; }
};

void corseCoppie(const Contesto &x, const Presenze &p, int s, Corse &r)
{
    const std::size_t nn = x.numeri.size();
    r.nn = nn;
    r.corsa.assign(nn * nn, 0);
    r.massimoRiga.assign(nn, 0);
    r.massimo = 0;
    r.uguali.assign(nn, Maschera{});
    r.vive.clear();
    const int minimo = x.o.minimo;
    // The numbers of each presence value (at least m) in one cycle.
    auto classifica = [&](const std::uint16_t *pres) {
        for (std::size_t i = 0; i < nn; ++i) {
            const int v = pres[x.numeri[i]];
            if (v < minimo)
                continue;
            if (std::size_t(v) >= r.classi.size())
                r.classi.resize(std::size_t(v) + 1);
            r.classi[std::size_t(v)].metti(i);
        }
    };
    auto svuota = [&](const std::uint16_t *pres) {
        for (std::size_t i = 0; i < nn; ++i)
            if (pres[x.numeri[i]] >= minimo)
                r.classi[pres[x.numeri[i]]] = Maschera{};
    };
    if (p.completi < 1)
        return;
    const std::uint16_t *pres = p.cicloRuota(p.completi, s);
    classifica(pres);
    for (std::size_t i = 0; i < nn; ++i) {
        const int v = pres[x.numeri[i]];
        if (v < minimo)
            continue;
        // the numbers after i
        Maschera dopo;
        dopo.w[0] = i + 1 >= 64 ? 0 : ~std::uint64_t(0) << (i + 1);
        dopo.w[1] = i + 1 >= 128 ? 0 : i + 1 <= 64 ? ~std::uint64_t(0) : ~std::uint64_t(0) << (i + 1 - 64);
        const Maschera &c = r.classi[std::size_t(v)];
        Maschera &u = r.uguali[i];
        u.w[0] = c.w[0] & dopo.w[0];
        u.w[1] = c.w[1] & dopo.w[1];
        if (!u.vuota())
            r.vive.push_back(int(i));
    }
    svuota(pres);
    int t = 1; // cycles examined
    for (; t < p.completi && !r.vive.empty(); ++t) {
        pres = p.cicloRuota(p.completi - t, s);
        classifica(pres);
        std::size_t restano = 0;
        for (int i : r.vive) {
            const int v = pres[x.numeri[std::size_t(i)]];
            Maschera &u = r.uguali[std::size_t(i)];
            Maschera nuova;
            if (v >= minimo) {
                nuova.w[0] = u.w[0] & r.classi[std::size_t(v)].w[0];
                nuova.w[1] = u.w[1] & r.classi[std::size_t(v)].w[1];
            }
            std::uint16_t *riga = r.corsa.data() + std::size_t(i) * nn;
            for (int h = 0; h < 2; ++h)
                for (std::uint64_t usciti = u.w[h] & ~nuova.w[h]; usciti != 0; usciti &= usciti - 1)
                    riga[std::size_t(h * 64 + std::countr_zero(usciti))] = std::uint16_t(t);
            if (u.w[0] != nuova.w[0] || u.w[1] != nuova.w[1])
                r.massimoRiga[std::size_t(i)] = t;
            u = nuova;
            if (!u.vuota())
                r.vive[restano++] = i;
        }
        r.vive.resize(restano);
        svuota(pres);
    }
    // Balanced in every complete cycle.
    for (int i : r.vive) {
        const Maschera &u = r.uguali[std::size_t(i)];
        std::uint16_t *riga = r.corsa.data() + std::size_t(i) * nn;
        for (int h = 0; h < 2; ++h)
            for (std::uint64_t resta = u.w[h]; resta != 0; resta &= resta - 1)
                riga[std::size_t(h * 64 + std::countr_zero(resta))] = std::uint16_t(t);
        r.massimoRiga[std::size_t(i)] = t;
    }
    r.massimo = *std::max_element(r.massimoRiga.begin(), r.massimoRiga.end());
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
    // The counted draws and each number's appearances, kept once for the whole computation:
    // the presence tables come from them, and so do the pairs' records over the partitions
    // examined so far.
    const Uscite uscite = rilevaUscite(x, contateRange);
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
    Corse corse; // of one slot at a time
    int primo = 0; // counted draws before the partition's first draw
    for (int k = 0; k < L; ++k) {
        if (k > 0 && k - 1 < int(contateRange.size()))
            primo += contateRange[std::size_t(k - 1)];
        if (corso.step(0, L - 1, k)) {
            r.interrotta = true;
            break;
        }
        const Taglio part = taglia(uscite, primo, L);
        if (o.soloCompleti && part.posizioneAttuale < L)
            continue;
        if (part.numeroCicli < 1) {
            r.senzaEstrazioni = true;
            break;
        }
        rilevaPresenze(x, uscite, part, p);
        if (!o.terzine)
            esaminate.push_back(primo);
        ++r.partizioniEsaminate;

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
            corseCoppie(x, p, int(s), corse);
            if (corse.massimo <= cl.soglia)
                continue; // no formation of this wheel can enter
            for (std::size_t i = 0; i < nn; ++i) {
                if (corse.massimoRiga[i] <= cl.soglia)
                    continue; // nor one of this number's
                const std::uint16_t *ci = corse.corsa.data() + i * nn;
                for (std::size_t j = i + 1; j < nn; ++j) {
                    const int rij = ci[j];
                    if (rij <= cl.soglia)
                        continue;
                    const int ni = x.numeri[i], nj = x.numeri[j];
                    if (!o.terzine) {
                        const std::array<int, 3> f{ni, nj, 0};
                        if (attuale(f, int(s)))
                            cl.proponi(f, x.slot[s], rij, part.posizioneAttuale, [&] { return riga(f, int(s), rij); });
                        continue;
                    }
                    for (std::size_t h = j + 1; h < nn && rij > cl.soglia; ++h) {
                        const int corsa = std::min(rij, int(ci[h]));
                        if (corsa <= cl.soglia)
                            continue;
                        const std::array<int, 3> f{ni, nj, x.numeri[h]};
                        if (attuale(f, int(s)))
                            cl.proponi(f, x.slot[s], corsa, part.posizioneAttuale, [&] { return riga(f, int(s), corsa); });
                    }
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
