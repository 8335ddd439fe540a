// The play editor's rules: the checks of its two tabs, the ticket's cost, stakes to five cents,
// the progression stakes (added, deleted, loaded from a progression file, the duration), and a
// play filled into the editor and written back.
#include <agenda/editoregiocata.h>
#include <plays/fileprogressione.h>

#include <gtest/gtest.h>

namespace editoregiocata_test {

using namespace EditoreGiocata;

Vb::Currency euro(double x) { return Vb::toCurrency(x); }

Stato valido()
{
    Stato s;
    s.numeri = {5, 23};
    s.ruote[1] = true;
    s.tipi[2] = true;
    s.poste[1] = euro(1);
    return s;
}

TEST(EditoreGiocata, TheChecksOfBothTabs)
{
    const struct
    {
        const char *caso;
        std::function<void(Stato &)> cambia;
        bool numeri, poste;
    } casi[] = {
        {"valid", [](Stato &) {}, true, true},
        {"eleven numbers", [](Stato &s) { s.numeri = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}; }, false, true},
        {"no number", [](Stato &s) { s.numeri.clear(); }, false, true},
        {"no wheel", [](Stato &s) { s.ruote = {}; }, false, true},
        {"no wheel but Tutte", [](Stato &s) { s.ruote = {}; s.tutte = true; }, true, true},
        {"system without formations", [](Stato &s) { s.sorgente = Sorgente::Sistema; }, false, true},
        {"a formation of eleven", [](Stato &s) {
             s.sorgente = Sorgente::Tabella;
             s.formazioni = {QStringLiteral("1.2.3.4.5.6.7.8.9.10.11")};
         }, false, true},
        {"ambo without stake", [](Stato &s) { s.poste[1] = 0; }, true, false},
        {"nothing ticked", [](Stato &s) { s.tipi = {}; }, true, false},
        {"ambetto on one number", [](Stato &s) { s.tipi[11] = true; s.poste[6] = euro(1); s.numeri = {5}; }, true, false},
        {"progression without stakes", [](Stato &s) { s.progressione = true; }, true, false},
        {"progression, ambetto on one number", [](Stato &s) {
             s.progressione = true;
             s.numeri = {5};
             aggiungiPosta(s.matrice, 11, euro(1));
         }, true, true},
        // The ticket limit, which the agenda file's reader keeps too.
        {"ambo of 200 euro", [](Stato &s) { s.poste[1] = euro(200); }, true, true},
        {"ambo of 200.05 euro", [](Stato &s) { s.poste[1] = euro(200.05); }, true, false},
        {"unticked terno of 500 euro", [](Stato &s) { s.poste[2] = euro(500); }, true, true},
        {"progression reaching 200.05 euro", [](Stato &s) {
             s.progressione = true;
             aggiungiPosta(s.matrice, 2, euro(100));
             aggiungiPosta(s.matrice, 2, euro(200.05));
         }, true, false},
    };
    for (const auto &c : casi) {
        Stato s = valido();
        c.cambia(s);
        EXPECT_EQ(verificaNumeri(s).valido, c.numeri) << c.caso;
        const Verifica p = verificaPoste(s, true);
        EXPECT_EQ(p.valido, c.poste) << c.caso;
        // Only the progression's ambetto warns while the tab stays valid.
        EXPECT_EQ(p.valido && !p.messaggio.isEmpty(), std::string(c.caso) == "progression, ambetto on one number") << c.caso;
    }
}

TEST(EditoreGiocata, CostsAndRoundedStakes)
{
    Stato s = valido();
    s.tipi[3] = true;
    s.poste[2] = euro(0.5);
    s.ruote[2] = s.ruote[3] = true;
    EXPECT_EQ(spesaBolletta(s), euro(1.5));
    EXPECT_EQ(spesaTotale(s), euro(4.5));
    s.tutte = true;
    EXPECT_EQ(spesaTotale(s), euro(1.5));
    Stato d;
    d.tipi[6] = d.tipi[8] = true;
    d.poste[5] = euro(2);
    EXPECT_EQ(spesaBolletta(d), euro(4));
    const std::pair<double, double> arrotondate[] = {{1.22, 1.20}, {1.23, 1.25}, {0.37, 0.35}, {0.38, 0.40}, {2.00, 2.00}};
    for (const auto &[v, atteso] : arrotondate)
        EXPECT_EQ(arrotondaPosta(euro(v)), euro(atteso)) << v;
}

