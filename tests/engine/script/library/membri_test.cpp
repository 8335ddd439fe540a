// The member table of the library as scripts see it: every member but the play members
// exists with its parameters and defaults, constants need no parentheses, names take any
// case, by-reference arguments are written back, and the hints are in the string table.
#include "qxlibreria.h"

#include <core/stringtable.h>
#include <script/library/membriquillex.h>

#include <QSet>

#include <cstring>

namespace membri_test {

using namespace qxlibreria;

TEST(MembriQuillex, EveryMemberIsBoundWithItsParameters)
{
    cl_Quillex q;
    const auto &t = MembriQuillex::tabella();
    EXPECT_EQ(t.size(), 149u);
    int legati = 0;
    for (const MembriQuillex::Membro &m : t) {
        const int i = q.find(QString::fromLatin1(m.nome).toLower());
        ASSERT_GE(i, 0) << m.nome;
        ++legati;
        const auto attesi = MembriQuillex::parametri(m);
        const auto &p = q.members()[std::size_t(i)].params;
        ASSERT_EQ(p.size(), attesi.size()) << m.nome;
        for (std::size_t k = 0; k < p.size(); ++k) {
            EXPECT_EQ(p[k].name, attesi[k].name) << m.nome;
            EXPECT_EQ(p[k].optional, attesi[k].optional) << m.nome;
        }
    }
    EXPECT_EQ(legati, 149);
}

TEST(MembriQuillex, HintsAreTheStringTableEntriesOneTo143)
{
    QSet<int> ids;
    for (const MembriQuillex::Membro &m : MembriQuillex::tabella())
        if (m.suggerimento)
            ids.insert(m.suggerimento);
    EXPECT_EQ(ids.size(), 143);
    for (int id = 1; id <= 143; ++id) {
        EXPECT_TRUE(ids.contains(id)) << id;
        EXPECT_TRUE(StringTable::testo(id).has_value()) << id;
    }
    const auto &t = MembriQuillex::tabella();
    const auto estratto = std::find_if(t.begin(), t.end(), [](const auto &m) { return std::strcmp(m.nome, "estratto") == 0; });
    EXPECT_EQ(MembriQuillex::suggerimento(*estratto),
              QStringLiteral("Estratto (estrazione, ruota, posizione, [tipogioco=0])"));
    for (int id = 8001; id <= 8013; ++id)
        EXPECT_TRUE(StringTable::testo(id).has_value()) << id;
}

TEST(MembriQuillex, DeclaredDefaultsAndFixedTypes)
{
    const auto &t = MembriQuillex::tabella();
    const auto trova = [&](const char *n) {
        return *std::find_if(t.begin(), t.end(), [n](const auto &m) { return std::strcmp(m.nome, n) == 0; });
    };
    const auto p = MembriQuillex::parametri(trova("StringaEstratti"));
    ASSERT_EQ(p.size(), 4u);
    EXPECT_FALSE(p[1].optional);
    EXPECT_EQ(p[2].defaultValue.rawString(), QStringLiteral("."));
    EXPECT_EQ(p[3].defaultValue.rawInt(), 0);
    const auto d = MembriQuillex::parametri(trova("Distanza"));
    EXPECT_EQ(d[2].fixedType, Quillex::Type::Integer);
    EXPECT_EQ(d[2].defaultValue.rawInt(), 90);
    const auto s = MembriQuillex::parametri(trova("scrivi"));
    EXPECT_EQ(s[2].fixedType, Quillex::Type::Boolean);
    EXPECT_TRUE(s[2].defaultValue.rawBool());
    const auto g = MembriQuillex::parametri(trova("Grafico"));
    EXPECT_EQ(g[1].defaultValue.rawInt(), 1);
    EXPECT_EQ(g[2].defaultValue.type(), Quillex::Type::String);
}

TEST(MembriQuillex, ConstantsWithoutParenthesesAndNamesInAnyCase)
{
    Ambiente a;
    const struct
    {
        const char *expr;
        int valore;
    } casi[] = {{"BA_", 1}, {"ve_", 10}, {"Tu_", 11}, {"NZ_", 12}, {"AMBATA_", 1}, {"cinquina_", 5},
                {"EDET1_", 6}, {"EDET5_", 10}, {"AMBETTO_", 11}, {"GIOCO_LOTTO_", 0},
                {"GIOCO_VINCICASA_", 4}, {"GIOCO_WINFORLIFE_", 6}, {"gioco_millionday_", 7},
                {"Fuori90(91)", 1}, {"FUORI90(91)", 1}, {"fuori90(91)", 1}};
    for (const auto &c : casi) {
        EXPECT_EQ(a.intero(QString::fromLatin1(c.expr)), c.valore) << c.expr;
        EXPECT_EQ(a.val(QString::fromLatin1(c.expr)).type(), Quillex::Type::Integer) << c.expr;
    }
    std::uint64_t bit = 0;
    double pi = a.reale(QStringLiteral("PI_"));
    std::memcpy(&bit, &pi, 8);
    EXPECT_EQ(bit, 0x400921FB54442D11ULL);
    double e = a.reale(QStringLiteral("E_"));
    std::memcpy(&bit, &e, 8);
    EXPECT_EQ(bit, 0x4005BF0A8B145774ULL);
}

TEST(MembriQuillex, ByReferenceArgumentsAreWrittenBack)
{
    Ambiente a;
    ASSERT_EQ(a.esegui(QStringLiteral(
                  "Dim v(6), t(3, 2), x, y, r\n"
                  "v(1) = 5 : v(2) = 7 : v(3) = 5 : v(4) = 91 : v(5) = 7 : v(6) = 3\n"
                  "EliminaRipetuti v\n"
                  "x = \"uno\" : y = 2 : Scambia x, y\n"
                  "t(1, 1) = \"b\" : t(1, 2) = 1 : t(2, 1) = \"a\" : t(2, 2) = 2 : t(3, 1) = \"c\" : t(3, 2) = 3\n"
                  "OrdinaMatrice t, -1, 2\n"
                  "r = TU_ : PiuRitardatario 10, r\n")),
              0);
    EXPECT_EQ(a.testo(QStringLiteral("v(1) & \",\" & v(2) & \",\" & v(3) & \",\" & v(4) & \",\" & v(5) & \",\" & v(6)")),
              QStringLiteral("5,7,0,0,0,3"));
    EXPECT_EQ(a.testo(QStringLiteral("TypeName(v(1))")), QStringLiteral("Integer"));
    EXPECT_EQ(a.testo(QStringLiteral("x & \"|\" & y")), QStringLiteral("2|uno"));
    EXPECT_EQ(a.testo(QStringLiteral("t(1, 1) & t(2, 1) & t(3, 1)")), QStringLiteral("cab"));
    EXPECT_EQ(a.intero(QStringLiteral("r")), 11);
    ASSERT_EQ(a.esegui(QStringLiteral("Dim w(4)\nw(1) = 3 : w(2) = 40 : w(3) = 12 : w(4) = 7\nOrdinaNumeriDec w\n")), 0);
    EXPECT_EQ(a.testo(QStringLiteral("w(1) & \".\" & w(2) & \".\" & w(3) & \".\" & w(4)")), QStringLiteral("40.12.7.3"));
}

TEST(MembriQuillex, ErrorStylesTrapOrPassOnAndOnErrorSeesThem)
{
    Ambiente a;
    // trapping members give their neutral result
    EXPECT_EQ(a.intero(QStringLiteral("Fuori90(\"abc\")")), 0);
    EXPECT_EQ(a.testo(QStringLiteral("NomeRuota(Null)")), QString());
    EXPECT_FALSE(Quillex::toBool(a.val(QStringLiteral("Pari(\"x\")"))));
    EXPECT_EQ(a.intero(QStringLiteral("Figura(\"x\")")), 9);
    // passing-on members raise VBScript's errors
    EXPECT_EQ(a.errore(QStringLiteral("Cadenza(\"abc\")")), 13);
    EXPECT_EQ(a.errore(QStringLiteral("Combinazioni(90, 7)")), 6);
    EXPECT_EQ(a.errore(QStringLiteral("CicloTeorico(0, 1)")), 11);
    EXPECT_EQ(a.errore(QStringLiteral("Grafico(5)")), 13);
    EXPECT_EQ(a.errore(QStringLiteral("Distanza(1, 2, \"x\")")), 13);
    // a fixed-type parameter is converted by the engine before any member runs
    EXPECT_EQ(a.errore(QStringLiteral("Ripetizioni(1, 1, \"forse\")")), 13);
    // On Error traps a passing-on member
    ASSERT_EQ(a.esegui(QStringLiteral("Dim n\nOn Error Resume Next\nn = Decina(\"x\")\nDim codice : codice = Err.Number\nOn Error GoTo 0\n")), 0);
    EXPECT_EQ(a.intero(QStringLiteral("codice")), 13);
}

TEST(MembriQuillex, WithoutACallingWindowAddErroreFailsWithObjectNotSet)
{
    Ambiente a(false);
    EXPECT_EQ(a.errore(QStringLiteral("addErrore(\"x\")")), 91);
    EXPECT_EQ(a.testo(QStringLiteral("StringaNumeri(Empty)")), QString()); // trapped, message lost
    EXPECT_EQ(a.errore(QStringLiteral("scrivi(\"x\")")), 0);
}

} // namespace membri_test
