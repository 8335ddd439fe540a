// Statistics of the shown Lotto draw, as the tabs of the Lotto archive window show them:
// sums/distances/differences, drawn and repeated numbers, decades/cadences/figures, the
// analysis of the draw, the delays of its pairs and the statistics of each wheel. They read
// the archive through its operations and never change it.
#pragma once

#include <QString>
#include <QStringList>

#include <array>

class cl_archivio;

namespace StatisticheLotto {

// Tab "SDD": 0 sums, 1 cyclometric distances, 2 differences; [wheel 1..11][pair column 1..10].
using TabellaSDD = std::array<std::array<int, 11>, 12>;
[[nodiscard]] TabellaSDD tabellaSDD(const cl_archivio &a, int d, int tipo, bool fuori90);
// The position pairs of the pair columns 1..10: (1,2), (1,3), .., (4,5).
[[nodiscard]] std::pair<int, int> coppiaPosizioni(int colonna);

// Tab "Sortiti", "Numeri sortiti": k draws d, d-1, .., d-k+1 on the counted wheels.
struct Sortiti
{
    std::array<int, 91> conta{};
    int massimo = 0;
    QList<QStringList> righe; // rows of the repeats list
    int colonne = 2;          // 3 when k = 1
};
// tutte: wheels 1..10 plus the Nazionale when selected; else the selected wheels 1..11.
[[nodiscard]] Sortiti numeriSortiti(const cl_archivio &a, int d, int k, bool tutte, bool isotopi);
// The background of a number cell: white with no draw, RGB(c, c, 255) scaled to the maximum.
[[nodiscard]] std::uint32_t coloreSortito(int conta, int massimo);
// "Numeri non sortiti": the text of the box, for the wheels whose flag (1..11) is on.
[[nodiscard]] QString numeriNonSortiti(const cl_archivio &a, int d, const std::array<bool, 12> &ruoteAttive);

// Tab "D/C/F".
[[nodiscard]] int decina(int n, bool cabalistica);
[[nodiscard]] int cadenza(int n);
[[nodiscard]] int figura(int n);

// Tab "Estrazione" (wheels 1..10). The archive recomputes its delays at the draw first.
struct Analisi
{
    int somma = 0;
    int ruoteEstratte = 0;
    int sommaRitardi = 0;
    int minimo = 91;
    int massimo = -1;
    QString ruoteMinimo, ruoteMassimo;
    QString testoAnalisi, testoAmbi, testoTerni;
};
[[nodiscard]] Analisi analisiEstrazione(cl_archivio &a, int d);

// Tab "Ambi": the ten pairs of wheel w in the shown draw with their delays on the wheel and
// on any of the wheels 1..10. A wheel not drawn gives every cell "-".
struct RigaAmbo
{
    QString ambo;
    QString ritRuota, ultRuota, ritTutte, ultTutte, ruotaTutte;
};
[[nodiscard]] std::array<RigaAmbo, 10> statisticheAmbi(const cl_archivio &a, int d, int w);

// Tab "Altre Stat.": [wheel 1..11]; k is the offset of the spread measure (the window passes 0).
struct StatRuota
{
    int somma = 0, pari = 0, dispari = 0, minimo = 0, massimo = 0, range = 0;
    double media = 0.0, vz = 0.0;
    // Column 1..8 ("Som" .. "Vz") as a number.
    [[nodiscard]] double colonna(int c) const;
};
[[nodiscard]] std::array<StatRuota, 12> statisticheRuote(const cl_archivio &a, int d, int k);

// Number formatting of the tabs (decimal comma).
[[nodiscard]] QString decimali(double v, int cifre);

} // namespace StatisticheLotto
