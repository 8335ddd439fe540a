// The wizard's skeleton as byte images for each choice, and the sliders that never cross.
#include <script/editor/autocomposizionequillex.h>

#include <gtest/gtest.h>

namespace autocomposizione_test {

using namespace AutocomposizioneQuillex;

TEST(Autocomposizione, SkeletonsOfTheChoices)
{
    const QString testa = QStringLiteral("Sub main()\r\n\r\nDim numeri(10)\r\nDim ruote(10)\r\nDim poste(5)\r\nDim n\r\n\r\n\r\n");
    const QString coda = QStringLiteral("Next\r\n\r\n\r\nEnd Sub");
    const QString codice = QStringLiteral("'scrivere qui il codice del metodo da testare\r\n\r\n");
    Scelte s;
    s.estrazioneFine = 9876;
    EXPECT_EQ(scheletro(s), testa + "For n = 1 to 9876\r\n\r\n" + codice + coda);

    s.inizioIntervallo = true;
    s.inizio = 55;
    s.fine = Fine::FineArchivio;
    s.avanzamento = true;
    EXPECT_EQ(scheletro(s), testa + "For n = EstrazioneIni to EstrazioniArchivio \r\n"
                                    "  AvanzamentoElab EstrazioneIni, EstrazioniArchivio , n\r\n\r\n"
                  + codice + coda);

    s = Scelte{};
    s.inizio = 3;
    s.fine = Fine::FineIntervallo;
    s.pronostico = Pronostico::PrimaDelMese;
    EXPECT_EQ(scheletro(s), testa + "For n = 3 to EstrazioneFin\r\n\r\nIf IndiceMensile(n)=1 then \r\n\r\n" + codice
                                + "End If\r\n\r\n" + coda);
    s.pronostico = Pronostico::UltimaDelMese;
    EXPECT_TRUE(scheletro(s).contains("\r\nIf IndiceMensile(n+1)=1 then \r\n"));
}

TEST(Autocomposizione, TheSlidersNeverCross)
{
    struct Caso { int primo, secondo; bool mossoPrimo; int primoDopo, secondoDopo; };
    const Caso casi[] = {
        {10, 20, true, 10, 20}, {30, 20, true, 30, 30}, {30, 20, false, 20, 20}, {5, 5, false, 5, 5},
    };
    for (const Caso &c : casi) {
        int a = c.primo, b = c.secondo;
        allinea(a, b, c.mossoPrimo);
        EXPECT_EQ(a, c.primoDopo);
        EXPECT_EQ(b, c.secondoDopo);
    }
}

} // namespace autocomposizione_test
