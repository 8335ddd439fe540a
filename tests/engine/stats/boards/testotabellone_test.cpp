// The text board of a small archive, byte by byte: three draws, two wheels selected, the
// Nazionale never drawn; both row orders and the per-position title.
#include "engine/stats/tables/archivireali.h"

#include <archives/cl_00_archivioita.h>
#include <core/modlanguage.h>
#include <core/principale.h>
#include <platform/vbnumerics.h>
#include <stats/boards/cl_tabellone.h>

#include "support/tempdatafolder.h"

#include <QDate>

#include <gtest/gtest.h>

namespace testotabellone_test {

// Draws 1..3 on 2026/01/01, 03, 06 (an archive file read back); wheel w position p holds (w * 7 + p * 3 + e) % 90 + 1,
// except that Bari repeats at draw 3 two numbers of draw 1.
std::unique_ptr<cl_00_archivioita> piccolo(const TempDataFolder &cartella)
{
    std::vector<LottoStorico::Estrazione> estrazioni(3);
    const QDate giorni[] = {QDate(2026, 1, 1), QDate(2026, 1, 3), QDate(2026, 1, 6)};
    for (int e = 1; e <= 3; ++e) {
        LottoStorico::Estrazione &x = estrazioni[std::size_t(e - 1)];
        x.data = giorni[e - 1];
        for (int w = 1; w <= 10; ++w)
            for (int p = 1; p <= 5; ++p)
                x.n[std::size_t(w)][std::size_t(p)] = (w * 7 + p * 3 + e * 20) % 90 + 1;
    }
    auto &terza = estrazioni[2].n[1];
    terza[2] = estrazioni[0].n[1][4]; // 4th number of draw 1 again at position 2 of draw 3
    terza[5] = estrazioni[0].n[1][1];
    ArchiviReali::scriviArchivio(cartella.path(), 0, QStringLiteral("archivio_ita.db"),
                                 LottoStorico::datiArchivio(estrazioni));
    auto a = ArchiviReali::leggi<cl_00_archivioita>();
    for (int w = 1; w <= 11; ++w)
        a->setRuotaSel(w, w == 1 || w == 10);
    return a;
}

TEST(TestoTabellone, SmallBoardAsExpectedBytes)
{
    TempDataFolder cartella;
    modLanguage::ImpostaFileLingua(cartella.file(QStringLiteral("lang.ita")));
    auto a = piccolo(cartella);
    ASSERT_TRUE(a);
    cl_tabellone t(*a);
    t.generaTab(3, false);
    // Rows written out by hand from the matrix above.
    const QString attese = QStringLiteral(
        "Tabellone Analitico Lotto Italiano\r\n"
        "martedì 06.01.2026\r\n"
        "\r\n"
        "Rit   Bari             Venezia          \r\n"
        "----------------------------------------\r\n"
        "  0   71 40 77 80 31   44 47 50 53 56   \r\n"
        "  1   51 54 57 60 63   24 27 30 33 36   \r\n"
        "  2   -- 34 37 -- 43   04 07 10 13 16   \r\n"
        "----------------------------------------\r\n"
        "Rit   Bari             Venezia          \r\n");
    EXPECT_EQ(t.compilaTxt(false).toStdString(), attese.toStdString());
    // Largest delay first.
    const QStringList righe = t.compilaTxt(true).split(QStringLiteral("\r\n"));
    EXPECT_EQ(righe[5], QStringLiteral("  2   -- 34 37 -- 43   04 07 10 13 16   "));
    EXPECT_EQ(righe[7], QStringLiteral("  0   71 40 77 80 31   44 47 50 53 56   "));
    // Per position the title says so; a dash line is 17 characters per wheel and 6.
    t.generaTab(3, true);
    EXPECT_TRUE(t.compilaTxt(false).startsWith(QStringLiteral("Tabellone Analitico Lotto Italiano Estratto Determinato\r\n")));
    for (int w = 1; w <= 11; ++w)
        a->setRuotaSel(w, true);
    EXPECT_EQ(t.compilaTxt(false).split(QStringLiteral("\r\n"))[4].size(), 193);
    a->setRuotaSel(0, false);
    a->setRuotaSel(11, false);
    a->setRuotaSel(4, true);
    EXPECT_EQ(t.compilaTxt(false).split(QStringLiteral("\r\n"))[4].size(), 23);
    modLanguage::ImpostaFileLingua(QString());
}

} // namespace testotabellone_test
