// The highlighter model, its rule and its file; the 57 predefined number filters as a table.
#include <archivewin/cl_evidenziatore.h>
#include <archivewin/filtrilotto.h>

#include <platform/vbnumerics.h>

#include "support/qtprinters.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace evidenziatore_test {

TEST(Evidenziatore, DefaultsAndTheHighlightRule)
{
    cl_evidenziatore m;
    EXPECT_EQ(m.getColore(1), 0xFFFF);
    EXPECT_EQ(m.getColore(10), std::int32_t(Vb::RGB(255, 155, 155)));
    EXPECT_EQ(m.getSorteMin(4), 1);
    EXPECT_EQ(m.getNumero(1, 0), 0);
    EXPECT_EQ(m.getColore(11), 0);
    EXPECT_EQ(m.numeriGioco(), 90);

    const int riga[5] = {5, 17, 40, 61, 0};
    std::int32_t colore = 0;
    for (int n : riga)
        EXPECT_FALSE(m.coloreCella(n, riga, 5, 1, colore)) << "a new model highlights nothing";

    m.setNumero(3, 5, -1);
    m.setNumero(3, 17, -1);
    EXPECT_FALSE(m.coloreCella(5, riga, 5, 1, colore)) << "no wheel in a Lotto window";
    EXPECT_TRUE(m.coloreCella(5, riga, 5, 0, colore)) << "wheels are not read for the other games";
    m.setRuota(3, 1, -1);
    ASSERT_TRUE(m.coloreCella(17, riga, 5, 1, colore));
    EXPECT_EQ(colore, m.getColore(3));
    EXPECT_FALSE(m.coloreCella(17, riga, 5, 2, colore)) << "another wheel";
    EXPECT_FALSE(m.coloreCella(40, riga, 5, 1, colore)) << "not in the group";
    EXPECT_FALSE(m.coloreCella(0, riga, 5, 1, colore)) << "an empty cell";

    m.setSorteMin(3, 2);
    EXPECT_TRUE(m.coloreCella(5, riga, 5, 1, colore));
    m.setNumero(3, 17, 0);
    EXPECT_FALSE(m.coloreCella(5, riga, 5, 1, colore)) << "one number of the group on the line";
    m.setNumero(3, 17, -1);
    m.setSorteMin(3, 6);
    EXPECT_FALSE(m.coloreCella(5, riga, 5, 1, colore)) << "more than the line holds";

    // Groups 3 and 7 both qualify: the later colour shows.
    m.setSorteMin(3, 1);
    m.setNumero(7, 5, -1);
    m.setRuota(7, 1, -1);
    ASSERT_TRUE(m.coloreCella(5, riga, 5, 1, colore));
    EXPECT_EQ(colore, m.getColore(7));
    EXPECT_FALSE(m.editColors()) << "without a dialog nothing is edited";
}

TEST(Evidenziatore, FileLayoutAndRoundTrip)
{
    cl_evidenziatore m;
    m.tutteLeRuote();
    m.setRuota(2, 11, 0);
    m.setNumero(1, 1, -1);
    m.setNumero(10, 90, -1);
    m.setColore(2, 0x123456);
    m.setSorteMin(10, 7);
    const QByteArray f = FileEvidenziatore::codifica(m.gruppi());
    ASSERT_EQ(f.size(), 2080);
    EXPECT_EQ(f.mid(0, 4), QByteArray::fromHex("ffff0000"));
    EXPECT_EQ(f.mid(180, 2), QByteArray::fromHex("ffff"));
    EXPECT_EQ(f.mid(208 + 200, 2), QByteArray::fromHex("0000")) << "wheel 11 of group 2";
    EXPECT_EQ(f.mid(208 + 202, 4), QByteArray::fromHex("56341200"));
    EXPECT_EQ(f.mid(9 * 208 + 178, 2), QByteArray::fromHex("ffff"));
    EXPECT_EQ(f.mid(9 * 208 + 206, 2), QByteArray::fromHex("0700"));

    GruppiEvidenza letti{};
    EXPECT_EQ(FileEvidenziatore::decodifica(f, letti), 10);
    EXPECT_EQ(letti, m.gruppi());
    EXPECT_EQ(FileEvidenziatore::codifica(letti), f);

    // A short file fills the complete records it holds; the other groups stay.
    GruppiEvidenza parziali = cl_evidenziatore().gruppi();
    EXPECT_EQ(FileEvidenziatore::decodifica(f.left(208 * 2 + 100), parziali), 2);
    EXPECT_EQ(parziali[2], m.gruppi()[2]);
    EXPECT_EQ(parziali[3], cl_evidenziatore().gruppi()[3]);
    EXPECT_EQ(FileEvidenziatore::decodifica(QByteArray(), parziali), 0);
}

