// The draws configurator: its flags against plain rules written here over the real Lotto and
// SuperEnalotto archives (the library reading the configurator's game by default), lines that
// are no expressions and values that are no truth refused with nothing changed, the report,
// and the formula file with a quote.
#include <archivewin/configuratoreestrazioni.h>

#include <core/principale.h>
#include <platform/vbnumerics.h>

#include "engine/stats/tables/archivireali.h"

#include <gtest/gtest.h>

#include <functional>

namespace configuratoreestrazioni_test {

class Configuratore : public ::testing::Test
{
protected:
    void SetUp() override
    {
        REQUIRE_SHARED_DATA("lotto-storico.txt");
        REQUIRE_SHARED_DATA("superenalotto.txt");
        s = &ArchiviReali::installati();
        ASSERT_TRUE(s->lotto && s->superena);
    }
    void TearDown() override
    {
        if (!s || !s->lotto)
            return;
        ArchiviReali::installati();
        s->lotto->daConfig = s->superena->daConfig = false;
        ArchiviReali::disinstalla();
    }
    static void confronta(const cl_archivio &a, int gioco, const QString &formule, const std::function<bool(int)> &regola)
    {
        const auto r = ConfiguratoreEstrazioni::calcola(a, gioco, formule, false);
        ASSERT_TRUE(r.ok) << r.errore.toStdString();
        int attese = 0;
        for (int e = 1; e <= a.NumeroEstrazioni; ++e) {
            ASSERT_EQ(r.attive[std::size_t(e)], regola(e)) << formule.toStdString() << " draw " << e;
            attese += regola(e) ? 1 : 0;
        }
        EXPECT_EQ(r.attivate, attese);
    }
    ArchiviReali::Caricati *s = nullptr;
};

QDate data(const cl_archivio &a, int e) { return Vb::toDate(a.getData(e)); }

TEST_F(Configuratore, LottoFlagsAgreeWithPlainRules)
{
    const cl_archivio &l = *s->lotto;
    auto primo = [](int g) {
        for (int d = 2; d * d <= g; ++d)
            if (g % d == 0)
                return false;
        return true; // 1 counts as prime
    };
    struct Caso { const char *formule; std::function<bool(int)> regola; };
    const std::vector<Caso> casi{
        {"n mod 2 = 0", [](int e) { return e % 2 == 0; }},
        {"n mod 2", [](int e) { return e % 2 == 1; }},
        {"n mod 3 = 0\r\n\r\n  n > 100  ", [](int e) { return e % 3 == 0 && e > 100; }},
        {"Indicemensile(n) = 1\r\nMese(n) mod 2 = 0", [&](int e) { return l.getIndiceMens(e) == 1 && data(l, e).month() % 2 == 0; }},
        {"Primo(Giorno(n))", [&](int e) { return primo(data(l, e).day()); }},
        {"\r\n\r\n", [](int) { return true; }},
        {"\"1\"", [](int) { return true; }},
    };
    for (const Caso &c : casi)
        confronta(l, 0, QString::fromUtf8(c.formule), c.regola);
    // The search range plays no part.
    s->lotto->iniric = 100;
    s->lotto->finric = 200;
    confronta(l, 0, QStringLiteral("n < 50"), [](int e) { return e < 50; });
}

TEST_F(Configuratore, TheLibraryReadsTheConfiguratorsGameByDefault)
{
    const cl_archivio &se = *s->superena;
    confronta(se, 1, QStringLiteral("Giorno(n) = 6"), [&](int e) { return data(se, e).day() == 6; });
    const cl_archivio &l = *s->lotto;
    confronta(se, 1, QStringLiteral("Giorno(n, 0) = 6"), [&](int e) { return e <= l.NumeroEstrazioni && data(l, e).day() == 6; });
}

TEST_F(Configuratore, RefusedLinesAndValuesChangeNothing)
{
    cl_archivio &l = *s->lotto;
    for (const char *f : {"n +", "1 : n = 2", "Sub x()", "\"abc\"", "n mod 2 = 0\r\nNonEsiste(n)", "x) = 1\r\nEnd Function\r\nFunction y(n"}) {
        const auto r = ConfiguratoreEstrazioni::calcola(l, 0, QString::fromUtf8(f), false);
        EXPECT_FALSE(r.ok) << f;
        EXPECT_FALSE(r.errore.isEmpty()) << f;
        ConfiguratoreEstrazioni::applica(l, r);
        EXPECT_EQ(l.estrAttive(1, l.NumeroEstrazioni), l.NumeroEstrazioni) << f;
        EXPECT_FALSE(l.daConfig);
    }
    l.ContaAmbi();
    const auto r = ConfiguratoreEstrazioni::calcola(l, 0, QStringLiteral("n mod 2 = 0"), true);
    ASSERT_TRUE(r.ok);
    ConfiguratoreEstrazioni::applica(l, r);
    EXPECT_TRUE(l.daConfig);
    EXPECT_FALSE(l.modoambi);
    EXPECT_EQ(l.estrAttive(1, l.NumeroEstrazioni), l.NumeroEstrazioni / 2);
    const QStringList righe = r.report.split(QStringLiteral("\r\n"));
    EXPECT_EQ(righe[0], QStringLiteral("Report configuratore estrazioni"));
    EXPECT_EQ(righe[2], QStringLiteral("1\t") + l.DataLunga(1));
    EXPECT_EQ(righe[7], QStringLiteral("6\t") + l.DataLunga(6) + QStringLiteral("\tAttivata  (3)"));
    EXPECT_EQ(righe[righe.size() - 3], QStringLiteral("Sono state attivate %1 estrazioni").arg(l.NumeroEstrazioni / 2));
    EXPECT_EQ(righe[righe.size() - 2], QStringLiteral("Estrazioni presenti in archivio: %1").arg(l.NumeroEstrazioni));
}

TEST(ConfiguratoreFile, FormulasWithQuotesAndLineBreaksComeBackWhole)
{
    for (const char *f : {"n mod 2 = 0\r\nMese(n) = 3", "Left(\"ab\", 1) = \"a\"", "", "\"\""}) {
        const QString t = QString::fromUtf8(f);
        const QString file = ConfiguratoreEstrazioni::testoFile(t);
        EXPECT_TRUE(file.endsWith(QStringLiteral("\"\r\n")));
        EXPECT_EQ(ConfiguratoreEstrazioni::leggiFile(file), t) << f;
    }
    EXPECT_EQ(ConfiguratoreEstrazioni::leggiFile(QStringLiteral("n > 3,altro\r\n")), QStringLiteral("n > 3"));
}

} // namespace configuratoreestrazioni_test
