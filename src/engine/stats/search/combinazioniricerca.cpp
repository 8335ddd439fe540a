// Explosion, pairings and wheel detail in one pass each.
#include "combinazioniricerca.h"

#include <archives/cl_archivio.h>
#include <core/combinatoria.h>
#include <core/interruzione.h>
#include <core/nomi.h>
#include <core/principale.h>
#include <core/testi.h>
#include <core/vicini.h>

#include <QStringList>

#include <algorithm>
#include <bit>

// The rare branches of the draw loops stay out of line: the loops keep their registers.
#if defined(__GNUC__)
#define FUORI_LINEA __attribute__((noinline))
#else
#define FUORI_LINEA
#endif

namespace RicercaArchivio {

namespace {

// The last row of a table that Esc cut short: the stop said across the whole row, so that
// the rows above are not read, shown or printed as the whole table.
void rigaInterrotta(GrigliaRisultato &g)
{
    g.rigaUnita(g.aggiungi(QString()), Principale::ElaborazioneInterrotta());
    g.celle.setMergeCells(GridSnapshot::MergeFree); // the titles above merge nothing
}


// The running statistics of one combination.
struct Accumulo
{
    int ultimo = 0;   // counted-draw ordinal of the last hit (the ordinals start at 1)
    int record = -1;
    int dataSto = 0;
    int dataUlt = 0;
    std::int64_t fre = 0;

