#include "grigliaestesa.h"

#include "cl_evidenziatore.h"
#include "statistichelotto.h"

#include <archives/cl_archivio.h>
#include <core/modlanguage.h>
#include <core/nomi.h>
#include <stats/boards/cl_tabellone.h>

#include <QDate>

#include <vector>

namespace GrigliaEstesa {

namespace {

constexpr int kPosizioniEstesa = 5;

std::vector<std::int32_t> attiveDellaFinestra(const cl_archivio &a, std::int32_t prima, std::int32_t ultima)
{
    std::vector<std::int32_t> v;
    for (std::int32_t e = std::max<std::int32_t>(prima, 1); e <= ultima; ++e)
        if (a.getEstrProc(e))
            v.push_back(e);
    return v;
}

// For each row (the draws in ascending order) and wheel, the board row holding that draw on
// that wheel's own rows; -1 when the wheel has no board row for it.
std::vector<std::int32_t> righeTabelloneEstesa(const cl_tabellone &t, const std::vector<std::int32_t> &estrazioni)
{
    std::vector<std::int32_t> righe(estrazioni.size() * 12, -1);
    std::array<std::int32_t, 12> prossima{};
    for (std::size_t i = estrazioni.size(); i-- > 0;) {
        for (int w = 1; w <= 11; ++w) {
            std::int32_t &r = prossima[std::size_t(w)];
            if (t.getEstrazioneRiga(w, r) == estrazioni[i])
                righe[i * 12 + std::size_t(w)] = r++;
        }
    }
    return righe;
}

void intestazioneEstesa(GridSnapshot &g, const std::vector<int> &ruote)
{
    g.setText(0, 0, modLanguage::TestoLingua("dataU1", "singlewords", "Data"));
    g.setText(0, 1, QStringLiteral("RC"));
    for (std::size_t b = 0; b < ruote.size(); ++b)
        for (int p = 1; p <= kPosizioniEstesa; ++p)
            g.setText(0, int(b) * kPosizioniEstesa + p + 1, Principale::NomeRuota(ruote[b]));
    g.setMergeCells(GridSnapshot::MergeRestrictRows);
    g.setMergeRow(0, true);
}

// Where a block of five cells goes: grid row, draw, block (0-based), wheel, board row.
struct BloccoEsteso
{
    int riga;
    std::int32_t estrazione;
    int blocco, ruota;
    std::int32_t rigaTabellone;
};

void scriviBlocco(GridSnapshot &g, const cl_archivio &a, const Opzioni &o, const BloccoEsteso &k)
{
    const bool pari = k.blocco % 2 == 1;
    const bool cifre = o.contenuto >= Cadenza && o.contenuto <= Figura;
    std::array<int, kPosizioniEstesa> linea{};
    for (int p = 1; p <= kPosizioniEstesa; ++p)
        linea[std::size_t(p - 1)] = a.getEstratto(k.estrazione, k.ruota, p);
    for (int p = 1; p <= kPosizioniEstesa; ++p) {
        const int r = k.riga, c = k.blocco * kPosizioniEstesa + p + 1;
        const int n = linea[std::size_t(p - 1)];
        const int v = Valore(a, o.contenuto, k.estrazione, k.ruota, p);
        if (pari)
            g.setBackColor(r, c, kGrigio);
        if (o.tabellone && (k.rigaTabellone < 0 || o.tabellone->getEstratto(k.rigaTabellone, k.ruota, p) == 0))
            g.setForeColor(r, c, pari ? kBianco : kGrigio);
        g.setText(r, c, n < 1 ? QStringLiteral("-") : QString::number(v));
        if (n < 1)
            continue;
        if (cifre && o.coloriCifre[std::size_t(v)] != 0)
            g.setBackColor(r, c, o.coloriCifre[std::size_t(v)]);
        std::int32_t colore = 0;
        if (o.contenuto == Numero && o.evidenziatore
            && o.evidenziatore->coloreCella(n, linea.data(), kPosizioniEstesa, k.ruota, colore))
            g.setBackColor(r, c, std::uint32_t(colore));
    }
}

} // namespace

int Valore(const cl_archivio &a, int contenuto, std::int32_t e, int w, int p)
{
    const int n = a.getEstratto(e, w, p);
    if (n < 1)
        return -1;
    switch (contenuto) {
    case RitardoRuota: return a.getRitardiEstr(e, w, p);
    case RitardoTutte: return a.getRitEstrTutte(e, w, p);
    case Cadenza: return StatisticheLotto::cadenza(n);
    case DecinaNaturale: return StatisticheLotto::decina(n, false);
    case DecinaCabalistica: return StatisticheLotto::decina(n, true);
    case Figura: return StatisticheLotto::figura(n);
    default: return n;
    }
}

GridSnapshot Compila(cl_archivio &a, std::int32_t prima, std::int32_t ultima, const Opzioni &o, Progress &progresso)
{
    if (o.contenuto == RitardoRuota || o.contenuto == RitardoTutte)
        a.AggiornaRitEstr();
    std::vector<int> ruote;
    for (int w = 1; w <= 11; ++w)
        if (o.ruote[std::size_t(w)])
            ruote.push_back(w);
    const std::vector<std::int32_t> estrazioni = attiveDellaFinestra(a, prima, ultima);
    std::vector<std::int32_t> righeTab;
    if (o.tabellone) {
        o.tabellone->generaTab(ultima, false);
        righeTab = righeTabelloneEstesa(*o.tabellone, estrazioni);
    }
    const int conta = int(estrazioni.size());
    GridSnapshot g(conta + 1, kPosizioniEstesa * int(ruote.size()) + 2);
    g.setFixedRows(1);
    g.setFixedCols(2);
    intestazioneEstesa(g, ruote);
    for (int i = 0; i < conta; ++i) {
        const std::int32_t e = estrazioni[std::size_t(i)];
        const int r = i + 1;
        if (e % 10 == 0)
            (void)progresso.doPercent(prima, ultima, e);
        g.setText(r, 0, Vb::toDate(a.getData(e)).toString(QStringLiteral("dd/MM/yy")));
        g.setText(r, 1, QString::number(conta - r));
        g.setBackColor(r, 0, kColoreData);
        g.setBackColor(r, 1, kColoreRC);
        for (std::size_t b = 0; b < ruote.size(); ++b) {
            const int w = ruote[b];
            const std::int32_t rigaTab = o.tabellone ? righeTab[std::size_t(i) * 12 + std::size_t(w)] : 0;
            scriviBlocco(g, a, o, {r, e, int(b), w, rigaTab});
        }
    }
    return g;
}

} // namespace GrigliaEstesa