// One case of the filter table: the filter, the wheels of the draw (others not drawn), and the
// cells expected selected on the wheels listed in `controllate`.
struct CasoFiltro
{
    int S;
    std::map<int, std::array<int, 5>> ruote;
    std::set<std::pair<int, int>> attese;
    std::set<int> controllate;
};

TEST(FiltriLotto, PredefinedRulesTable)
{
    ASSERT_EQ(FiltriLotto::nomi().size(), 57);
    EXPECT_EQ(FiltriLotto::nomi()[13], QStringLiteral("Cadenza 0"));
    EXPECT_EQ(FiltriLotto::nomi()[40], QStringLiteral("Figura 9"));
    EXPECT_EQ(FiltriLotto::nomi()[50], QStringLiteral("Cifra 0"));
    EXPECT_EQ(FiltriLotto::nomi()[56], QStringLiteral("Ambi trasposti"));

    const std::vector<CasoFiltro> casi = {
        {0, {{1, {1, 2, 3, 4, 5}}}, {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}}, {1}},
        {7, {{1, {11, 22, 90, 5, 88}}}, {{1, 1}, {1, 2}, {1, 5}, {11, 1}, {11, 2}, {11, 3}, {11, 4}, {11, 5}}, {1, 11}},
        {8, {{1, {11, 22, 90, 5, 88}}}, {{1, 2}, {1, 3}, {1, 5}}, {1}},
        {9, {{1, {11, 22, 90, 5, 88}}}, {{1, 1}, {1, 4}}, {1}},
        {10, {{1, {30, 31, 60, 61, 1}}}, {{1, 1}, {1, 5}}, {1}},
        {11, {{1, {30, 31, 60, 61, 1}}}, {{1, 2}, {1, 3}}, {1}},
        {12, {{1, {30, 31, 60, 61, 90}}}, {{1, 4}, {1, 5}}, {1}},
        {13, {{1, {10, 20, 90, 5, 15}}}, {{1, 1}, {1, 2}, {1, 3}}, {1}},
        {23, {{1, {1, 9, 10, 90, 5}}}, {{1, 1}, {1, 2}, {1, 5}}, {1}},
        {31, {{1, {80, 89, 90, 79, 5}}}, {{1, 1}, {1, 2}}, {1}},
        {32, {{1, {1, 10, 19, 82, 2}}}, {{1, 1}, {1, 2}, {1, 3}, {1, 4}}, {1}},
        {40, {{1, {9, 18, 90, 10, 81}}}, {{1, 1}, {1, 2}, {1, 3}, {1, 5}}, {1}},
        {41, {{1, {1, 10, 19, 21, 22}}}, {{1, 1}, {1, 2}, {1, 3}, {1, 4}}, {1}},
        {50, {{1, {10, 20, 90, 1, 55}}}, {{1, 1}, {1, 2}, {1, 3}}, {1}},
        {3, {{1, {7, 45, 8, 9, 12}}, {2, {13, 14, 45, 15, 16}}}, {{1, 2}, {2, 3}}, {1, 2}},
        {4, {{1, {7, 45, 8, 9, 12}}, {2, {13, 14, 45, 15, 16}}}, {}, {1, 2}},
        {4, {{1, {7, 45, 8, 9, 12}}, {2, {13, 45, 14, 15, 16}}}, {{1, 2}, {2, 2}}, {1, 2}},
        {5, {{1, {5, 17, 8, 9, 12}}, {8, {17, 40, 5, 41, 42}}}, {{1, 1}, {1, 2}, {8, 1}, {8, 3}}, {1, 8}},
        {6, {{1, {5, 17, 8, 9, 12}}, {8, {17, 5, 40, 41, 42}}}, {{1, 1}, {1, 2}, {8, 1}, {8, 2}}, {1, 8}},
        {6, {{1, {5, 17, 8, 9, 12}}, {8, {17, 40, 5, 41, 42}}}, {}, {1, 8}},
        {51, {{1, {23, 32, 9, 90, 50}}, {2, {10, 1, 22, 29, 60}}}, {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 1}, {2, 2}, {2, 3}, {2, 4}}, {1, 2}},
        {52, {{1, {23, 24, 9, 90, 50}}}, {{1, 1}, {1, 2}}, {1}},
        {53, {{1, {1, 12, 23, 34, 45}}, {2, {1, 11, 23, 34, 45}}}, {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}}, {1, 2}},
        {54, {{1, {12, 23, 35, 70, 80}}, {2, {18, 25, 43, 70, 81}}}, {{1, 1}, {1, 2}, {1, 3}}, {1, 2}},
        {56, {{1, {23, 45, 70, 80, 88}}, {2, {25, 43, 71, 81, 89}}, {3, {23, 27, 72, 82, 87}}},
         {{1, 1}, {1, 2}, {2, 1}, {2, 2}}, {1, 2, 3}},
    };
    for (const CasoFiltro &c : casi) {
        FiltriLotto::Numeri n{};
        for (const auto &[w, v] : c.ruote)
            for (int p = 1; p <= 5; ++p)
                n[std::size_t(w)][std::size_t(p)] = v[std::size_t(p - 1)];
        const FiltriLotto::Esito e = FiltriLotto::applica(c.S, n);
        for (int w : c.controllate)
            for (int p = 1; p <= 5; ++p)
                EXPECT_EQ(e.selezionati[std::size_t(w)][std::size_t(p)], c.attese.count({w, p}) == 1)
                    << "filter " << c.S << " wheel " << w << " position " << p;
    }
}

