// The grid of the extended view on the real Lotto archive: every cell of every content mode,
// the fixed columns and the colours against a brute-force reference, over the last 3000 draws
// and over a filtered window ending before the search range's end; the analytic fading
// (each wheel's own rows, also across draws in which a wheel was not drawn), the highlight
// rule, the digit colours and the shown wheels.
#include <archivewin/grigliaestesa.h>

#include "engine/stats/tables/provereali.h"

#include <archivewin/cl_evidenziatore.h>
#include <core/nomi.h>
#include <stats/boards/cl_tabellone.h>

#include <gtest/gtest.h>

#include <set>

namespace grigliaestesa_test {

bool contiene(const cl_archivio &a, int e, int w, int n)
{
    for (int p = 1; p <= 5; ++p)
        if (a.getEstratto(e, w, p) == n)
            return true;
    return false;
}

// Earlier active draws in which the wheel was drawn, back to the number's previous outing.
int ritardoRuota(const cl_archivio &a, int e, int w, int n)
{
    int conta = 0;
    for (int d = e - 1; d >= 1; --d) {
        if (!a.getEstrProc(d) || a.getEstratto(d, w, 1) == 0)
            continue;
        if (contiene(a, d, w, n))
            break;
        ++conta;
    }
    return conta;
}

// Earlier active draws back to the number's previous outing on any wheel.
int ritardoTutte(const cl_archivio &a, int e, int n)
{
    int conta = 0;
    for (int d = e - 1; d >= 1; --d) {
        if (!a.getEstrProc(d))
            continue;
        bool uscito = false;
        for (int w = 1; w <= 11; ++w)
            uscito = uscito || contiene(a, d, w, n);
        if (uscito)
            break;
        ++conta;
    }
    return conta;
}

QString atteso(const cl_archivio &a, int modo, int e, int w, int p)
{
    const int n = a.getEstratto(e, w, p);
    if (n < 1)
        return QStringLiteral("-");
    const int valori[] = {n, ritardoRuota(a, e, w, n), w == 11 ? 0 : ritardoTutte(a, e, n), n % 10, (n - 1) / 10,
                          n == 90 ? 0 : n / 10, n % 9 == 0 ? 9 : n % 9};
    return QString::number(valori[modo]);
}

std::vector<int> righeAttive(const cl_archivio &a, int prima, int ultima)
{
    std::vector<int> v;
    for (int e = prima; e <= ultima; ++e)
        if (a.getEstrProc(e))
            v.push_back(e);
    return v;
}

GrigliaEstesa::Opzioni tutteLeRuote(int modo)
{
    GrigliaEstesa::Opzioni o;
    o.contenuto = modo;
    o.ruote.fill(true);
    return o;
}

class GrigliaReale : public ArchiviReali::ProvaLotto
{
protected:
    // Every cell of every content mode, the fixed columns and the colours of the window.
    void confronta(int prima, int ultima)
    {
        const std::vector<int> righe = righeAttive(*a, prima, ultima);
        const int conta = int(righe.size());
        for (int modo = 0; modo <= 6; ++modo) {
            const GridSnapshot g = GrigliaEstesa::Compila(*a, prima, ultima, tutteLeRuote(modo));
            ASSERT_EQ(g.rows(), conta + 1);
            ASSERT_EQ(g.cols(), 57);
            EXPECT_EQ(g.fixedRows(), 1);
            EXPECT_EQ(g.fixedCols(), 2);
            int errori = 0;
            for (int r = 1; r <= conta && errori < 5; ++r) {
                const int e = righe[std::size_t(r - 1)];
                if (modo == 0) {
                    EXPECT_EQ(g.text(r, 0), QDate(1899, 12, 30).addDays(qint64(a->getData(e))).toString(QStringLiteral("dd/MM/yy")));
                    EXPECT_EQ(g.text(r, 1), QString::number(conta - r));
                    EXPECT_EQ(g.backColor(r, 0), Vb::RGB(226, 226, 255));
                    EXPECT_EQ(g.backColor(r, 1), Vb::RGB(255, 226, 226));
                }
                for (int w = 1; w <= 11; ++w)
                    for (int p = 1; p <= 5; ++p) {
                        const int c = 5 * (w - 1) + p + 1;
                        if (g.text(r, c) != atteso(*a, modo, e, w, p)) {
                            ADD_FAILURE() << "mode " << modo << " draw " << e << " wheel " << w << " pos " << p
                                          << ": " << g.text(r, c).toStdString() << " expected "
                                          << atteso(*a, modo, e, w, p).toStdString();
                            ++errori;
                        }
                        EXPECT_EQ(g.backColor(r, c), w % 2 == 0 ? Vb::RGB(222, 222, 222) : 0u);
                        EXPECT_EQ(g.foreColor(r, c), 0u);
                    }
            }
        }
    }
};

TEST_F(GrigliaReale, EveryCellOfTheLastThreeThousandDraws)
{
    confronta(n - 2999, n);
    const GridSnapshot g = GrigliaEstesa::Compila(*a, n - 2999, n, tutteLeRuote(0));
    EXPECT_EQ(g.text(0, 0), QStringLiteral("Data"));
    EXPECT_EQ(g.text(0, 1), QStringLiteral("RC"));
    for (int w = 1; w <= 11; ++w)
        for (int p = 1; p <= 5; ++p)
            EXPECT_EQ(g.text(0, 5 * (w - 1) + p + 1), Principale::NomeRuota(w));
    EXPECT_EQ(g.mergeCells(), GridSnapshot::MergeRestrictRows);
    EXPECT_TRUE(g.mergeRow(0));
    EXPECT_EQ(g.spanRight(0, 2), 5);
    EXPECT_EQ(g.text(1, 1), QStringLiteral("2999"));
    EXPECT_EQ(g.text(3000, 1), QStringLiteral("0"));
}

TEST_F(GrigliaReale, EveryCellOfAFilteredWindowBeforeTheRangeEnd)
{
    // Draws of the 1940s (some wheels not drawn) with Wednesdays and every fifth draw off.
    a->finric = n - 300;
    for (int e = 1; e <= n; ++e)
        a->setEstrProc(e, e % 5 != 0 && QDate(1899, 12, 30).addDays(qint64(a->getData(e))).dayOfWeek() != 3);
    confronta(1, 900);
    confronta(n - 1700, n - 300);
    // A window of inactive draws only: the header row.
    for (int e = 100; e <= 120; ++e)
        a->setEstrProc(e, false);
    EXPECT_EQ(GrigliaEstesa::Compila(*a, 100, 120, tutteLeRuote(0)).rows(), 1);
}

// A number is faded unless no later active draw of the window brought it out on its wheel;
// "-" cells are faded. Cells of even blocks get white text, of odd blocks light grey.
TEST_F(GrigliaReale, NumbersNotAtTheirLatestOutingAreFaded)
{
    for (int e = 1; e <= n; ++e)
        a->setEstrProc(e, e % 7 != 3);
    cl_tabellone t(*a);
    struct Finestra { int prima, ultima; };
    // 1939 (two wheels start mid-year), 1943..1944 (wheels missing on some dates, the latest
    // of them within the board's reach), 1943..1946, the last 3000 draws, and the start of
    // the Nazionale.
    int inizioNaz = 1;
    while (a->getEstratto(inizioNaz, 11, 1) == 0)
        ++inizioNaz;
    for (const Finestra f : {Finestra{1, 60}, Finestra{150, 270}, Finestra{200, 600}, Finestra{n - 2999, n},
                             Finestra{inizioNaz - 100, inizioNaz + 100}}) {
        GrigliaEstesa::Opzioni o = tutteLeRuote(0);
        o.tabellone = &t;
        const GridSnapshot g = GrigliaEstesa::Compila(*a, f.prima, f.ultima, o);
        const std::vector<int> righe = righeAttive(*a, f.prima, f.ultima);
        ASSERT_EQ(g.rows(), int(righe.size()) + 1);
        std::array<std::array<bool, 91>, 12> visto{};
        int sbiaditi = 0, errori = 0;
        for (int r = int(righe.size()); r >= 1 && errori < 5; --r) {
            const int e = righe[std::size_t(r - 1)];
            for (int w = 1; w <= 11; ++w)
                for (int p = 1; p <= 5; ++p) {
                    const int num = a->getEstratto(e, w, p);
                    const bool sbiadito = num < 1 || visto[std::size_t(w)][std::size_t(num)];
                    const std::uint32_t colore = sbiadito ? (w % 2 == 0 ? Vb::RGB(255, 255, 255) : Vb::RGB(222, 222, 222)) : 0u;
                    const int c = 5 * (w - 1) + p + 1;
                    if (g.foreColor(r, c) != colore) {
                        ADD_FAILURE() << "draw " << e << " wheel " << w << " pos " << p;
                        ++errori;
                    }
                    sbiaditi += sbiadito ? 1 : 0;
                }
            for (int w = 1; w <= 11; ++w)
                for (int p = 1; p <= 5; ++p)
                    visto[std::size_t(w)][std::size_t(std::max(0, a->getEstratto(e, w, p)))] = true;
        }
        EXPECT_GT(sbiaditi, 0);
    }
}

// A group of 5 and 50 with minimum sorte 2 paints both numbers on a wheel that drew both,
// nothing on a wheel that drew one; only on the group's wheels.
TEST_F(GrigliaReale, TheHighlightRulePaintsTheNumbersOfTheGroups)
{
    cl_evidenziatore ev;
    ev.tipogioco(0);
    ev.setNumero(1, 5, -1);
    ev.setNumero(1, 50, -1);
    ev.setSorteMin(1, 2);
    ev.setColore(1, Vb::RGB(255, 0, 0));
    ev.setRuota(1, 1, -1);
    ev.setRuota(1, 8, -1);
    ev.setNumero(2, 90, -1);
    ev.setSorteMin(2, 1);
    ev.setColore(2, Vb::RGB(0, 0, 255));
    for (int w = 1; w <= 11; ++w)
        ev.setRuota(2, w, -1);
    GrigliaEstesa::Opzioni o = tutteLeRuote(0);
    o.evidenziatore = &ev;
    const GridSnapshot g = GrigliaEstesa::Compila(*a, 1, n, o);
    int coppie = 0;
    for (int r = 1; r <= n; ++r)
        for (int w = 1; w <= 11; ++w) {
            const bool entrambi = contiene(*a, r, w, 5) && contiene(*a, r, w, 50) && (w == 1 || w == 8);
            coppie += entrambi ? 1 : 0;
            for (int p = 1; p <= 5; ++p) {
                const int num = a->getEstratto(r, w, p);
                std::uint32_t atteso = w % 2 == 0 ? Vb::RGB(222, 222, 222) : 0u;
                if (entrambi && (num == 5 || num == 50))
                    atteso = Vb::RGB(255, 0, 0);
                if (num == 90)
                    atteso = Vb::RGB(0, 0, 255);
                ASSERT_EQ(g.backColor(r, 5 * (w - 1) + p + 1), atteso) << r << " " << w << " " << p;
            }
        }
    EXPECT_GT(coppie, 0);
}

// Digit colours in the one-digit contents: every cell showing a coloured digit, never "-".
TEST_F(GrigliaReale, DigitColoursPaintTheCellsOfTheirDigit)
{
    for (int modo = 3; modo <= 6; ++modo) {
        GrigliaEstesa::Opzioni o = tutteLeRuote(modo);
        o.coloriCifre[0] = Vb::RGB(0, 255, 0);
        o.coloriCifre[9] = Vb::RGB(255, 255, 0);
        const GridSnapshot g = GrigliaEstesa::Compila(*a, 1, 400, o);
        for (int r = 1; r <= 400; ++r)
            for (int c = 2; c < 57; ++c) {
                const QString t = g.text(r, c);
                const bool pari = ((c - 2) / 5) % 2 == 1;
                std::uint32_t atteso = pari ? Vb::RGB(222, 222, 222) : 0u;
                if (t == QLatin1String("0"))
                    atteso = Vb::RGB(0, 255, 0);
                else if (t == QLatin1String("9"))
                    atteso = Vb::RGB(255, 255, 0);
                ASSERT_EQ(g.backColor(r, c), atteso) << modo << " " << r << " " << c << " " << t.toStdString();
            }
    }
}

// Only the chosen wheels, in wheel order; the second block grey.
TEST_F(GrigliaReale, OnlyTheChosenWheelsAreShown)
{
    GrigliaEstesa::Opzioni o;
    o.ruote[1] = o.ruote[8] = true;
    const GridSnapshot g = GrigliaEstesa::Compila(*a, n - 99, n, o);
    ASSERT_EQ(g.cols(), 12);
    EXPECT_EQ(g.text(0, 2), QStringLiteral("Bari"));
    EXPECT_EQ(g.text(0, 7), QStringLiteral("Roma"));
    for (int r = 1; r <= 100; ++r)
        for (int p = 1; p <= 5; ++p) {
            EXPECT_EQ(g.text(r, p + 1), QString::number(a->getEstratto(n - 100 + r, 1, p)));
            EXPECT_EQ(g.text(r, p + 6), QString::number(a->getEstratto(n - 100 + r, 8, p)));
            EXPECT_EQ(g.backColor(r, p + 1), 0u);
            EXPECT_EQ(g.backColor(r, p + 6), Vb::RGB(222, 222, 222));
        }
}

} // namespace grigliaestesa_test
