// The winnings calculator: the cases of its grid as one table (Lotto bet kinds, estratto
// determinato, ambetto, all wheels, 10eLotto), the stake warnings, the refusal of more
// positions than hits, the rows in and out of play, the stakes read back and the title lines.
#include <core/formazione.h>
#include <plays/calcolovincite.h>

#include <gtest/gtest.h>

namespace calcolovincite_test {

using namespace CalcoloVincite;

Vb::Currency euro(double v) { return Vb::toCurrency(v); }

Dati dati(int gioco, const char *numeri, int h)
{
    Dati d;
    d.gioco = gioco;
    QString t = QString::fromLatin1(numeri);
    EXPECT_TRUE(Principale::LeggiFormazione(t, 10, d.numeri, 90, false, true));
    d.testoNumeri = t;
    d.indovinati = h;
    d.poste = PosteAzzerate(gioco);
    return d;
}

TEST(CalcoloVincite, TheCalculatorsCases)
{
    struct Caso
    {
        const char *nome;
        Dati d;
        int riga;
        const char *combinazioni, *lordo, *netto, *guadagno;
    };
    Dati ambo = dati(Lotto, "1.2.3", 2);
    ambo.poste[2] = euro(1);
    Dati tutte = ambo;
    tutte.tutte = true;
    Dati ambata = dati(Lotto, "1.2.3", 2);
    ambata.poste[1] = euro(1);
    Dati det = dati(Lotto, "4.7", 1);
    det.posizioni[1] = true;
    det.poste[6] = euro(1);
    Dati ambetto4 = dati(Lotto, "10.20", 1);
    ambetto4.ambettiIndovinati = 1;
    ambetto4.poste[11] = euro(1);
    Dati ambetto2 = dati(Lotto, "10.11", 1);
    ambetto2.ambettiIndovinati = 1;
    ambetto2.poste[11] = euro(1);
    Dati dieci = dati(DieciLotto, "1.2.3.4.5.6", 5);
    dieci.poste[1] = euro(2);
    // Net amounts on a half cent: 7,50 x 0,89 = 6,675 and 55 / 8 x 0,92 = 6,325, rounded up.
    Dati dieciMezzo = dati(DieciLotto, "1", 1);
    dieciMezzo.poste[1] = euro(2.5);
    Dati detMezzo = dati(Lotto, "1.2.3.4.5.6.7.8", 1);
    detMezzo.posizioni[1] = true;
    detMezzo.poste[6] = euro(1);
    const Caso casi[] = {
        {"ambo", ambo, 2, "1", "83,33", "76,67", "75,67"},
        {"ambata stake 0", ambo, 1, "2", "0,00", "0,00", "0,00"},
        {"all wheels", tutte, 2, "1", "8,33", nullptr, nullptr},
        {"ambata", ambata, 1, "2", "7,49", nullptr, nullptr},
        {"estratto determinato", det, 6, "1", "27,50", nullptr, nullptr},
        {"four ambetti", ambetto4, 11, "1", "65,00", nullptr, nullptr},
        {"two ambetti", ambetto2, 11, "1", "130,00", nullptr, nullptr},
        {"10eLotto", dieci, 1, nullptr, "200,00", "178,00", "176,00"},
        {"10eLotto net on a half cent", dieciMezzo, 1, nullptr, "7,50", "6,68", "4,18"},
        {"estratto determinato net on a half cent", detMezzo, 12, nullptr, "6,88", "6,33", "5,33"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        const Risultato r = Calcola(c.d);
        ASSERT_FALSE(r.rifiutato);
        const GridSnapshot &g = r.griglia;
        const int primo = c.d.gioco == DieciLotto ? 2 : 3;
        if (c.combinazioni) {
            EXPECT_EQ(g.text(c.riga, 2), QLatin1String(c.combinazioni));
        }
        EXPECT_EQ(g.text(c.riga, primo), QLatin1String(c.lordo));
        if (c.netto) {
            EXPECT_EQ(g.text(c.riga, primo + 1), QLatin1String(c.netto));
        }
        if (c.guadagno) {
            EXPECT_EQ(g.text(c.riga, primo + 2), QLatin1String(c.guadagno));
        }
    }
    // The Currency values behind the texts.
    Risultato r = Calcola(ambo);
    EXPECT_EQ(r.lordo, 833333);
    EXPECT_EQ(r.netto, 766666);
    EXPECT_EQ(r.netto - r.poste, 756666);
    EXPECT_EQ(r.poste, euro(1));
    EXPECT_EQ(r.griglia.text(12, 1), QStringLiteral("1,00"));
    EXPECT_EQ(r.griglia.text(12, 3), QStringLiteral("83,33"));
    EXPECT_EQ(r.coloreTotale, Vb::RGB(20, 200, 20));
    EXPECT_EQ(r.griglia.foreColor(12, 5), Vb::RGB(20, 200, 20));
    EXPECT_EQ(r.avviso, QStringLiteral("Vincita netta calcolata con ritenuta dell' 8%.\r\n"));
    EXPECT_EQ(Calcola(tutte).lordo, 83333);
    EXPECT_EQ(Calcola(ambata).lordo, 74880);
    r = Calcola(dieci);
    EXPECT_EQ(r.lordo, euro(200));
    EXPECT_EQ(r.netto, euro(178));
    EXPECT_EQ(r.griglia.text(1, 0), QStringLiteral("6 numeri"));
    EXPECT_EQ(r.avviso, QStringLiteral("Vincita netta calcolata con ritenuta dell' 11%.\r\n"));
    // 10eLotto after "Reset Poste": all 0, the gain green, no note.
    dieci.poste = PosteAzzerate(DieciLotto);
    r = Calcola(dieci);
    EXPECT_EQ(r.griglia.text(1, 4), QStringLiteral("0,00"));
    EXPECT_EQ(r.coloreTotale, Vb::RGB(20, 200, 20));
    EXPECT_TRUE(r.avviso.isEmpty());
    // A loss: the gain red.
    Dati perdita = dati(Lotto, "1.2.3", 0);
    perdita.poste[2] = euro(1);
    EXPECT_EQ(Calcola(perdita).coloreTotale, Vb::RGB(255, 0, 0));
}

TEST(CalcoloVincite, StakeWarningsAndThePositionsRefusal)
{
    struct Caso
    {
        double posta;
        const char *avviso;
    };
    for (const Caso &c : {Caso{0.0, "Indicare i numeri giocati e sortiti"}, Caso{0.30, "Attenzione: totale non approssimato a 0.50 euro"},
                          Caso{0.50, "Attenzione: totale inferiore a 1 euro"}, Caso{1.50, ""}}) {
        Dati d = dati(Lotto, "1.2.3", 0);
        d.poste[1] = euro(c.posta);
        const Risultato r = Calcola(d);
        if (*c.avviso)
            EXPECT_TRUE(r.avviso.startsWith(QLatin1String(c.avviso))) << c.posta << " " << r.avviso.toStdString();
        else
            EXPECT_TRUE(r.avviso.isEmpty()) << r.avviso.toStdString();
    }
    Dati d = dati(Lotto, "1.2.3", 1);
    d.posizioni[1] = d.posizioni[3] = true;
    Risultato r = Calcola(d);
    EXPECT_TRUE(r.rifiutato);
    EXPECT_EQ(r.avviso, QStringLiteral("Attenzione: il numero di estratti determinati indovinati supera il numero di "
                                       "estratti indovinati. Correggere i dati inseriti.\r\n"));
    d.posizioni[3] = false;
    EXPECT_FALSE(Calcola(d).rifiutato);
}

TEST(CalcoloVincite, RowsInAndOutOfPlayAndTheStakesReadBack)
{
    Dati d = dati(Lotto, "5", 1);
    Risultato r = Calcola(d);
    const GridSnapshot &g = r.griglia;
    ASSERT_EQ(g.rows(), 13);
    EXPECT_EQ(g.text(1, 0), QStringLiteral("Ambata"));
    EXPECT_EQ(g.text(6, 0), QStringLiteral("Estratto Det. 1"));
    EXPECT_EQ(g.text(11, 0), QStringLiteral("Ambetto"));
    EXPECT_EQ(g.text(12, 0), QStringLiteral("Totale"));
    EXPECT_EQ(g.backColor(1, 1), Vb::RGB(255, 255, 255));
    EXPECT_EQ(g.backColor(2, 1), Vb::RGB(222, 222, 222));
    EXPECT_TRUE(g.text(2, 1).isEmpty());
    // One number: the ambetto row grey and empty, no ambetti list.
    EXPECT_EQ(g.backColor(11, 1), Vb::RGB(222, 222, 222));
    EXPECT_TRUE(g.text(11, 1).isEmpty());
    EXPECT_FALSE(AmbettiVisibili(d));
    EXPECT_FALSE(CellaInGioco(d, 2, 1));
    EXPECT_FALSE(CellaInGioco(d, 6, 1));
    EXPECT_TRUE(CellaInGioco(d, 1, 1));
    EXPECT_FALSE(CellaInGioco(d, 1, 2));
    d.posizioni[1] = true;
    EXPECT_TRUE(CellaInGioco(d, 6, 1));
    EXPECT_EQ(Calcola(d).griglia.backColor(6, 2), Vb::RGB(255, 255, 222));
    // The stakes come back from the grid: out-of-play rows lose theirs.
    d.poste[1] = euro(2.5);
    d.poste[3] = euro(1);
    const Poste p = PosteDaGriglia(Calcola(d).griglia);
    EXPECT_EQ(p[1], euro(2.5));
    EXPECT_FALSE(p[3].has_value());
    EXPECT_EQ(p[6], Vb::Currency(0));
    // Numbers 10.20: 4 ambetti; the list offers 0..4 once a number is hit.
    Dati a = dati(Lotto, "10.20", 0);
    EXPECT_EQ(AmbettiInGioco(a), 4);
    EXPECT_FALSE(AmbettiVisibili(a));
    a.indovinati = 1;
    EXPECT_TRUE(AmbettiVisibili(a));
    EXPECT_EQ(MassimoAmbetti(a), 4);
    EXPECT_EQ(MassimoIndovinati(dati(Lotto, "1.2.3.4.5.6.7", 0)), 5);
    EXPECT_EQ(MassimoIndovinati(dati(DieciLotto, "1.2.3.4.5.6.7", 0)), 7);
}

TEST(CalcoloVincite, TitleLines)
{
    Dati d = dati(Lotto, "10.20", 1);
    d.ambettiIndovinati = 1;
    d.posizioni[1] = true;
    EXPECT_EQ(Calcola(d).griglia.tag(),
              QStringLiteral("Calcolo Vincite\r\nLotto Italiano\r\nNumeri giocati:  2 (10.20)\r\nNumeri sortiti:  1\r\n"
                             "Ambetti in gioco: 4\r\nAmbetti indovinati:  1\r\n"
                             "Posizioni di estratto determinato indovinate: 1^ "));
    Dati e = dati(DieciLotto, "1.2", 0);
    e.oro = 2;
    EXPECT_EQ(Calcola(e).griglia.tag(), QStringLiteral("Calcolo Vincite\r\n10eLotto\r\nNumeri giocati:  2 (1.2)\r\n"
                                                       "Numeri sortiti:  0\r\nNumeri oro indovinati:  2"));
}

} // namespace calcolovincite_test
