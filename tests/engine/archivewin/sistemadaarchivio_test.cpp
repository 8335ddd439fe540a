// The draws of the search range as system formations: the Lotto on chosen wheels (wheels not
// drawn give nothing), the SuperEnalotto with its Jolly and without its SuperStar, a
// sub-range, and inactive draws exported all the same.
#include <archivewin/sistemadaarchivio.h>

#include "engine/stats/tables/provereali.h"

#include <gtest/gtest.h>

namespace sistemadaarchivio_test {

using SistemaReale = ArchiviReali::ProvaDueGiochi;

TEST_F(SistemaReale, LottoGivesOneFormationPerDrawnChosenWheel)
{
    cl_archivio &a = *s->lotto;
    std::array<bool, 12> ruote{};
    ruote[2] = ruote[11] = true;
    for (auto [ini, fin] : {std::pair{1, a.NumeroEstrazioni}, std::pair{3000, 3001}, std::pair{5, 5}}) {
        a.iniric = ini;
        a.finric = fin;
        a.setEstrProc(fin, false);
        QStringList attese;
        for (int e = ini; e <= fin; ++e)
            for (int w : {2, 11}) {
                QStringList n;
                for (int p = 1; p <= 5; ++p)
                    if (a.getEstratto(e, w, p))
                        n << QStringLiteral("%1").arg(a.getEstratto(e, w, p), 2, 10, QLatin1Char('0'));
                if (!n.isEmpty())
                    attese << n.join(QLatin1Char('.'));
            }
        EXPECT_EQ(SistemaDaArchivio::formazioni(a, ruote), attese) << ini;
    }
    // The Nazionale was first drawn in 2005: its older draws give nothing.
    a.iniric = 1;
    a.finric = a.NumeroEstrazioni;
    EXPECT_LT(SistemaDaArchivio::formazioni(a, ruote).size(), 2 * a.NumeroEstrazioni - 4000);
}

TEST_F(SistemaReale, SuperEnalottoTakesTheSixNumbersAndTheJolly)
{
    cl_archivio &a = *s->superena;
    a.iniric = 100;
    a.finric = 400;
    a.setEstrProc(200, false);
    const QStringList v = SistemaDaArchivio::formazioni(a, {});
    ASSERT_EQ(v.size(), 301);
    for (int e = 100; e <= 400; ++e) {
        QStringList n;
        for (int p = 1; p <= 7; ++p)
            n << QString::number(a.getEstratto(e, p));
        ASSERT_EQ(v[e - 100], n.join(QLatin1Char('.'))) << e;
    }
}

} // namespace sistemadaarchivio_test