TEST(FiltriLotto, TriadsOfTwoWheelsColourTheirCells)
{
    FiltriLotto::Numeri n{};
    const std::array<int, 5> ba{12, 23, 61, 72, 84}, ca{40, 35, 62, 74, 86};
    for (int p = 1; p <= 5; ++p) {
        n[1][std::size_t(p)] = ba[std::size_t(p - 1)];
        n[2][std::size_t(p)] = ca[std::size_t(p - 1)];
    }
    for (int w = 3; w <= 11; ++w)
        for (int p = 1; p <= 5; ++p)
            n[std::size_t(w)][std::size_t(p)] = 60 + w;
    const FiltriLotto::Esito e = FiltriLotto::applica(FiltriLotto::kTriadi21, n);
    EXPECT_TRUE(e.selezionati[1][3]) << "the starting flags are all set";
    EXPECT_TRUE(e.conSfondo[1][1] && e.conSfondo[1][2] && e.conSfondo[2][2]);
    EXPECT_EQ(e.sfondo[1][1], Vb::RGB(165, 243, 247));
    EXPECT_FALSE(e.conSfondo[1][3] || e.conSfondo[2][1]);
    EXPECT_EQ(FiltriLotto::coloreTriade(5), Vb::RGB(205, 195, 215));
    EXPECT_EQ(Vb::redOf(FiltriLotto::coloreTriade(11)), 255);
    EXPECT_TRUE(FiltriLotto::TriadeFabarri(12, 23, 35));
    EXPECT_FALSE(FiltriLotto::TriadeFabarri(18, 25, 43));
}

} // namespace evidenziatore_test