TEST(EditoreGiocata, ProgressionStakesAndTheDuration)
{
    Matrice m{};
    EXPECT_FALSE(aggiungiPosta(m, 2, 0));
    for (double v : {1.0, 2.0, 4.0})
        EXPECT_TRUE(aggiungiPosta(m, 2, euro(v)));
    EXPECT_EQ(titoloOpzione(m, 2), QStringLiteral("Ambo (3 colpi)"));
    EXPECT_EQ(righePoste(m, 2).first(), QStringLiteral("  1 -      1,00  €"));
    EXPECT_TRUE(eliminaPosta(m, 2, 2));
    EXPECT_EQ(quantePoste(m, 2), 2);
    EXPECT_EQ(m[std::size_t(1 + 11 * 2)], euro(4));
    EXPECT_EQ(m[std::size_t(1 + 11 * 3)], 0);
    // Five stakes of ambata and three of ambo: the duration follows the ambo.
    Matrice d{};
    for (int i = 0; i < 5; ++i)
        aggiungiPosta(d, 1, euro(1));
    for (int i = 0; i < 3; ++i)
        aggiungiPosta(d, 2, euro(1));
    EXPECT_EQ(durataProgressione(d), 3);
    EXPECT_EQ(durataProgressione(Matrice{}), 0);
    // A progression file of 30 stakes: refused on a kind of 80, taken on one of 70.
    FileProgressione::Contenuto c;
    c.parametri.estrazioniGioco = 30;
    for (int i = 1; i <= 30; ++i)
        c.poste.push_back(euro(i));
    const QByteArray file = FileProgressione::scrivi(c);
    Matrice p{};
    for (int i = 0; i < 80; ++i)
        aggiungiPosta(p, 3, euro(1));
    EXPECT_EQ(caricaProgressione(p, 3, file), Caricamento::Troppe);
    EXPECT_EQ(quantePoste(p, 3), 80);
    for (int i = 0; i < 10; ++i)
        eliminaPosta(p, 3, 1);
    EXPECT_EQ(caricaProgressione(p, 3, file), Caricamento::Ok);
    EXPECT_EQ(quantePoste(p, 3), 100);
    EXPECT_EQ(p[std::size_t(2 + 11 * 100)], euro(30));
    EXPECT_EQ(caricaProgressione(p, 4, QByteArray("non una progressione")), Caricamento::Illeggibile);
    EXPECT_FALSE(aggiungiPosta(p, 3, euro(1)));
}

TEST(EditoreGiocata, APlayIntoTheEditorAndBack)
{
    GiocataAgenda g;
    g.ruote[0] = -1;
    g.numeri[1] = 45;
    g.numeri[2] = 12;
    g.numeri[3] = 3;
    g.dataInizio = 46100;
    g.giocateMultiple = 5;
    g.colpi = 10;
    g.interrompi = 2;
    g.note = QStringLiteral("nota");
    for (int d = 1; d <= 10; ++d)
        g.setPosta(2, d, euro(1));
    const Stato s = daGiocata(g);
    EXPECT_TRUE(s.tutte);
    EXPECT_EQ(s.numeri, (std::vector<int>{3, 12, 45}));
    EXPECT_EQ(s.multiplo, 3);
    EXPECT_EQ(s.durata, 9);
    EXPECT_EQ(s.interruzione, 2);
    // Written back, shortened to five draws: rows 6..10 keep their stakes.
    Stato corto = s;
    corto.durata = 4;
    const std::vector<GiocataAgenda> scritte = inGiocate(corto, {g}, formazioni(corto));
    ASSERT_EQ(scritte.size(), 1u);
    const GiocataAgenda &h = scritte[0];
    EXPECT_EQ(h.colpi, 5);
    EXPECT_EQ(h.numeri[1], 3); // the number grid gives its numbers in ascending order
    EXPECT_EQ(h.ruote[0], -1);
    EXPECT_EQ(h.giocateMultiple, 5);
    EXPECT_EQ(h.posta(2, 5), euro(1));
    EXPECT_EQ(h.posta(2, 8), euro(1));
    // One play per formation of a system; a 10eLotto stake shown on its amounts and kept.
    Stato sist = s;
    sist.sorgente = Sorgente::Sistema;
    sist.formazioni = {QStringLiteral("1.2"), QStringLiteral("3.4"), QStringLiteral("5.6")};
    const std::vector<GiocataAgenda> tre = inGiocate(sist, std::vector<GiocataAgenda>(3), formazioni(sist));
    ASSERT_EQ(tre.size(), 3u);
    EXPECT_EQ(tre[2].numeri[2], 6);
    EXPECT_EQ(tre[2].note, QStringLiteral("nota"));
    GiocataAgenda dieci;
    dieci.gioco = 2;
    dieci.colpi = 1;
    dieci.setPosta(1, 1, euro(7.5));
    const Stato sd = daGiocata(dieci);
    EXPECT_EQ(sd.dieci, (std::array<bool, 7>{false, true, false, false, true, false, true}));
    EXPECT_EQ(inGiocate(sd, {dieci}, {QStringLiteral("5")})[0].posta(1, 1), euro(7.5));
    // A progression play: stakes and duration from the progression.
    Stato pr = s;
    pr.progressione = true;
    for (int i = 0; i < 5; ++i)
        aggiungiPosta(pr.matrice, 1, euro(1));
    for (int i = 0; i < 3; ++i)
        aggiungiPosta(pr.matrice, 2, euro(2));
    const GiocataAgenda gp = inGiocate(pr, {GiocataAgenda{}}, formazioni(pr))[0];
    EXPECT_EQ(gp.colpi, 3);
    EXPECT_EQ(gp.posta(1, 0), euro(5));
    EXPECT_EQ(gp.posta(2, 0), euro(3));
    EXPECT_EQ(daGiocata(gp).matrice, pr.matrice);
}

} // namespace editoregiocata_test