    void colpo(int contate, int e, std::int64_t credito)
    {
        fre += credito;
        if (ultimo == contate) // another wheel of a draw already recorded
            return;
        const int d = contate - ultimo - 1;
        if (d > record) {
            record = d;
            dataSto = e;
        }
        ultimo = contate;
        dataUlt = e;
    }
};

StatCombinazione chiudi(const Accumulo &x, const Maschera90 &numeri, int contate)
{
    return {numeri, contate - x.ultimo, x.fre, std::max(x.record, 0) + Principale::RitStorico(), x.dataUlt, x.dataSto};
}

std::int64_t C(int n, int k)
{
    return std::llround(Principale::Combinazioni(n, k));
}

// The counted draws of the range with the numbers of their selected positions: on the
// Lotto each selected wheel drawn, on the other games the draw (up to the first empty
// selected position). visita(e, contate, numeri, quanti) for each; contate counts the
// draws so far, this one included. False when stopped.
template <typename Visita>
bool scorri(const cl_archivio &a, const Risultato &r, Progress &progresso, bool fermabile, Visita visita,
            int &contate)
{
    ProgressRun corsa(progresso, QString());
    const int passo = Principale::PassoAvanzamento(a.iniric, a.finric);
    const int P = std::min(PosizioniGioco(a), 22);
    // The draws read once from the archive's matrix, not number by number.
    const Archivi::MatriceEstrazioni &matrice = a.matriceEstr();
    const bool lotto = r.gioco == kLotto;
    std::array<int, 22> posizioni{}; // the selected positions, 0-based
    int quantePosizioni = 0;
    for (int p = 1; p <= (lotto ? 5 : P); ++p)
        if (selezionata(r, p))
            posizioni[std::size_t(quantePosizioni++)] = p - 1;
    // Every Lotto position selected: a wheel's numbers are read in place.
    const bool intere = lotto && quantePosizioni == 5;
    std::array<int, 11> ruote{}; // the selected wheels, 0-based
    int quanteRuote = 0;
    for (int w = 1; w <= 11; ++w)
        if (r.ruote[std::size_t(w)])
            ruote[std::size_t(quanteRuote++)] = w - 1;
    std::array<std::uint8_t, 22> d{};
    contate = 0;
    const int fine = std::min(a.finric, matrice.estrazioni());
    for (int e = std::max(a.iniric, 1); e <= fine; ++e) {
        if (e % passo == 0 && corsa.step(a.iniric, a.finric, e) && fermabile)
            return false;
        if (!a.getEstrProc(e))
            continue;
        if (lotto) {
            const std::uint8_t *riga = matrice.riga(e);
            bool contata = false;
            for (int iw = 0; iw < quanteRuote; ++iw) {
                const std::uint8_t *n = riga + ruote[std::size_t(iw)] * 5;
                if (n[0] == 0)
                    continue;
                if (!contata) {
                    contata = true;
                    ++contate;
                }
                if (intere) {
                    visita(e, contate, n, 5);
                    continue;
                }
                for (int i = 0; i < quantePosizioni; ++i)
                    d[std::size_t(i)] = n[posizioni[std::size_t(i)]];
                visita(e, contate, d.data(), quantePosizioni);
            }
            continue;
        }
        int quanti = 0;
        Maschera90 visti; // a number drawn at two positions counts once
        for (int i = 0; i < quantePosizioni; ++i) {
            const int n = matrice.at(e, posizioni[std::size_t(i)] + 1);
            if (n == 0)
                break;
            if (visti.contiene(n))
                continue;
            visti.aggiungi(n);
            d[std::size_t(quanti++)] = std::uint8_t(std::clamp(n, 0, 255));
        }
        ++contate;
        visita(e, contate, d.data(), quanti);
    }
    return true;
}

// The numbers of a set in ascending order into v (at most 90); answers how many.
int elencaNumeri(const Maschera90 &f, std::array<int, 91> &v)
{
    int k = 0;
    for (std::uint64_t b = f.lo; b; b &= b - 1)
        v[std::size_t(k++)] = std::countr_zero(b);
    for (std::uint64_t b = f.hi; b; b &= b - 1)
        v[std::size_t(k++)] = 64 + std::countr_zero(b);
    return k;
}

std::vector<int> numeriDi(const Maschera90 &f)
{
    std::vector<int> v;
    for (std::uint64_t b = f.lo; b; b &= b - 1)
        v.push_back(std::countr_zero(b));
    for (std::uint64_t b = f.hi; b; b &= b - 1)
        v.push_back(64 + std::countr_zero(b));
    return v;
}

bool ambettoLotto(const Risultato &r)
{
    return r.gioco == kLotto && r.sorte == kAmbetto;
}

// The next k-subset of 0..n-1 after sel in lexicographic order; false after the last.
bool prossimaScelta(std::array<int, 5> &sel, int k, int n)
{
    return Principale::SottoinsiemeSuccessivo(sel.data(), k, n) >= 0;
}

// Lexicographic rank of k-subsets of n local indices.
class Rango
{
public:
    Rango(int n, int k) : m_n(n), m_k(k), m_p(std::size_t(k + 1) * std::size_t(n + 1), 0)
    {
        for (int j = 1; j <= k; ++j)
            for (int i = 0; i < n; ++i)
                m_p[idx(j, i + 1)] = m_p[idx(j, i)] + C(n - 1 - i, k - j);
    }
    [[nodiscard]] std::int64_t di(const int *indici) const
    {
        std::int64_t r = 0;
        int prec = -1;
        for (int j = 1; j <= m_k; ++j) {
            const int i = indici[j - 1];
            r += m_p[idx(j, i)] - m_p[idx(j, prec + 1)];
            prec = i;
        }
        return r;
    }

private:
    [[nodiscard]] std::size_t idx(int j, int i) const { return std::size_t(j) * std::size_t(m_n + 1) + std::size_t(i); }
    int m_n, m_k;
    std::vector<std::int64_t> m_p;
};

// Ambetti of a combination c on a drawn mask d (the neighbour rule).
std::int64_t ambetti(const Maschera90 &c, const Maschera90 &d)
{
    const Maschera90 h = c & d;
    const int quanti = h.conta();
    if (quanti == 0)
        return 0;
    const Maschera90 fuori = d & c.complemento();
    const int tocchi = ContaComuni(fuori.precedenti(), c) + ContaComuni(fuori.successivi(), c);
    const int propri = ContaComuni(fuori.precedenti(), h) + ContaComuni(fuori.successivi(), h);
    return std::int64_t(quanti) * tocchi - propri;
}

} // namespace

bool Esplodi(const cl_archivio &a, const Risultato &r, int f, std::vector<StatCombinazione> &righe, Progress &progresso)
{
    righe.clear();
    if (f < 0 || f >= int(r.formazioni.size()))
        return true;
    const bool ambetto = ambettoLotto(r);
    const int k = ambetto ? 2 : r.sorte;
    if (k < 1 || k > 5)
        return true;
    const std::vector<int> numeri = numeriDi(r.formazioni[std::size_t(f)].numeri);
    const int n = int(numeri.size());
    const std::int64_t totale = C(n, k);
    if (totale <= 0 || totale > kMassimoCombinazioni)
        return true;
    // The local index of every number 0..255, -1 outside the formation.
    std::array<int, 256> locale{};
    locale.fill(-1);
    for (int i = 0; i < n; ++i)
        locale[std::size_t(numeri[std::size_t(i)])] = i;
    const Rango rango(n, k);
    std::vector<Accumulo> acc(static_cast<std::size_t>(totale));
    const Maschera90 F = r.formazioni[std::size_t(f)].numeri;
    const bool esatto = r.gioco == 2;
    int contate = 0;
    // A wheel holding enough numbers of the formation, kept out of the draw loop.
    const auto colpita = [&](int e, int c, const std::uint8_t *d, int quanti) FUORI_LINEA {
        if (ambetto) {
            // Pair {x, b}: x drawn, b a neighbour of another drawn number y outside it.
            std::array<int, 91> hx, dy; // filled by elencaNumeri before any read
            const Maschera90 dm = MascheraDi(d, quanti);
            const int nh = elencaNumeri(dm & F, hx), nd = elencaNumeri(dm, dy);
            for (int ix = 0; ix < nh; ++ix)
                for (int iy = 0; iy < nd; ++iy) {
                    const int x = hx[std::size_t(ix)], y = dy[std::size_t(iy)];
                    if (y == x)
                        continue;
                    for (int b : {Principale::VicinoSotto(y), Principale::VicinoSopra(y)}) {
                        if (b == x || !F.contiene(b))
                            continue;
                        int ij[2] = {std::min(locale[std::size_t(x)], locale[std::size_t(b)]),
                                     std::max(locale[std::size_t(x)], locale[std::size_t(b)])};
                        acc[std::size_t(rango.di(ij))].colpo(c, e, 1);
                    }
                }
            return;
        }
        // The drawn numbers of the formation by local index, ascending: read off their set in
        // the order of the numbers, which is the order of the local indices.
        std::array<int, 91> colpiti; // filled by elencaNumeri before any read
        const int q = elencaNumeri(MascheraDi(d, quanti) & F, colpiti);
        for (int i = 0; i < q; ++i)
            colpiti[std::size_t(i)] = locale[std::size_t(colpiti[std::size_t(i)])];
        // Every k-subset of the drawn numbers of the formation is all drawn: k hits.
        if (k == 2 && (!esatto || k == r.sorte)) {
            // The pairs directly: {x, y} (x < y) of the n numbers has the rank
            // x (2n - x - 1) / 2 + y - x - 1.
            for (int i = 0; i < q; ++i) {
                const int x = colpiti[std::size_t(i)];
                const std::int64_t riga = std::int64_t(x) * (2 * n - x - 1) / 2 - x - 1;
                for (int j = i + 1; j < q; ++j)
                    acc[std::size_t(riga + colpiti[std::size_t(j)])].colpo(c, e, 1);
            }
            return;
        }
        std::array<int, 5> sel{};
        for (int j = 0; j < k; ++j)
            sel[std::size_t(j)] = j;
        while (true) {
            std::array<int, 5> ij{};
            for (int j = 0; j < k; ++j)
                ij[std::size_t(j)] = colpiti[std::size_t(sel[std::size_t(j)])];
            if (!esatto || k == r.sorte)
                acc[std::size_t(rango.di(ij.data()))].colpo(c, e, 1);
            if (!prossimaScelta(sel, k, q))
                break;
        }
    };
    const int minimo = ambetto ? 1 : k; // numbers of the formation a wheel needs
    const auto visita = [&](int e, int c, const std::uint8_t *d, int quanti) {
        int q = 0;
        for (int i = 0; i < quanti; ++i)
            q += locale[d[i]] >= 0;
        if (q >= minimo)
            colpita(e, c, d, quanti);
    };
    if (!scorri(a, r, progresso, k >= 2, visita, contate))
        return false;
    // The combinations in lexicographic order: rank i is the i-th one.
    righe.reserve(std::size_t(totale));
    std::array<int, 5> sel{};
    for (int j = 0; j < k; ++j)
        sel[std::size_t(j)] = j;
    for (std::int64_t i = 0; i < totale; ++i) {
        Maschera90 c;
        for (int j = 0; j < k; ++j)
            c.aggiungi(numeri[std::size_t(sel[std::size_t(j)])]);
        righe.push_back(chiudi(acc[std::size_t(i)], c, contate));
        if (!prossimaScelta(sel, k, n))
            break;
    }
    return true;
}

bool Abbina(const cl_archivio &a, const Risultato &r, int f, std::vector<StatCombinazione> &righe, Progress &progresso)
{
    righe.clear();
    if (f < 0 || f >= int(r.formazioni.size()))
        return true;
    const Maschera90 F = r.formazioni[std::size_t(f)].numeri;
    std::vector<int> candidati;
    std::array<int, 256> slot{};
    slot.fill(-1);
    for (int n = 1; n <= r.nn; ++n)
        if (!F.contiene(n)) {
            slot[std::size_t(n)] = int(candidati.size());
            candidati.push_back(n);
        }
    if (candidati.empty())
        return true;
    const bool ambetto = ambettoLotto(r);
    const int k = r.sorte;
    const bool esatto = r.gioco == 2;
    const auto credito = [&](int colpi) -> std::int64_t {
        if (esatto ? colpi != k : colpi < k)
            return 0;
        return C(colpi, k);
    };
    std::vector<Accumulo> acc(candidati.size());
    std::vector<Maschera90> combinazioni(candidati.size(), F);
    for (std::size_t i = 0; i < candidati.size(); ++i)
        combinazioni[i].aggiungi(candidati[i]);
    int contate = 0;
    // 1 for the numbers 0..255 of the formation.
    std::array<std::uint8_t, 256> inF{};
    for (int n = 1; n <= 90; ++n)
        inF[std::size_t(n)] = F.contiene(n);
    const auto visita = [&](int e, int c, const std::uint8_t *dn, int quanti) {
        if (ambetto) {
            const Maschera90 d = MascheraDi(dn, quanti);
            if (d.vuota())
                return;
            for (std::size_t i = 0; i < candidati.size(); ++i)
                if (const std::int64_t x = ambetti(combinazioni[i], d); x > 0)
                    acc[i].colpo(c, e, x);
            return;
        }
        int h = 0;
        for (int i = 0; i < quanti; ++i)
            h += inF[dn[i]];
        if (h >= k) {
            const Maschera90 d = MascheraDi(dn, quanti);
            for (std::size_t i = 0; i < candidati.size(); ++i)
                if (const std::int64_t x = credito(h + int(d.contiene(candidati[i]))); x > 0)
                    acc[i].colpo(c, e, x);
        } else if (h == k - 1) {
            // The drawn numbers outside the formation (each drawn once).
            for (int i = 0; i < quanti; ++i)
                if (const int x = slot[dn[i]]; x >= 0)
                    acc[std::size_t(x)].colpo(c, e, credito(k));
        }
    };
    if (!scorri(a, r, progresso, true, visita, contate))
        return false;
    for (std::size_t i = 0; i < candidati.size(); ++i)
        righe.push_back(chiudi(acc[i], combinazioni[i], contate));
    return true;
}

GrigliaRisultato GrigliaEsplosione(const cl_archivio &a, const Risultato &r, Progress &progresso, QString *messaggio)
{
    GrigliaRisultato g;
    g.celle.setTag(QStringLiteral("Combinazioni costituenti"));
    const QStringList titoli = {QStringLiteral("Formazione"), QStringLiteral("Combinazione"), QStringLiteral("Rit."),
                                QStringLiteral("Sto."), QStringLiteral("Fre."), QStringLiteral("Data Ult."),
                                QStringLiteral("Data Sto.")};
    g.intestazione(titoli, 1300);
    const auto data = [&a](int e) { return e < 1 ? QStringLiteral("-") : a.StrData(e); };
    std::vector<StatCombinazione> righe;
    for (int f = 0; f < int(r.formazioni.size()); ++f) {
        const int k = ambettoLotto(r) ? 2 : r.sorte;
        if (k >= 1 && k <= 5 && C(r.formazioni[std::size_t(f)].numeri.conta(), k) > kMassimoCombinazioni) {
            if (messaggio)
                *messaggio = QStringLiteral("La formazione %1 ha troppe combinazioni da esplodere (più di %2).")
                                 .arg(f + 1)
                                 .arg(kMassimoCombinazioni);
            return g;
        }
        if (!Esplodi(a, r, f, righe, progresso)) {
            rigaInterrotta(g); // the blocks listed so far, then the stop
            return g;
        }
        std::int64_t totale = 0;
        for (const StatCombinazione &s : righe) {
            QList<bool> flags(91, false);
            for (int n = 1; n <= 90; ++n)
                flags[n] = s.numeri.contiene(n);
            totale += s.frequenza;
            g.aggiungi(QStringList{QString::number(f + 1), Principale::StringaSelezionati(flags),
                                   QString::number(s.ritardo), QString::number(s.storico),
                                   QString::number(s.frequenza), data(s.dataultimo), data(s.datastorico)}
                           .join(kTab));
        }
        const int tot = g.aggiungi(QStringLiteral("Tot"));
        g.celle.setText(tot, 4, QString::number(totale));
    }
    g.coloraColonna(2, Principale::ColoreEvidenza1, 1);
    g.coloraColonna(3, Principale::ColoreEvidenza2, 1);
    g.coloraColonna(4, Principale::ColoreEvidenza3, 1);
    return g;
}

GrigliaRisultato GrigliaAbbinamenti(const cl_archivio &a, const Risultato &r, Progress &progresso)
{
    GrigliaRisultato g;
    QString tag = QStringLiteral("Abbinamenti");
    if (r.gioco == kLotto)
        tag += QStringLiteral("\r\nRuote: \t") + a.StringaRuoteSel();
    g.celle.setTag(tag);
    g.intestazione({QStringLiteral("Formaz. orig."), QStringLiteral("Abbinamento"), QStringLiteral("Rit"),
                    QStringLiteral("Sto"), QStringLiteral("Fre")},
                   1000);
    g.larghezze[0] = g.larghezze[1] = 3000;
    std::vector<StatCombinazione> righe;
    bool completo = true;
    for (int f = 0; f < int(r.formazioni.size()) && completo; ++f) {
        completo = Abbina(a, r, f, righe, progresso);
        QList<bool> flags(91, false);
        for (int n = 1; n <= 90; ++n)
            flags[n] = r.formazioni[std::size_t(f)].numeri.contiene(n);
        const QString base = Principale::StringaSelezionati(flags);
        // The exchange sort: equal delays never exchange.
        for (std::size_t i = 0; i + 1 < righe.size(); ++i)
            for (std::size_t j = i + 1; j < righe.size(); ++j)
                if (righe[j].ritardo > righe[i].ritardo)
                    std::swap(righe[i], righe[j]);
        for (const StatCombinazione &s : righe) {
            int n = 0;
            for (int x = 1; x <= 90 && n == 0; ++x)
                if (s.numeri.contiene(x) && !r.formazioni[std::size_t(f)].numeri.contiene(x))
                    n = x;
            g.aggiungi(QStringList{base, QStringLiteral("%1 + ").arg(n, 2, 10, QLatin1Char('0')) + base,
                                   QString::number(s.ritardo), QString::number(s.storico), QString::number(s.frequenza)}
                           .join(kTab));
        }
    }
    g.coloraColonna(2, Principale::ColoreEvidenza1, 1);
    g.coloraColonna(3, Principale::ColoreEvidenza2, 1);
    g.coloraColonna(4, Principale::ColoreEvidenza3, 1);
    if (!completo)
        rigaInterrotta(g); // after the colours: the stop row is one plain text across
    return g;
}

GrigliaRisultato DettaglioRuote(const cl_archivio &a, const Risultato &r, Progress &progresso)
{
    GrigliaRisultato g;
    g.celle.setTag(QStringLiteral("Dettaglio ruote"));
    g.celle.resize(13, 6);
    g.celle.setFixedRows(1);
    const QStringList titoli = {QStringLiteral("Ruota"), QStringLiteral("Rit."), QStringLiteral("Sto."),
                                QStringLiteral("Fre."), QStringLiteral("Data Ult."), QStringLiteral("Data Sto.")};
    for (int c = 0; c < 6; ++c)
        g.celle.setText(0, c, titoli[c]);
    g.larghezze.assign(6, 1400);
    g.allineamenti.assign(6, 4);
    std::array<int, 12> contate{}, ultima{}, massimo{}, estrMassimo{}, estrUltima{};
    std::array<std::int64_t, 12> frequenza{};
    ProgressRun corsa(progresso, QStringLiteral("Dettaglio ruote..."));
    const int passo = Principale::PassoAvanzamento(a.iniric, a.finric);
    const auto colpo = [&](int x, int e) {
        const int d = contate[std::size_t(x)] - ultima[std::size_t(x)] - 1;
        if (d > massimo[std::size_t(x)]) {
            massimo[std::size_t(x)] = d;
            estrMassimo[std::size_t(x)] = e;
        }
        ultima[std::size_t(x)] = contate[std::size_t(x)];
        estrUltima[std::size_t(x)] = e;
    };
    for (int e = a.iniric; e <= a.finric; ++e) {
        if (e % passo == 0)
            (void)corsa.step(a.iniric, a.finric, e);
        if (!a.getEstrProc(e))
            continue;
        ++contate[0];
        bool tutte = false;
        for (int w = 1; w <= 11; ++w) {
            if (a.getEstratto(e, w, 1) < 1)
                continue;
            ++contate[std::size_t(w)];
            Maschera90 d;
            for (int p = 1; p <= 5; ++p)
                if (selezionata(r, p))
                    d.aggiungi(a.getEstratto(e, w, p));
            bool colpita = false;
            for (const Formazione &f : r.formazioni) {
                const int h = ContaComuni(d, f.numeri);
                const std::int64_t x = r.sorte == kAmbetto ? ambetti(f.numeri, d) : (h >= r.sorte ? C(h, r.sorte) : 0);
                if (x <= 0)
                    continue;
                colpita = true;
                frequenza[std::size_t(w)] += x;
                if (w <= 10)
                    frequenza[0] += x;
            }
            if (!colpita)
                continue;
            if (w <= 10 && !tutte) {
                colpo(0, e);
                tutte = true;
            }
            colpo(w, e);
        }
    }
    const auto data = [&a](int e) { return e < 1 ? QStringLiteral("-") : a.StrData(e); };
    const int righe[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 11};
    for (int i = 0; i < 12; ++i) {
        const std::size_t x = std::size_t(righe[i]);
        const QStringList celle = {Principale::NomeRuota(righe[i]), QString::number(contate[x] - ultima[x]),
                                   QString::number(massimo[x] + Principale::RitStorico()),
                                   QString::number(frequenza[x]), data(estrUltima[x]), data(estrMassimo[x])};
        for (int c = 0; c < 6; ++c)
            g.celle.setText(i + 1, c, celle[c]);
    }
    g.coloraColonna(1, Principale::ColoreEvidenza1, 1);
    g.coloraColonna(2, Principale::ColoreEvidenza2, 1);
    g.coloraColonna(3, Principale::ColoreEvidenza3, 1);
    g.coloraRiga(11, Rgb(222, 222, 244));
    return g;
}

} // namespace RicercaArchivio
