// The script of a play of the agenda: its text line by line, the wheels, stakes and stop as the
// script reads them, what it leaves out, the proposed name; and the script run by the script
// engine on the real archive and on one of 50 draws.
#include <agenda/graficoagenda.h>
#include <agenda/scriptgiocata.h>

#include "../script/library/qxlibreria.h"

#include <gtest/gtest.h>

namespace scriptgiocata_test {

GiocataAgenda giocata()
{
    GiocataAgenda g;
    g.ruote[8] = -1;
    g.numeri[1] = 5;
    g.numeri[2] = 23;
    g.numeri[3] = 47;
    g.giocateMultiple = 1;
    g.colpi = 10;
    g.interrompi = 2;
    for (int d = 1; d <= 10; ++d) {
        g.setPosta(1, d, Vb::toCurrency(1));
        g.setPosta(2, d, Vb::toCurrency(0.5));
    }
    g.note = QStringLiteral("Terzina su Roma");
    return g;
}

TEST(ScriptGiocata, TheScriptOfAPlayLineByLine)
{
    const QString atteso = QStringLiteral(
        "Sub main()\r\n\r\n"
        "'script generato automaticamente da Agenda Giocate\r\n"
        "'descrizione della giocata: Terzina su Roma\r\n\r\n"
        "Dim numeri(10)\r\nDim ruote(11)\r\nDim poste(5)\r\nDim n\r\n\r\n"
        "ruote(8)=RO_\r\n\r\n"
        "numeri(1)=5\r\nnumeri(2)=23\r\nnumeri(3)=47\r\n\r\n"
        "poste(1)=1\r\nposte(2)=0.5\r\nposte(3)=0\r\nposte(4)=0\r\nposte(5)=0\r\n\r\n"
        "Impostagiocata 1,numeri,ruote,poste,10,2\r\n\r\n"
        "For n=EstrazioneFin-100 to EstrazioneFin\r\n  Gioca n\r\nNext\r\n\r\n"
        "ScriviResoconto 1\r\n\r\nEnd sub\r\n");
    EXPECT_EQ(ScriptGiocata::testo(giocata()), atteso);
    EXPECT_EQ(ScriptGiocata::avviso(giocata()), QString());
    EXPECT_EQ(ScriptGiocata::rifiuto(giocata()), QString());
}

TEST(ScriptGiocata, WheelsProgressionsNotesAndWhatIsLeftOut)
{
    GiocataAgenda g = giocata();
    g.ruote = {};
    g.ruote[0] = -1;
    EXPECT_TRUE(ScriptGiocata::righe(g).contains(QStringLiteral("ruote(1)=TU_")));
    g.ruote = {};
    g.ruote[1] = g.ruote[11] = -1;
    const QStringList due = ScriptGiocata::righe(g);
    EXPECT_TRUE(due.contains(QStringLiteral("ruote(1)=BA_")));
    EXPECT_TRUE(due.contains(QStringLiteral("ruote(11)=NZ_")));
    // A progression: one line per colpo and kind staked, and its registration.
    g.progressione = -1;
    g.colpi = 2;
    g.setPosta(2, 2, Vb::toCurrency(1.25));
    g.interrompi = 0;
    const QStringList p = ScriptGiocata::righe(g);
    EXPECT_TRUE(p.contains(QStringLiteral("Dim matriceprg(5,100)")));
    EXPECT_TRUE(p.contains(QStringLiteral("matriceprg(2,2)=1.25")));
    EXPECT_TRUE(p.contains(QStringLiteral("Impostagiocata 1,numeri,ruote,poste,2")));
    EXPECT_TRUE(p.contains(QStringLiteral("Impostaprogressione 1,matriceprg")));
    EXPECT_FALSE(p.contains(QStringLiteral("poste(1)=1")));
    // Every line of a note is a comment.
    g.note = QStringLiteral("riga uno\r\nriga due");
    const QStringList n = ScriptGiocata::righe(g);
    EXPECT_TRUE(n.contains(QStringLiteral("'descrizione della giocata: riga uno")));
    EXPECT_TRUE(n.contains(QStringLiteral("'riga due")));
    // Estratto determinato stakes and a stop on them are named; the stop is not written.
    g.setPosta(7, 1, Vb::toCurrency(1));
    g.interrompi = 7;
    EXPECT_FALSE(ScriptGiocata::avviso(g).isEmpty());
    EXPECT_TRUE(ScriptGiocata::righe(g).contains(QStringLiteral("Impostagiocata 1,numeri,ruote,poste,2")));
    g.setPosta(11, 1, Vb::toCurrency(1));
    EXPECT_FALSE(ScriptGiocata::rifiuto(g).isEmpty());
    // The proposed name.
    const struct
    {
        const char *nota;
        const char *nome;
    } nomi[] = {{"Su Roma", "Su Roma"}, {"../../etc/passwd", "....etcpasswd"}, {"", "Giocata 4"},
                {"prima\r\nseconda", "prima"}, {"a\tb", "ab"}};
    for (const auto &c : nomi) {
        g.note = QString::fromUtf8(c.nota);
        EXPECT_EQ(ScriptGiocata::nomeProposto(g, 4), QString::fromUtf8(c.nome)) << c.nota;
    }
}

TEST(GraficoAgenda, GainsAndTheirRunningSum)
{
    GridSnapshot t(6, 12);
    t.setText(1, 11, QStringLiteral("-2,00"));
    t.setText(2, 11, QStringLiteral("5,50"));
    t.setText(4, 11, QStringLiteral("1.234,50"));
    const GraficoAgenda::Serie s = GraficoAgenda::serie(t);
    EXPECT_EQ(s.giocata, (std::vector<double>{-2, 5.5, 0, 1234.5}));
    EXPECT_EQ(s.cumulato, (std::vector<double>{-2, 3.5, 3.5, 1238}));
}

class ScriptEseguito : public qxlibreria::ArchiviVeri
{
};

TEST_F(ScriptEseguito, RunsOnTheArchiveAndOnFiftyDraws)
{
    qxlibreria::Ambiente a;
    ASSERT_EQ(a.esegui(ScriptGiocata::testo(giocata())), 0) << a.engine.error().description.toStdString();
    EXPECT_TRUE(a.registro.uscita.contains(QStringLiteral("G  1:")));
    // Fifty draws: the loop starts before the first draw; the draws there are played and reported.
    s->lotto->finric = 50;
    qxlibreria::Ambiente b;
    const int errore = b.esegui(ScriptGiocata::testo(giocata()));
    EXPECT_EQ(errore, 0) << b.engine.error().description.toStdString();
    EXPECT_TRUE(b.registro.uscita.contains(QStringLiteral("G  1:"))) << b.registro.uscita.toStdString();
}

} // namespace scriptgiocata_test
