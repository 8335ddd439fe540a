// The delay members of the Lotto against references computed here from the text file of
// the real draws, with the archive's active flags of the two test states.
#include "qxlibreria.h"

#include <algorithm>
#include <tuple>

namespace ritardi_test {

using namespace qxlibreria;

int internaRif(int codice) { return codice == 11 ? 0 : codice == 12 ? 11 : codice; }

// The delay ranking at draw es: numbers ordered from the most delayed (rank 1) to the
// latest drawn (rank 90); 0 for the ranks left empty.
std::array<int, 91> classifica(int es, int w, bool filtrato)
{
    using Chiave = std::tuple<int, int, int>; // active draws back, wheel, 5 - position
    std::array<std::optional<Chiave>, 91> primo{};
    int indietro = 0;
    for (int d = es; d >= 1; --d) {
        if (!attiva(filtrato, d))
            continue;
        for (int r = (w == 0 ? 1 : w); r <= (w == 0 ? 10 : w); ++r)
            for (int p = 1; p <= 5; ++p) {
                const int x = num(d, r, p);
                const Chiave k{indietro, r, 5 - p};
                if (x > 0 && (!primo[std::size_t(x)] || k < *primo[std::size_t(x)]))
                    primo[std::size_t(x)] = k;
            }
        ++indietro;
    }
    std::vector<std::pair<Chiave, int>> v;
    for (int x = 1; x <= 90; ++x)
        if (primo[std::size_t(x)])
            v.push_back({*primo[std::size_t(x)], x});
    std::sort(v.begin(), v.end());
    std::array<int, 91> rango{}; // rank -> number
    for (std::size_t s = 0; s < v.size(); ++s)
        rango[90 - s] = v[s].second;
    return rango;
}

// Active draws of the range back from efin in which the wheel was drawn without n.
int ritardoDa(int n, int w, int efin, int iniric, bool filtrato)
{
    int conta = 0;
    for (int d = efin; d > iniric; --d) {
        if (!attiva(filtrato, d) || num(d, w, 1) == 0)
            continue;
        bool c = false;
        for (int p = 1; p <= 5; ++p)
            c = c || num(d, w, p) == n;
        if (c)
            break;
        ++conta;
    }
    return conta;
}

class MembriRitardi : public ArchiviVeri
{
};

TEST_F(MembriRitardi, DelayRanksOfEveryWheelInBothStates)
{
    Ambiente a;
    ASSERT_EQ(a.esegui(QStringLiteral(
                  "Function Ranghi(e, r)\n"
                  "  Dim v(180)\n"
                  "  For k = 1 To 90 : v(k) = NumeroPosRit(e, r, k) : v(90 + k) = PosNumeroRit(e, r, k) : Next\n"
                  "  Ranghi = v\n"
                  "End Function\n")),
              0);
    const int n = s->lotto->NumeroEstrazioni;
    for (const Stato &st : stati()) {
        prepara(*s->lotto, st.filtrato);
        for (int e : {n, n - 1, n - 3, 700, 5}) {
            for (int codice = 1; codice <= 12; ++codice) {
                const std::array<int, 91> rif = classifica(e, internaRif(codice), st.filtrato);
                const Quillex::Value v = a.chiama(QStringLiteral("Ranghi"), {i16(e), i16(codice)});
                for (int k = 1; k <= 90; ++k) {
                    ASSERT_EQ(elem(v, k), rif[std::size_t(k)]) << st.nome << " draw " << e << " wheel " << codice << " rank " << k;
                    const int x = k;
                    const int atteso = int(std::find(rif.begin() + 1, rif.end(), x) - rif.begin());
                    ASSERT_EQ(elem(v, 90 + x), atteso == 91 ? 0 : atteso) << st.nome << " draw " << e << " number " << x;
                }
            }
        }
    }
}

TEST_F(MembriRitardi, MostDelayedDelayAtDrawAndDrawsBackToALongerDelay)
{
    Ambiente a;
    const int n = s->lotto->NumeroEstrazioni;
    for (const Stato &st : stati()) {
        prepara(*s->lotto, st.filtrato);
        const int iniric = s->lotto->iniric;
        for (int e : {n, n - 7, n - 100, 3000, 2}) {
            for (int codice = 1; codice <= 12; ++codice) {
                const int w = internaRif(codice);
                // PiuRitardatario: every draw counts, the wheel searched only when drawn
                int migliore = 0, dMigliore = 0;
                for (int x = 1; x <= 90; ++x) {
                    int dx = 0;
                    for (int k = 0; e - k >= 1; ++k) {
                        bool c = false;
                        for (int r = (w == 0 ? 1 : w); r <= (w == 0 ? 10 : w); ++r)
                            for (int p = 1; p <= 5; ++p)
                                c = c || (num(e - k, r, 1) != 0 && num(e - k, r, p) == x);
                        if (c) {
                            dx = k;
                            break;
                        }
                    }
                    if (dx > dMigliore) {
                        dMigliore = dx;
                        migliore = x;
                    }
                }
                EXPECT_EQ(a.intero(QStringLiteral("PiuRitardatario(%1, %2)").arg(e).arg(codice)), migliore)
                    << st.nome << " draw " << e << " wheel " << codice;
                if (w == 0)
                    continue;
                for (int p = 1; p <= 5; ++p) {
                    const int x = num(e, w, p);
                    const int atteso = x == 0 || e == 1 ? 0 : ritardoDa(x, w, e - 1, iniric, st.filtrato);
                    EXPECT_EQ(a.intero(QStringLiteral("RitEstrazione(%1, %2, %3)").arg(e).arg(codice).arg(p)), atteso)
                        << st.nome << " draw " << e << " wheel " << codice << " pos " << p;
                }
                // RitPos of two numbers
                for (int numero : {num(e, w, 1) == 0 ? 1 : num(e, w, 1), 45}) {
                    int c = 0;
                    for (int d = e; d >= 1; --d) {
                        if (!attiva(st.filtrato, d))
                            continue;
                        bool h = false;
                        for (int p = 1; p <= 5; ++p)
                            h = h || num(d, w, p) == numero;
                        if (h)
                            break;
                        ++c;
                    }
                    int atteso = e - 1;
                    for (int p = 0; e - p >= 1 && atteso == e - 1; ++p)
                        for (int q = 1; q <= 5; ++q) {
                            const int y = num(e - p, w, q);
                            if (y != 0 && (e - p == 1 ? 0 : ritardoDa(y, w, e - p - 1, iniric, st.filtrato)) > c) {
                                atteso = p;
                                break;
                            }
                        }
                    EXPECT_EQ(a.intero(QStringLiteral("RitPos(%1, %2, %3)").arg(numero).arg(codice).arg(e)), atteso)
                        << st.nome << " draw " << e << " wheel " << codice << " number " << numero;
                }
            }
        }
    }
}

TEST_F(MembriRitardi, EdgeCasesAsTable)
{
    Ambiente a;
    prepara(*s->lotto, false);
    const int e = s->lotto->NumeroEstrazioni;
    const struct
    {
        QString expr;
        int atteso;
    } casi[] = {
        {QStringLiteral("NumeroPosRit(%1, TU_, 90)").arg(e), num(e, 1, 5)},
        {QStringLiteral("PosNumeroRit(%1, BA_, %2)").arg(e).arg(num(e, 1, 5)), 90},
        {QStringLiteral("PosNumeroRit(%1, BA_, %2)").arg(e).arg(num(e, 1, 1)), 86},
        {QStringLiteral("PosNumeroRit(%1, BA_, NumeroPosRit(%1, BA_, 1))").arg(e), 1},
        {QStringLiteral("NumeroPosRit(%1, 13, 1)").arg(e), 0},
        {QStringLiteral("PosNumeroRit(%1, BA_, 0)").arg(e), 0},
        {QStringLiteral("PosNumeroRit(%1, BA_, 91)").arg(e), 0},
        {QStringLiteral("NumeroPosRit(0, BA_, 1)"), 0},
        {QStringLiteral("NumeroPosRit(%1, BA_, 91)").arg(e), 0},
        {QStringLiteral("RitEstrazione(1, BA_, 1)"), 0},
        {QStringLiteral("RitEstrazione(%1, TU_, 1)").arg(e), 0},
        {QStringLiteral("RitEstrazione(%1, BA_, 6)").arg(e), 0},
        {QStringLiteral("RitPos(1, TU_, %1)").arg(e), 0},
        {QStringLiteral("RitPos(1, \"x\", %1)").arg(e), 0},
        {QStringLiteral("PiuRitardatario(0, BA_)"), 0},
        {QStringLiteral("PiuRitardatario(%1, 13)").arg(e), 0},
    };
    for (const auto &c : casi)
        EXPECT_EQ(a.intero(c.expr), c.atteso) << c.expr.toStdString();
    EXPECT_EQ(a.errore(QStringLiteral("NumeroPosRit(\"x\", BA_, 1)")), 13);
    EXPECT_EQ(a.errore(QStringLiteral("PosNumeroRit(1, BA_, Null)")), 94);
    // draw e inactive: the orderings begin at the nearest active draw before it
    s->lotto->setEstrProc(e, false);
    EXPECT_EQ(a.intero(QStringLiteral("NumeroPosRit(%1, BA_, 90)").arg(e)), num(e - 1, 1, 5));
    s->lotto->setEstrProc(e, true);
}

} // namespace ritardi_test
