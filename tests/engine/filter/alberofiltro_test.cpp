// The tree operations: every edge case of the rules, the refusals that keep the tree whole,
// and long random sequences of operations after which the invariants still hold and the
// evaluation still agrees with the reference.
#include "filtroprove.h"
#include "riferimentofiltro.h"

#include <gtest/gtest.h>

#include <random>

namespace alberofiltro_test {

using filtroprove::invarianti;
using filtroprove::Risposte;

CondizioneFiltro condizione(const QString &nome, int tipo = 2)
{
    CondizioneFiltro c;
    c.NomeCondizione = nome;
    c.TipoCondizione = std::int16_t(tipo);
    c.CondizioneAttiva = true;
    c.PosizioniAttive.fill(true);
    c.TabellaPres.fill(1);
    c.TabellaCons.fill(1);
    return c;
}

// Group 1 with sub-groups named by the answers.
int nuovoGruppo(cl_filtro &f, Risposte &r, int padre, const QString &nome)
{
    r.testi.push_back(nome);
    EXPECT_TRUE(f.NuovoGruppo(padre));
    return f.numerogruppi();
}

TEST(AlberoFiltro, NewGroupAndItsRefusals)
{
    Risposte r;
    cl_filtro f;
    r.testi.push_back(QStringLiteral("\x1b"));
    EXPECT_FALSE(f.NuovoGruppo(1));
    r.testi.push_back(QString());
    EXPECT_FALSE(f.NuovoGruppo(1));
    EXPECT_TRUE(f.salvato);
    const int g = nuovoGruppo(f, r, 1, QStringLiteral("Primo"));
    EXPECT_EQ(g, 2);
    EXPECT_EQ(f.Gruppi[2].TabellaRecupero.conteggi(), 1);
    EXPECT_TRUE(f.Gruppi[2].TabellaRecupero.cella(26, 0));
    EXPECT_EQ(f.getNGruppi(1), 1);
    EXPECT_FALSE(f.salvato);
    f.aggiungiCondizione(2, condizione(QStringLiteral("c")));
    EXPECT_FALSE(f.NuovoGruppo(2));
    EXPECT_EQ(r.messaggi.size(), 1);
    EXPECT_EQ(invarianti(f), "");
}

TEST(AlberoFiltro, DeletingAndMovingConditions)
{
    Risposte r;
    cl_filtro f;
    const int a = nuovoGruppo(f, r, 1, QStringLiteral("A"));
    const int b = nuovoGruppo(f, r, 1, QStringLiteral("B"));
    f.aggiungiCondizione(a, condizione(QStringLiteral("sola")));
    // Deleting the only condition leaves an empty group whose table is unchanged.
    const auto tabella = f.Gruppi[std::size_t(a)].TabellaRecupero;
    r.domande.push_back(Filtri::No);
    f.eliminaCond(a, 1);
    EXPECT_EQ(f.getNCondiz(a), 1);
    r.domande.push_back(Filtri::Si);
    f.eliminaCond(a, 1);
    EXPECT_EQ(f.getNCondiz(a), 0);
    EXPECT_EQ(f.Gruppi[std::size_t(a)].TabellaRecupero, tabella);
    EXPECT_TRUE(r.testiDomande.last().startsWith(QStringLiteral("Cancellare la condizione <[1]  sola")));

    // Moving the only condition out empties the table; a condition later added finds every
    // cell False, the count-0 cells included.
    f.aggiungiCondizione(a, condizione(QStringLiteral("x")));
    f.Gruppi[std::size_t(a)].TabellaRecupero.imposta(1, 0, true);
    f.spostaCondizione(a, 1, b, false);
    EXPECT_EQ(f.Gruppi[std::size_t(a)].TabellaRecupero.conteggi(), 0);
    f.aggiungiCondizione(a, condizione(QStringLiteral("y")));
    for (int s = 1; s <= 26; ++s)
        for (int e = 0; e <= 2; ++e)
            EXPECT_FALSE(f.Gruppi[std::size_t(a)].TabellaRecupero.cella(s, e));
    // Moving a condition onto its own group puts it last.
    f.aggiungiCondizione(b, condizione(QStringLiteral("z")));
    f.spostaCondizione(b, 1, b, false);
    EXPECT_EQ(f.Gruppi[std::size_t(b)].condizione(2).NomeCondizione, QStringLiteral("x"));
    // Copy keeps the original and every setting.
    f.Gruppi[std::size_t(b)].condizione(1).SlotPres = 3;
    f.spostaCondizione(b, 1, a, true);
    EXPECT_EQ(f.getNCondiz(b), 2);
    EXPECT_EQ(f.Gruppi[std::size_t(a)].condizione(2), f.Gruppi[std::size_t(b)].condizione(1));
    EXPECT_EQ(f.Gruppi[std::size_t(a)].TabellaRecupero.conteggi(), 5);
    // A condition into a group of groups is refused.
    f.spostaCondizione(a, 1, 1, false);
    EXPECT_EQ(f.getNCondiz(a), 2);
    EXPECT_EQ(invarianti(f), "");
}

TEST(AlberoFiltro, SpecificLinkClamping)
{
    Risposte r;
    cl_filtro f;
    const int g = nuovoGruppo(f, r, 1, QStringLiteral("G"));
    for (int i = 0; i < 4; ++i)
        f.aggiungiCondizione(g, condizione(QStringLiteral("c%1").arg(i)));
    f.setRecupero(false, g, 0, 3, 4);
    r.domande = {Filtri::Si, Filtri::Si};
    f.eliminaCond(g, 1);
    EXPECT_EQ(f.Gruppi[std::size_t(g)].LegameMin, 3);
    EXPECT_EQ(f.Gruppi[std::size_t(g)].LegameMax, 3);
    f.eliminaCond(g, 1);
    EXPECT_EQ(f.Gruppi[std::size_t(g)].LegameMin, 2);
    EXPECT_EQ(f.Gruppi[std::size_t(g)].LegameMax, 2);
    EXPECT_EQ(r.messaggi.size(), 2);
    // 1..2 over 4 loses a condition with no change and no notice.
    const int h = nuovoGruppo(f, r, 1, QStringLiteral("H"));
    for (int i = 0; i < 4; ++i)
        f.aggiungiCondizione(h, condizione(QStringLiteral("c%1").arg(i)));
    f.setRecupero(false, h, 0, 1, 2);
    r.domande = {Filtri::Si};
    f.eliminaCond(h, 2);
    EXPECT_EQ(f.Gruppi[std::size_t(h)].LegameMax, 2);
    EXPECT_EQ(r.messaggi.size(), 2);
    // A predefined link is left alone.
    f.setRecupero(true, h, LegameOR, 0, 0);
    r.domande = {Filtri::Si, Filtri::Si};
    f.eliminaCond(h, 1);
    f.eliminaCond(h, 1);
    EXPECT_EQ(f.Gruppi[std::size_t(h)].LegameMin, -1);
    EXPECT_EQ(r.messaggi.size(), 2);
    // Moving a sub-group away from a parent 2..2 over 2 sub-groups gives 1..1 and a notice.
    cl_filtro p;
    const int x = nuovoGruppo(p, r, 1, QStringLiteral("X"));
    const int y = nuovoGruppo(p, r, x, QStringLiteral("Y"));
    nuovoGruppo(p, r, x, QStringLiteral("Z"));
    const int w = nuovoGruppo(p, r, 1, QStringLiteral("W"));
    p.setRecupero(false, x, 0, 2, 2);
    p.setRecupero(false, w, 0, 0, 0);
    p.spostaGruppo(y, w, false);
    EXPECT_EQ(p.Gruppi[std::size_t(x)].LegameMin, 1);
    EXPECT_EQ(p.Gruppi[std::size_t(x)].LegameMax, 1);
    EXPECT_EQ(r.messaggi.size(), 3);
    EXPECT_EQ(invarianti(p), "");
}

TEST(AlberoFiltro, CloningAndCopyingGroups)
{
    Risposte r;
    cl_filtro f;
    EXPECT_FALSE(f.ClonaGruppo(1));
    const int a = nuovoGruppo(f, r, 1, QStringLiteral("A"));
    const int b = nuovoGruppo(f, r, a, QStringLiteral("B"));
    const int c = nuovoGruppo(f, r, b, QStringLiteral("C"));
    nuovoGruppo(f, r, b, QStringLiteral("D"));
    f.aggiungiCondizione(c, condizione(QStringLiteral("k")));
    const int prima = f.numerogruppi();
    ASSERT_TRUE(f.ClonaGruppo(a));
    EXPECT_EQ(f.numerogruppi(), prima + 4);
    EXPECT_EQ(f.Gruppi[std::size_t(prima + 1)].NomeGruppo, QStringLiteral("A (clonato)"));
    EXPECT_EQ(f.getNGruppi(1), 2);
    for (int g = prima + 1; g <= f.numerogruppi(); ++g) {
        EXPECT_GT(g, f.Gruppi[std::size_t(g)].GruppoPadre);
    }
    EXPECT_EQ(invarianti(f), "");
    ASSERT_TRUE(f.ClonaGruppo(prima + 1));
    EXPECT_EQ(f.Gruppi[std::size_t(f.numerogruppi() - 3)].NomeGruppo, QStringLiteral("A (clonato)"));
    // Copying B (two sub-groups) under a new group.
    const int t = nuovoGruppo(f, r, 1, QStringLiteral("T"));
    const int n = f.numerogruppi();
    f.spostaGruppo(b, t, true);
    EXPECT_EQ(f.getNGruppi(n + 1), 2);
    EXPECT_EQ(f.getNGruppi(t), 1);
    EXPECT_EQ(f.numerogruppi(), n + 3);
    EXPECT_EQ(invarianti(f), "");
    // Onto itself or its own sub-tree: refused, nothing changes.
    const auto gruppi = f.Gruppi;
    f.salvato = true;
    f.spostaGruppo(a, a, false);
    f.spostaGruppo(a, c, true);
    f.spostaGruppo(a, b, false);
    EXPECT_EQ(f.Gruppi, gruppi);
    EXPECT_TRUE(f.salvato);
    EXPECT_EQ(r.messaggi.size(), 4); // the base-group clone and three refusals
}

TEST(AlberoFiltro, MovingUnderALaterGroupRenumbers)
{
    Risposte r;
    cl_filtro f;
    const int a = nuovoGruppo(f, r, 1, QStringLiteral("A"));
    const int a1 = nuovoGruppo(f, r, a, QStringLiteral("A1"));
    const int b = nuovoGruppo(f, r, 1, QStringLiteral("B"));
    f.aggiungiCondizione(a1, condizione(QStringLiteral("k")));
    // A (2) with its child A1 (3) under B (4): B becomes 2, A 3, A1 4.
    f.spostaGruppo(a, b, false);
    EXPECT_EQ(invarianti(f), "");
    EXPECT_EQ(f.Gruppi[2].NomeGruppo, QStringLiteral("B"));
    EXPECT_EQ(f.Gruppi[3].NomeGruppo, QStringLiteral("A"));
    EXPECT_EQ(f.Gruppi[3].GruppoPadre, 2);
    EXPECT_EQ(f.Gruppi[4].GruppoPadre, 3);
    EXPECT_EQ(f.getNCondiz(4), 1);
}

TEST(AlberoFiltro, InsertingAParentAndDeletingGroups)
{
    Risposte r;
    cl_filtro f;
    const int a = nuovoGruppo(f, r, 1, QStringLiteral("A"));
    nuovoGruppo(f, r, a, QStringLiteral("A1"));
    nuovoGruppo(f, r, 1, QStringLiteral("B"));
    f.RendiSottoGruppo(1);
    EXPECT_EQ(f.Gruppi[1].NomeGruppo, QStringLiteral("Nuovo Gruppo"));
    EXPECT_EQ(f.Gruppi[1].GruppoPadre, 0);
    EXPECT_EQ(f.getNGruppi(1), 1);
    EXPECT_EQ(f.Gruppi[2].NomeGruppo, QStringLiteral("Gruppo1"));
    EXPECT_EQ(f.Gruppi[2].GruppoPadre, 1);
    EXPECT_EQ(f.Gruppi[3].GruppoPadre, 2);
    EXPECT_EQ(f.Gruppi[4].GruppoPadre, 3);
    EXPECT_EQ(f.Gruppi[5].GruppoPadre, 2);
    EXPECT_EQ(invarianti(f), "");
    // Deleting group 1 is refused; A with its sub-tree of one goes (numerogruppi - 2).
    f.eliminaGruppo(1, false);
    EXPECT_EQ(f.numerogruppi(), 5);
    r.domande = {Filtri::No};
    f.eliminaGruppo(3, false);
    EXPECT_EQ(f.numerogruppi(), 5);
    r.domande = {Filtri::Si};
    f.eliminaGruppo(3, false);
    EXPECT_EQ(f.numerogruppi(), 3);
    EXPECT_EQ(f.Gruppi[3].NomeGruppo, QStringLiteral("B"));
    EXPECT_EQ(f.Gruppi[3].GruppoPadre, 2);
    EXPECT_EQ(invarianti(f), "");
}

TEST(AlberoFiltro, StatesNamesAndClones)
{
    Risposte r;
    cl_filtro f;
    const int g = nuovoGruppo(f, r, 1, QStringLiteral("G"));
    f.aggiungiCondizione(g, condizione(QStringLiteral("uno")));
    f.aggiungiCondizione(g, condizione(QStringLiteral("due")));
    f.invertiStato(g, 2);
    f.invertiStato(g, 0);
    f.invertiStato(g, 0);
    EXPECT_TRUE(f.getStatoGruppo(g));
    EXPECT_TRUE(f.getStatoCond(g, 1));
    EXPECT_FALSE(f.getStatoCond(g, 2));
    EXPECT_FALSE(f.getStatoCond(g, 5));
    f.salvato = true;
    f.invertiStato(1, 0);
    EXPECT_TRUE(f.getStatoGruppo(1));
    EXPECT_TRUE(f.salvato);
    r.testi = {QString(), QStringLiteral("nuovo")};
    f.rinominaGruppo(g);
    EXPECT_TRUE(f.salvato);
    f.rinominaGruppo(g);
    EXPECT_EQ(f.Gruppi[std::size_t(g)].NomeGruppo, QStringLiteral("nuovo"));
    EXPECT_TRUE(r.promptInput.last().endsWith(QStringLiteral("\r\n<G>")));
    r.testi = {QStringLiteral("ri")};
    f.rinominaCondizione(g, 1);
    EXPECT_EQ(f.Gruppi[std::size_t(g)].condizione(1).NomeCondizione, QStringLiteral("ri"));
    f.ClonaCondizione(2, g);
    EXPECT_EQ(f.getNCondiz(g), 3);
    EXPECT_EQ(f.Gruppi[std::size_t(g)].condizione(3), f.Gruppi[std::size_t(g)].condizione(2));
    EXPECT_EQ(f.Gruppi[std::size_t(g)].TabellaRecupero.conteggi(), 7);
}

TEST(AlberoFiltro, AutoFisse)
{
    Risposte r;
    cl_filtro f;
    r.numeri = {QStringLiteral("5.12.33")};
    f.Auto_Fisse(1);
    ASSERT_EQ(f.getNCondiz(1), 1);
    const CondizioneFiltro &c = f.Gruppi[1].condizione(1);
    EXPECT_EQ(c.NomeCondizione, QStringLiteral("Fisse 5-12-33"));
    for (int v = 0; v <= 20; ++v) {
        EXPECT_EQ(c.TabellaPres[std::size_t(v)], v == 3 ? 1 : 0);
        EXPECT_EQ(c.TabellaCons[std::size_t(v)], v <= 3 ? 1 : 0);
    }
    const std::vector<std::int16_t> tutti = {40, 5, 1, 33, 12, 7}, due = {5, 12, 1, 2, 3, 4};
    EXPECT_TRUE(f.Filtra(tutti));
    EXPECT_FALSE(f.Filtra(due));
    // 20 numbers or one above 90 add nothing.
    r.numeri = {QStringLiteral("1.2.3.4.5.6.7.8.9.10.11.12.13.14.15.16.17.18.19.20"), QStringLiteral("5.91")};
    f.Auto_Fisse(1);
    f.Auto_Fisse(1);
    EXPECT_EQ(f.getNCondiz(1), 1);
    // The numbers of the column filters.
    EXPECT_EQ(cl_filtro().getStrNumsColsFiltro(), QString());
    cl_filtro g;
    r.numeri = {QStringLiteral("3.7"), QStringLiteral("7.41")};
    g.Auto_Fisse(1);
    g.Auto_Fisse(1);
    EXPECT_EQ(g.getStrNumsColsFiltro(), QStringLiteral("03.07.41"));
}

TEST(AlberoFiltro, DeletingAWeightsDefinition)
{
    Risposte r;
    cl_filtro f;
    for (int p = 1; p <= 3; ++p) {
        DefinizionePesi d;
        d.NomePeso = QStringLiteral("P%1").arg(p);
        f.Pesi.push_back(d);
    }
    for (int ip : {2, 3, 2}) {
        CondizioneFiltro c = condizione(QStringLiteral("c"));
        c.IndicePeso = std::int16_t(ip);
        f.aggiungiCondizione(1, c);
    }
    const cl_filtro prima = f;
    r.domande = {Filtri::Si, Filtri::Si, Filtri::No};
    f.eliminaGruppo(2, true);
    EXPECT_EQ(f.Gruppi, prima.Gruppi);
    EXPECT_EQ(f.numeroPesi(), 3);
    r.domande = {Filtri::Si, Filtri::Si, Filtri::Si};
    f.eliminaGruppo(2, true);
    EXPECT_EQ(f.numeroPesi(), 2);
    EXPECT_EQ(f.Pesi[2].NomePeso, QStringLiteral("P3"));
    EXPECT_EQ(f.Gruppi[1].condizione(1).IndicePeso, 0);
    EXPECT_EQ(f.Gruppi[1].condizione(2).IndicePeso, 2);
    EXPECT_EQ(f.Gruppi[1].condizione(3).IndicePeso, 0);
}

TEST(AlberoFiltro, LongRandomSequencesKeepTheInvariants)
{
    std::mt19937 rng(1214);
    const auto tra = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
    for (int giro = 0; giro < 30; ++giro) {
        Risposte r;
        cl_filtro f;
        for (int passo = 0; passo < 300; ++passo) {
            const int n = f.numerogruppi();
            const int g = tra(1, n), h = tra(1, n);
            const GruppoFiltro &gr = f.Gruppi[std::size_t(g)];
            r.domande.assign(8, tra(0, 3) == 0 ? Filtri::No : Filtri::Si);
            r.testi.assign(2, QStringLiteral("N%1").arg(passo));
            switch (tra(0, 12)) {
            case 0: f.NuovoGruppo(g); break;
            case 1: if (n < 40) f.ClonaGruppo(g); break;
            case 2: if (g > 1) f.spostaGruppo(g, h, tra(0, 1) == 1 && n < 40); break;
            case 3:
                if (gr.NumSottogruppi == 0)
                    f.aggiungiCondizione(g, condizione(QStringLiteral("c%1").arg(passo), tra(1, 9)));
                break;
            case 4: if (gr.NumCondizioni > 0) f.spostaCondizione(g, tra(1, gr.NumCondizioni), h, tra(0, 1) == 1); break;
            case 5: if (n < 40) f.RendiSottoGruppo(g); break;
            case 6: if (gr.NumCondizioni > 0) f.eliminaCond(g, tra(1, gr.NumCondizioni)); break;
            case 7: f.eliminaGruppo(g, false); break;
            case 8: f.invertiStato(g, gr.NumCondizioni > 0 ? tra(0, gr.NumCondizioni) : 0); break;
            case 9: if (gr.NumCondizioni > 0) f.ClonaCondizione(tra(1, gr.NumCondizioni), g); break;
            case 10: {
                const int membri = gr.NumCondizioni > 0 ? gr.NumCondizioni : gr.NumSottogruppi;
                const int lo = tra(0, membri);
                f.setRecupero(tra(0, 1) == 1, g, tra(1, 4), lo, tra(lo, membri));
                break;
            }
            case 11: f.rinominaGruppo(g); break;
            default: if (gr.NumCondizioni > 0) f.rinominaCondizione(g, 1); break;
            }
            ASSERT_EQ(invarianti(f), "") << "round " << giro << " step " << passo;
        }
        for (int i = 0; i < 20; ++i) {
            std::vector<int> comb;
            for (int k = 0; k < 6; ++k)
                comb.push_back(tra(1, 90));
            const std::vector<std::int16_t> c16(comb.begin(), comb.end());
            ASSERT_EQ(f.Filtra(c16), riferimentofiltro::filtra(f, comb));
        }
    }
}

} // namespace alberofiltro_test
