// Names and codes of games, wheels, bet kinds and positions.
#include "support/qtprinters.h"
#include "support/tempdatafolder.h"

#include <core/avvisi.h>
#include <core/impostazioni.h>
#include <core/modlanguage.h>
#include <core/nomi.h>

#include <gtest/gtest.h>

namespace nomi_test {

using namespace Principale;

TEST(Nomi, WheelsAndGames)
{
    EXPECT_EQ(NomeRuota(0), QStringLiteral("Tutte"));
    EXPECT_EQ(NomeRuota(11), QStringLiteral("Nazionale"));
    EXPECT_EQ(NomeRuota(12), QString());
    EXPECT_EQ(SiglaRuota(0), QStringLiteral("Tu"));
    EXPECT_EQ(SiglaRuota(5), QStringLiteral("Mi"));
    EXPECT_EQ(SiglaRuota(12), QStringLiteral("Nz"));
    EXPECT_EQ(SiglaRuota(-1), QString());
    const char *codes[] = {"ITA", "SUP", "10L", "SVT", "VCA", "EJP", "WFL", "MID"};
    const char *archive[] = {"ita", "sup", "*", "svt", "vca", "ejp", "wfl", "mid"};
    for (int g = 0; g < 8; ++g) {
        EXPECT_EQ(SiglaGioco(g), QString::fromLatin1(codes[g]));
        EXPECT_EQ(CodiceArchivio(g), QString::fromLatin1(archive[g]));
        EXPECT_FALSE(NomeGioco(g).isEmpty());
    }
    EXPECT_EQ(SiglaGioco(8), QString());
    EXPECT_EQ(NomeGioco(2), QStringLiteral("10eLotto"));
    EXPECT_EQ(NomeExtra(5), QStringLiteral("Euronumeri"));
    EXPECT_EQ(NomeExtra(0), QString());
}

TEST(Nomi, BetAndPlayKinds)
{
    EXPECT_EQ(NomeSorte(6), QStringLiteral("Estratto Det."));
    EXPECT_FALSE(NomeSorte(0).has_value());
    EXPECT_FALSE(NomeSorte(8).has_value());
    const char *codes[] = {"", "M", "A", "T", "Q", "C", "D1", "D2", "D3", "D4", "D5", "B", ""};
    for (int k = 0; k <= 12; ++k)
        EXPECT_EQ(SiglaSorte(k), QString::fromLatin1(codes[k])) << k;
}

TEST(Nomi, WheelList)
{
    const QStringList eleven = VociRuote(11);
    ASSERT_EQ(eleven.size(), 11);
    EXPECT_EQ(eleven.first(), QStringLiteral("Bari"));
    EXPECT_EQ(eleven.last(), QStringLiteral("Tutte"));
    EXPECT_FALSE(eleven.contains(QStringLiteral("Nazionale")));
    EXPECT_EQ(VociRuote(10).size(), 10);
}

TEST(Nomi, BetKindLists)
{
    const VociLista dieci = VociSorti(2, 10, 2);
    EXPECT_EQ(dieci.voci.first(), QStringLiteral("0"));
    EXPECT_EQ(dieci.voci.size(), 11);
    EXPECT_EQ(dieci.voci[dieci.selezionata], QStringLiteral("2"));
    EXPECT_EQ(VociSorti(2, 10, 0).selezionata, 0);
    EXPECT_EQ(VociSorti(0, 5, 7).selezionata, 0); // more than the five names: Ambata
    EXPECT_EQ(VociSorti(0, 5, 3).selezionata, 2);
    EXPECT_EQ(VociSorti(4, 5, 0).selezionata, 0); // list from 1, default 0: first item
    EXPECT_EQ(VociSorti(4, 5, 9).selezionata, -1);
    EXPECT_EQ(VociSorti(1, 6, 2).voci, (QStringList{"1", "2", "3", "4", "5", "6"}));
}

TEST(Nomi, PositionLists)
{
    const VociPosizioni sup = VociPosizioniGioco(1, 6, 1, 1);
    ASSERT_EQ(sup.voci.size(), 8);
    EXPECT_EQ(sup.voci[0], QStringLiteral("1° estratto"));
    EXPECT_EQ(sup.voci[6], QStringLiteral("7° estr. (Jolly)"));
    EXPECT_EQ(sup.voci[7], QStringLiteral("8° estr. (SuperStar)"));
    EXPECT_EQ(sup.selezionate.count(true), 6);
    const VociPosizioni dieci = VociPosizioniGioco(2, 20, 0, 2);
    EXPECT_EQ(dieci.voci[21], QStringLiteral("22° (N.Oro 2)"));
    EXPECT_EQ(VociPosizioniGioco(5, 5, 0, 2).voci[5], QStringLiteral("6° (Euronumero 1)"));
    EXPECT_EQ(VociPosizioniGioco(6, 10, 0, 1).voci[10], QStringLiteral("11° (Numerone)"));
    EXPECT_EQ(VociPosizioniGioco(7, 5, 0, 0).voci.size(), 5);
}

TEST(Nomi, PositionTexts)
{
    EXPECT_EQ(TestoPosizioni(0, 5, 0, 0, {0, 1, 1, 1, 1, 1}), QStringLiteral("Tutte"));
    EXPECT_EQ(TestoPosizioni(0, 5, 0, 0, {0, 1, 0, 1, 0, 1}), QStringLiteral("1 3 5"));
    EXPECT_EQ(TestoPosizioni(5, 5, 0, 2, {0, 1, 1, 1, 1, 1, 1, 1}), QStringLiteral("1 2 3 4 5 E1 E2"));
    EXPECT_EQ(TestoPosizioni(1, 6, 1, 1, {0, 1, 1, 1, 1, 1, 1, 1, 1}), QStringLiteral("1 2 3 4 5 6 J S"));
    EXPECT_EQ(TestoPosizioni(0, 5, 0, 0, {0, 0, 0, 0, 0, 0}), QString());
}

TEST(Nomi, ExtraPositionsAloneOnly)
{
    TempDataFolder data;
    modLanguage::ImpostaFileLingua(data.file(QStringLiteral("lang.ita")));
    int warnings = 0;
    const auto previous = Avvisi::imposta([&](const Avvisi::Messaggio &m) {
        ++warnings;
        EXPECT_TRUE(m.titolo.startsWith(QLatin1String("Avvertenza sulla selezione del gioco su ")));
        EXPECT_FALSE(m.testo.isEmpty());
    });
    const auto sel = [](int n, std::initializer_list<int> on) {
        QList<bool> s(n, false);
        for (int i : on)
            s[i] = true;
        return s;
    };
    EXPECT_TRUE(ControllaPosizioniExtra(sel(8, {7}), 1)); // SuperStar alone
    EXPECT_FALSE(ControllaPosizioniExtra(sel(8, {6, 7}), 1)); // with the Jolly
    EXPECT_TRUE(ControllaPosizioniExtra(sel(8, {0, 6}), 1)); // Jolly with the numbers
    EXPECT_TRUE(ControllaPosizioniExtra(sel(22, {20, 21}), 2)); // both gold numbers
    EXPECT_FALSE(ControllaPosizioniExtra(sel(22, {0, 21}), 2));
    EXPECT_FALSE(ControllaPosizioniExtra(sel(7, {4, 5}), 5));
    EXPECT_FALSE(ControllaPosizioniExtra(sel(11, {9, 10}), 6));
    EXPECT_TRUE(ControllaPosizioniExtra(sel(5, {0, 1}), 0));
    EXPECT_EQ(warnings, 4);
    Avvisi::imposta(previous);
    modLanguage::ImpostaFileLingua(QString());
}

} // namespace nomi_test
