// Everything about one number against the list of its hits: the counted draws of each row
// listed, the number's hits found in them, every delay read as the distance between two hits
// in that list; on the real Lotto archive (every wheel, all wheels, the Nazionale) and on
// the real archives of the other games.
#include "engine/stats/tables/provereali.h"

#include <stats/delays2/tuttonumero.h>

#include <gtest/gtest.h>

namespace tuttonumero_test {

using Ritardi2::ContatoreRitardo;

struct Atteso
{
    int ritardo = 0, record = 0, estrazioneRecord = 0, estrazioneUltima = 0, frequenza = 0;
};

// `contate` the counted draws of the row in order; `uscite[i]` the hits in contate[i].
Atteso leggi(const std::vector<int> &contate, const std::vector<int> &uscite)
{
    Atteso a;
    int ultimoIndice = -1;
    for (std::size_t i = 0; i < contate.size(); ++i) {
        if (uscite[i] == 0)
            continue;
        const int gap = int(i) - ultimoIndice - 1;
        if (gap > a.record) {
            a.record = gap;
            a.estrazioneRecord = contate[i];
        }
        ultimoIndice = int(i);
        a.estrazioneUltima = contate[i];
        a.frequenza += uscite[i];
    }
    a.ritardo = int(contate.size()) - ultimoIndice - 1;
    return a;
}

void confronta(const ContatoreRitardo &c, const Atteso &a, const char *dove)
{
    EXPECT_EQ(c.ritardo(), a.ritardo) << dove;
    EXPECT_EQ(c.record, a.record) << dove;
    EXPECT_EQ(c.estrazioneRecord, a.estrazioneRecord) << dove;
    EXPECT_EQ(c.estrazioneUltima, a.estrazioneUltima) << dove;
    EXPECT_EQ(c.frequenza, a.frequenza) << dove;
}

struct Caso
{
    const char *nome;
    int numero;
    int ini = 0, fin = 0, filtro = 0;
};

class TuttoNumeroLotto : public ArchiviReali::ProvaReale<Caso>
{
};

TEST_P(TuttoNumeroLotto, OgniRigaComeLeSueUscite)
{
    const Caso &k = GetParam();
    cl_archivio &a = *s->lotto;
    ArchiviReali::impostaRicerca(a, k.ini, k.fin, k.filtro);
    const auto r = TuttoNumero::Lotto(a, k.numero);
    for (int slot = 0; slot <= 11; ++slot) {
        std::vector<int> contate, uscite;
        for (int e = a.iniric; e <= a.finric; ++e) {
            if (!a.getEstrProc(e) || (slot > 0 && a.getEstratto(e, slot, 1) == 0))
                continue;
            int u = 0;
            for (int w = (slot ? slot : 1); w <= (slot ? slot : 11); ++w)
                for (int p = 1; p <= 5; ++p)
                    u += a.getEstratto(e, w, p) == k.numero;
            contate.push_back(e);
            uscite.push_back(u);
        }
        confronta(r[std::size_t(slot)], leggi(contate, uscite), std::to_string(slot).c_str());
    }
}

INSTANTIATE_TEST_SUITE_P(Lotto, TuttoNumeroLotto,
                         ::testing::Values(Caso{"Uno", 1}, Caso{"Novanta", 90}, Caso{"Filtrato", 37, 2500, 7000, 3},
                                           Caso{"PrimaDelNazionale", 45, 1, 900}),
                         [](const auto &i) { return std::string(i.param.nome); });

// The other games: their main numbers, the SuperEnalotto's Jolly when asked; a number above
// the game's set gives nothing.
TEST(TuttoNumero, AltriGiochi)
{
    REQUIRE_SHARED_DATA("lotto-storico.txt");
    REQUIRE_SHARED_DATA("superenalotto.txt");
    REQUIRE_ALTRI_GIOCHI();
    for (int g = 1; g <= 7; ++g) {
        cl_archivio *a = ArchiviReali::archivioGioco(g);
        ASSERT_TRUE(a) << g;
        ArchiviReali::impostaRicerca(*a, a->NumeroEstrazioni / 3, 0, 5);
        for (int numero : {1, 13, 20, 40, 45, 55, 90})
            for (bool bonus : {false, true}) {
                const ContatoreRitardo c = TuttoNumero::Gioco(*a, numero, bonus);
                if (numero > a->getNN()) {
                    EXPECT_EQ(c.contate, 0);
                    continue;
                }
                std::vector<int> contate, uscite;
                const int pos = a->getNE() + (bonus ? a->getNB() : 0);
                for (int e = a->iniric; e <= a->finric; ++e) {
                    if (!a->getEstrProc(e))
                        continue;
                    int u = 0;
                    for (int p = 1; p <= pos; ++p)
                        u += a->getEstratto(e, p) == numero;
                    contate.push_back(e);
                    uscite.push_back(u);
                }
                const std::string dove = std::to_string(g) + " " + std::to_string(numero);
                confronta(c, leggi(contate, uscite), dove.c_str());
            }
        ArchiviReali::impostaRicerca(*a);
    }
}

// The delay counter: the record closed by a hit, the earlier one on ties, a second hit in one
// draw closing nothing.
TEST(ContatoreRitardo, RecordChiusoDaUnUscita)
{
    ContatoreRitardo c;
    // Hits at counted draws 3, 6 (gap 2), 9 and 9 again, then 4 more draws.
    for (int e = 1; e <= 13; ++e) {
        c.conta();
        if (e == 3 || e == 6 || e == 9)
            c.uscita(e);
        if (e == 9)
            c.uscita(e);
    }
    EXPECT_EQ(c.record, 2);
    EXPECT_EQ(c.estrazioneRecord, 3); // 2 draws before 3, then 2 between 3 and 6: the earlier keeps it
    EXPECT_EQ(c.ritardo(), 4);         // the open delay is larger and is not the record
    EXPECT_EQ(c.frequenza, 4);
    EXPECT_EQ(c.storico(1), 3);
    EXPECT_EQ(c.estrazioneUltima, 9);
}

} // namespace tuttonumero_test
