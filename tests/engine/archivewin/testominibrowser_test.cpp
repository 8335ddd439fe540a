// The draws browser's texts and the draw search: the layout per game on the real archives,
// the counter, the utterances with the extra numbers named as they are, and the date and
// number rules.
#include <archivewin/cercaestrazione.h>
#include <archivewin/testominibrowser.h>

#include <core/nomi.h>
#include <platform/vbnumerics.h>

#include "engine/stats/tables/archivireali.h"

#include <gtest/gtest.h>

namespace testominibrowser_test {

class TestiReali : public ::testing::Test
{
protected:
    void SetUp() override
    {
        s = &ArchiviReali::caricati();
        if (!s->lotto || !s->superena || !s->euro)
            GTEST_SKIP() << "real archives not found in the shared data folder";
    }
    ArchiviReali::Caricati *s = nullptr;
};

TEST_F(TestiReali, LottoTextHasOneLinePerWheelAndNzZerosBefore2005)
{
    const cl_archivio &a = *s->lotto;
    const QStringList l = TestoMiniBrowser::testo(a, 10).split(QStringLiteral("\r\n"));
    ASSERT_EQ(l.size(), 14); // date, dashes, eleven wheels, the empty end
    EXPECT_EQ(l[1], QString(17, QLatin1Char('-')));
    QStringList bari;
    for (int p = 1; p <= 5; ++p)
        bari << QStringLiteral("%1").arg(a.getEstratto(10, 1, p), 2, 10, QLatin1Char('0'));
    EXPECT_EQ(l[2], QStringLiteral("Ba ") + bari.join(QLatin1Char(' ')));
    EXPECT_EQ(l[12], QStringLiteral("Nz 00 00 00 00 00"));
    EXPECT_TRUE(l[13].isEmpty());
    const QDate d = Vb::toDate(a.getData(10));
    EXPECT_EQ(TestoMiniBrowser::contatore(a, 10),
              QStringLiteral("10/%1 - %2/%3").arg(a.NumeroEstrazioni).arg(a.getIndiceAnn(10)).arg(d.year()));
    const QStringList v = TestoMiniBrowser::letture(a, 10);
    ASSERT_EQ(v.size(), 2 + 11 * 6);
    EXPECT_EQ(v[0], Principale::NomeGioco(0));
    EXPECT_EQ(v[2], Principale::NomeRuota(1));
    EXPECT_EQ(v[3], QString::number(a.getEstratto(10, 1, 1)));
    EXPECT_EQ(v[2 + 10 * 6], QStringLiteral("Ruota Nazionale"));
}

TEST_F(TestiReali, SuperEnalottoAndEuroJackpotNameTheirExtraNumbers)
{
    const cl_archivio &se = *s->superena;
    const int n = se.NumeroEstrazioni;
    const QString t = TestoMiniBrowser::testo(se, n);
    EXPECT_TRUE(t.endsWith(QStringLiteral("\r\nSStar\t") + QString::number(se.getEstratto(n, 8))));
    EXPECT_TRUE(t.contains(QStringLiteral("\r\n\r\n1°\t") + QString::number(se.getEstratto(n, 1)) + QStringLiteral("\r\n")));
    EXPECT_TRUE(t.contains(QStringLiteral("\r\n\r\nJolly\t") + QString::number(se.getEstratto(n, 7)) + QStringLiteral("\r\n")));
    const QStringList v = TestoMiniBrowser::letture(se, n);
    ASSERT_EQ(v.size(), 10);
    EXPECT_EQ(v[2], QStringLiteral("primo estratto  ") + QString::number(se.getEstratto(n, 1)));
    EXPECT_EQ(v[8], QStringLiteral("Numero jolly ") + QString::number(se.getEstratto(n, 7)));
    EXPECT_EQ(v[9], QStringLiteral("Numero superstar ") + QString::number(se.getEstratto(n, 8)));

    const cl_archivio &ej = *s->euro;
    const int m = ej.NumeroEstrazioni;
    EXPECT_TRUE(TestoMiniBrowser::testo(ej, m).endsWith(QStringLiteral("\r\nEN2\t") + QString::number(ej.getEstratto(m, 7))
                                                         + QStringLiteral("\r\n")));
    const QStringList w = TestoMiniBrowser::letture(ej, m);
    ASSERT_EQ(w.size(), 9);
    EXPECT_EQ(w[7], QStringLiteral("Euronumero ") + QString::number(ej.getEstratto(m, 6)));
    EXPECT_FALSE(w.join(QLatin1Char('|')).contains(QStringLiteral("jolly")));
}

TEST_F(TestiReali, DrawByDateOrOneDayAwayAndByTypedNumber)
{
    const cl_archivio &a = *s->lotto;
    const int n = a.NumeroEstrazioni;
    const QDate ultima = Vb::toDate(a.getData(n));
    struct Caso { QDate data; int atteso; };
    for (const Caso &c : {Caso{ultima, n}, Caso{ultima.addDays(1), n}, Caso{ultima.addDays(2), 0},
                          Caso{Vb::toDate(a.getData(1)).addDays(-1), 1}, Caso{QDate(1900, 1, 1), 0},
                          Caso{Vb::toDate(a.getData(500)), 500}})
        EXPECT_EQ(CercaEstrazione::perData(a, c.data), c.atteso) << c.data.toString(Qt::ISODate).toStdString();
    // The reference: every draw found by its own date.
    for (int e = 1; e <= n; e += 97)
        ASSERT_EQ(CercaEstrazione::perData(a, Vb::toDate(a.getData(e))), e);
    struct Numero { const char *testo; int atteso; };
    for (const Numero &c : {Numero{"12abc", 12}, Numero{"abc", 0}, Numero{"0", 0}, Numero{"0.4", 0}, Numero{"0.6", 1},
                            Numero{"2.5", 2}, Numero{"  ", 0}, Numero{"-3", 0}})
        EXPECT_EQ(CercaEstrazione::perNumero(a, QLatin1String(c.testo)), c.atteso) << c.testo;
    EXPECT_EQ(CercaEstrazione::perNumero(a, QString::number(n)), n);
    EXPECT_EQ(CercaEstrazione::perNumero(a, QString::number(n + 1)), 0);
}

} // namespace testominibrowser_test
