// Delay series against each item's own walk back from the end of the range, step by step as
// the window reads it, on the real archives; and the worked examples of the series.
#include "engine/stats/tables/provereali.h"

#include <stats/delays2/serieritardi.h>

#include <core/nomi.h>

#include <gtest/gtest.h>

namespace serieritardi_test {

using namespace SerieRitardi;

struct Esempio
{
    std::vector<int> ritardi; // most recent first
    bool attuale;
    const char *testo;
    const char *tipo;
    int lunghezza;
};

// The delays fed to a series until it stops; the examples of the window's description.
TEST(SerieRitardi, EsempiDelleSerie)
{
    const Esempio casi[] = {
        {{10, 7, 3, 5}, true, "(5), 3, 7, [10]", ">", 2},
        {{4, 4, 4, 9}, true, "(9), 4, 4, [4]", "=", 2},
        {{2, 6, 8, 8}, true, "(8), 8, 6, [2]", "<", 2},
        {{6}, true, "[6]", "=", 0},
        {{6, 9}, false, "9, [6]", "=", 0},
        {{6, 9}, true, "9, [6]", "<", 1},
        {{0, 3, 2, 2}, false, "(2), 2, 3, [0]", ">", 1},
        {{5, 1, 2, 3, 3}, false, "(3), 3, 2, 1, [5]", "<", 2},
    };
    for (const Esempio &k : casi) {
        Serie s(k.attuale);
        for (int g : k.ritardi)
            if (!s.ritardo(g))
                break;
        EXPECT_EQ(s.testo(), QString::fromLatin1(k.testo)) << k.testo;
        EXPECT_EQ(s.testoTipo(), QString::fromLatin1(k.tipo)) << k.testo;
        EXPECT_EQ(s.lunghezza(), k.lunghezza) << k.testo;
    }
}

struct Caso
{
    const char *nome;
    bool lotto;
    bool attuale;
    int ini = 0, fin = 0, filtro = 0;
    bool jolly = false;
    int gioco = 1;
};

struct Atteso
{
    QString testo, tipo;
    int lunghezza = 0;
    bool vista = false;
};

// One item's walk from finric down to iniric, as described: the state, the flag, the gap.
Atteso cammina(const cl_archivio &a, const Caso &k, int n, int ruota)
{
    int stato = 2;
    bool flag = k.attuale;
    int g = 0, riferimento = 0, precedente = 0, lunghezza = 0;
    QStringList voci;
    bool vista = false;
    const int pos = a.getNE() + (k.jolly ? a.getNB() : 0);
    for (int e = a.finric; e >= a.iniric; --e) {
        if (!a.getEstrProc(e))
            continue;
        bool uscita = false;
        for (int p = 1; p <= (ruota ? 5 : pos); ++p)
            uscita = uscita || (ruota ? a.getEstratto(e, ruota, p) : a.getEstratto(e, p)) == n;
        if (!uscita) {
            ++g;
            continue;
        }
        const bool primo = !vista;
        vista = true;
        if (stato == 2) {
            if (flag) {
                riferimento = g;
                stato = 3;
            } else {
                flag = true;
            }
        } else if (stato == 3) {
            stato = g == riferimento ? 0 : g > riferimento ? -1 : 1;
        }
        bool stop = false;
        if (stato == 1)
            stop = g >= precedente;
        else if (stato == -1)
            stop = g <= precedente;
        else if (stato == 0)
            stop = g != precedente;
        if (stop) {
            voci.prepend(QStringLiteral("(%1)").arg(g));
            break;
        }
        if (stato == 0 || stato == 1 || stato == -1)
            ++lunghezza;
        voci.prepend(primo ? QStringLiteral("[%1]").arg(g) : QString::number(g));
        precedente = g;
        g = 0;
    }
    return {voci.join(QStringLiteral(", ")),
            stato == 1 ? QStringLiteral(">") : stato == -1 ? QStringLiteral("<") : QStringLiteral("="), lunghezza, vista};
}

class SerieRitardiReali : public ArchiviReali::ProvaReale<Caso>
{
};

TEST_P(SerieRitardiReali, OgniVoceComeLaSuaCamminata)
{
    const Caso &k = GetParam();
    cl_archivio *a = archivioDelCaso();
    if (!a)
        GTEST_SKIP() << "archivio reale del gioco " << k.gioco << " assente";
    ArchiviReali::impostaRicerca(*a, k.ini, k.fin, k.filtro);
    for (int n = 1; n <= a->getNN(); ++n)
        a->setNumero(n, n % 4 != 1);
    if (a->gioco() == 0)
        for (int w = 1; w <= 11; ++w)
            a->setRuotaSel(w, w % 2 == 1);
    Opzioni o;
    o.attuale = k.attuale;
    o.jolly = k.jolly;
    const std::vector<Riga> righe = Calcola(*a, o);
    std::vector<std::tuple<int, int, Atteso>> attese;
    for (int w = (a->gioco() == 0 ? 1 : 0); w <= (a->gioco() == 0 ? 11 : 0); ++w) {
        if (a->gioco() == 0 && !a->getRuotaSel(w))
            continue;
        for (int n = 1; n <= a->getNN(); ++n)
            if (a->getNumero(n)) {
                const Atteso t = cammina(*a, k, n, w);
                if (t.vista)
                    attese.emplace_back(n, w, t);
            }
    }
    std::stable_sort(attese.begin(), attese.end(),
                     [](const auto &x, const auto &y) { return std::get<2>(x).lunghezza > std::get<2>(y).lunghezza; });
    ASSERT_EQ(righe.size(), attese.size());
    for (std::size_t i = 0; i < righe.size(); ++i) {
        const auto &[n, w, t] = attese[i];
        EXPECT_EQ(righe[i].numero, n);
        EXPECT_EQ(righe[i].ruota, w);
        EXPECT_EQ(righe[i].serie.testo(), t.testo) << n << " " << w;
        EXPECT_EQ(righe[i].serie.testoTipo(), t.tipo) << n << " " << w;
        EXPECT_EQ(righe[i].serie.lunghezza(), t.lunghezza) << n << " " << w;
    }
}

INSTANTIATE_TEST_SUITE_P(Archivi, SerieRitardiReali,
                         ::testing::Values(Caso{"LottoAttuale", true, true}, Caso{"Lotto", true, false},
                                           Caso{"LottoFiltrato", true, true, 3000, 6500, 4},
                                           Caso{"SuperEnalotto", false, false},
                                           Caso{"SuperEnalottoJolly", false, true, 0, 0, 0, true},
                                           Caso{"MillionDay", false, true, 0, 0, 3, false, 7},
                                           Caso{"WinForLife", false, false, 0, 0, 0, false, 6},
                                           Caso{"DiecieLotto", false, true, 5000, 0, 0, false, 2}),
                         [](const auto &i) { return std::string(i.param.nome); });

} // namespace serieritardi_test
