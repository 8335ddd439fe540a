// The cut of the range into cycles against plain references written here: the counted draws
// listed and cut into blocks (Continua), the draws grouped by year and month (Mensile), each
// draw tested against its year's start date (Periodica); on the real Lotto, SuperEnalotto
// and WinForLife archives, whole and filtered; plus the worked values of the cut.
#include "engine/stats/tables/provereali.h"

#include <stats/cycles/cicliformazioni.h>

#include <platform/vbnumerics.h>

#include <QDate>

#include <gtest/gtest.h>

namespace cicliformazioni_test {

using namespace CicliFormazioni;

struct Blocco
{
    int inizio, fine, ciclo;
};

// The cycles as (first, last) pairs and the cycle of every draw of the range.
struct Atteso
{
    std::vector<std::pair<int, int>> cicli;
    std::map<int, int> cicloDi;
};

bool contata(const cl_archivio &a, int e)
{
    if (!a.getEstrProc(e))
        return false;
    if (a.gioco() != 0)
        return true;
    for (int w = 1; w <= 11; ++w)
        if (a.getRuotaSel(w) && a.getEstratto(e, w, 1) != 0)
            return true;
    return false;
}

// Continua: one pass from a first draw; cycles of `durata` counted draws every `passo`.
Atteso continua(const cl_archivio &a, int da, int durata, int passo)
{
    std::vector<int> contate;
    for (int e = da; e <= a.finric; ++e)
        if (contata(a, e))
            contate.push_back(e);
    Atteso r;
    for (std::size_t s = 0; s < contate.size(); s += std::size_t(passo)) {
        const std::size_t f = std::min(contate.size(), s + std::size_t(durata)) - 1;
        r.cicli.push_back({contate[s], contate[f]});
        for (std::size_t i = s; i <= f; ++i)
            r.cicloDi[contate[i]] = int(r.cicli.size());
    }
    return r;
}

int ultimaLunghezza(const cl_archivio &a, const Atteso &r)
{
    if (r.cicli.empty())
        return 0;
    int n = 0;
    for (int e = r.cicli.back().first; e <= r.cicli.back().second; ++e)
        n += contata(a, e) && r.cicloDi.at(e) == int(r.cicli.size());
    return n;
}

// Continua with whole cycles: the first draw moves on by the last cycle's size until it is whole.
Atteso continuaCompleti(const cl_archivio &a, int durata, int passo)
{
    int da = a.iniric;
    for (;;) {
        Atteso r = continua(a, da, durata, passo);
        const int u = ultimaLunghezza(a, r);
        if (u == durata || u == 0)
            return r;
        da += u;
    }
}

void confronta(const Cicli &c, const Atteso &r, const cl_archivio &a)
{
    ASSERT_EQ(c.numCicli(), int(r.cicli.size()));
    for (int i = 0; i < c.numCicli(); ++i) {
        EXPECT_EQ(c.voci[std::size_t(i)].inizio, r.cicli[std::size_t(i)].first) << "cycle " << i + 1;
        EXPECT_EQ(c.voci[std::size_t(i)].fine, r.cicli[std::size_t(i)].second) << "cycle " << i + 1;
    }
    for (int e = a.iniric; e <= a.finric; ++e) {
        const auto i = r.cicloDi.find(e);
        ASSERT_EQ(c.ciclo(e), i == r.cicloDi.end() ? 0 : i->second) << "draw " << e;
    }
}

// Mensile: the draws of one month, a cycle per run of them.
Atteso mensile(const cl_archivio &a, int mese)
{
    Atteso r;
    int precedente = -1;
    for (int e = a.iniric; e <= a.finric; ++e) {
        const QDate d = Vb::toDate(a.getData(e));
        if (d.month() != mese)
            continue;
        if (precedente != e - 1)
            r.cicli.push_back({e, e});
        r.cicli.back().second = e;
        r.cicloDi[e] = int(r.cicli.size());
        precedente = e;
    }
    return r;
}

// Periodica: a cycle opens on the first draw on or after the year's start date.
Atteso periodica(const cl_archivio &a, int giorno, int mese, int durata)
{
    Atteso r;
    for (int j = a.iniric; j <= a.finric; ++j) {
        const QDateTime prima = j == 1 ? QDateTime(QDate(1870, 12, 31), QTime(0, 0)) : Vb::toDateTime(a.getData(j - 1));
        const QDate dj = Vb::toDate(a.getData(j));
        const int anno = mese == 12 && giorno > 20 ? (j == 1 ? dj : prima.date()).year() : dj.year();
        const QDate t = QDate(anno, mese, 1).addDays(giorno - 1);
        if (!(prima < QDateTime(t, QTime(0, 0)) && t <= dj))
            continue;
        const int f = std::min(a.finric, j + durata - 1);
        r.cicli.push_back({j, f});
        for (int e = j; e <= f; ++e)
            r.cicloDi[e] = int(r.cicli.size());
    }
    return r;
}

struct Caso
{
    const char *nome;
    int gioco;
    Modo modo;
    int durata, passo = 0;
    bool completi = false;
    int ini = 0, fin = 0, filtro = 0;
    int giorno = 1, mese = 1;
};

class CicliReali : public ArchiviReali::ProvaReale<Caso>
{
};

TEST_P(CicliReali, AgreeWithThePlainReference)
{
    const Caso &k = GetParam();
    cl_archivio *g = ArchiviReali::archivioGioco(k.gioco);
    if (g == nullptr)
        FAIL() << "real archive of game " << k.gioco << " missing (the build unpacks data/estrazioni)";
    altro = g;
    cl_archivio &a = *g;
    ArchiviReali::impostaRicerca(a, k.ini, k.fin, k.filtro);
    if (a.gioco() == 0)
        for (int w = 1; w <= 11; ++w)
            a.setRuotaSel(w, w == 2 || w == 7);
    Opzioni o;
    o.modo = k.modo;
    o.durata = k.durata;
    o.passo = k.passo ? k.passo : k.durata;
    o.completi = k.completi;
    o.giorno = k.giorno;
    o.mese = k.mese;
    o.meseCiclo = k.mese;
    const Cicli c = DividiCicli(a, o);
    ASSERT_EQ(c.esito, Esito::Ok);
    Atteso r;
    switch (k.modo) {
    case Modo::Continua: r = k.completi ? continuaCompleti(a, k.durata, o.passo) : continua(a, a.iniric, k.durata, o.passo); break;
    case Modo::Mensile: r = mensile(a, k.mese); break;
    case Modo::Periodica: r = periodica(a, k.giorno, k.mese, k.durata); break;
    }
    // The WinForLife's archive spans little more than a year of hourly draws.
    ASSERT_GE(r.cicli.size(), k.gioco == 6 ? 1u : 4u) << "the case should give cycles";
    confronta(c, r, a);
    if (k.modo == Modo::Continua) {
        EXPECT_EQ(c.ultimoCompleto, ultimaLunghezza(a, r) == k.durata);
        int contate = 0;
        for (int e = r.cicli.back().first; e <= r.cicli.back().second; ++e)
            contate += contata(a, e);
        EXPECT_EQ(c.voci.back().numEstrazioni, std::min(contate, k.durata));
    }
    if (k.completi) {
        EXPECT_TRUE(c.ultimoCompleto);
    }
    if (k.modo == Modo::Mensile) {
        EXPECT_EQ(c.ultimoCompleto, Vb::toDate(a.getData(a.finric)).month() != k.mese);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Archivi, CicliReali,
    ::testing::Values(Caso{"LottoContinua", 0, Modo::Continua, 10, 10},
                      Caso{"LottoContinuaPasso", 0, Modo::Continua, 10, 13, false, 100, 7000, 6},
                      Caso{"LottoContinuaCompleti", 0, Modo::Continua, 18, 18, true},
                      Caso{"LottoContinuaCompletiFiltrati", 0, Modo::Continua, 17, 23, true, 500, 6900, 4},
                      Caso{"LottoMensile", 0, Modo::Mensile, 10, 0, false, 4000, 0, 0, 1, 3},
                      Caso{"LottoPeriodica", 0, Modo::Periodica, 10, 0, false, 4000, 0, 0, 27, 12},
                      Caso{"LottoPeriodicaFiltrata", 0, Modo::Periodica, 40, 0, false, 3000, 7000, 5, 31, 1},
                      Caso{"SuperEnaContinuaCompleti", 1, Modo::Continua, 12, 15, true, 200, 0, 7},
                      Caso{"SuperEnaMensile", 1, Modo::Mensile, 10, 0, false, 0, 0, 0, 1, 8},
                      Caso{"SuperEnaPeriodica", 1, Modo::Periodica, 8, 0, false, 0, 0, 0, 15, 6},
                      Caso{"WinForLifeContinua", 6, Modo::Continua, 24, 24, true, 0, 0, 11},
                      Caso{"WinForLifePeriodica", 6, Modo::Periodica, 30, 0, false, 0, 0, 0, 15, 3},
                      Caso{"WinForLifeMensile", 6, Modo::Mensile, 10, 0, false, 0, 0, 0, 1, 4}),
    [](const auto &i) { return std::string(i.param.nome); });

class CicliLotto : public ArchiviReali::ProvaLotto
{
};

// Durata 10, passo 10, 95 counted draws, whole cycles: 9 cycles ending with the last draw;
// only the last 5 of them kept when asked.
TEST_F(CicliLotto, NinetyFiveDrawsGiveNineWholeCycles)
{
    ArchiviReali::impostaRicerca(*a, 1001, 1095);
    Opzioni o;
    o.durata = 10;
    o.passo = 10;
    o.completi = true;
    Cicli c = DividiCicli(*a, o);
    ASSERT_EQ(c.numCicli(), 9);
    EXPECT_EQ(c.voci.front().inizio, 1006);
    EXPECT_EQ(c.voci.back().fine, 1095);
    EXPECT_TRUE(c.ultimoCompleto);
    EXPECT_EQ(c.ciclo(1005), 0);
    o.numeroCicli = 5;
    c = DividiCicli(*a, o);
    ASSERT_EQ(c.numCicli(), 5);
    EXPECT_FALSE(c.menoCicliRichiesti);
    EXPECT_EQ(c.voci.front().inizio, 1046);
    EXPECT_EQ(c.ciclo(1045), 0);
    EXPECT_EQ(c.ciclo(1046), 1);
    EXPECT_EQ(c.ciclo(1095), 5);
    o.numeroCicli = 10;
    c = DividiCicli(*a, o);
    EXPECT_TRUE(c.menoCicliRichiesti);
    EXPECT_EQ(c.numCicli(), 9);
    // Without whole cycles the last one holds 5 draws.
    o.completi = false;
    o.numeroCicli = 0;
    c = DividiCicli(*a, o);
    EXPECT_EQ(c.numCicli(), 10);
    EXPECT_EQ(c.posizioneUltimo, 5);
    EXPECT_FALSE(c.ultimoCompleto);
}

// Durata 10, passo 12: draws 11 and 12 of each block belong to no cycle; a last block of 10
// draws is whole, one of 9 is not.
TEST_F(CicliLotto, AStepLongerThanTheCycleLeavesDrawsOut)
{
    Opzioni o;
    o.durata = 10;
    o.passo = 12;
    ArchiviReali::impostaRicerca(*a, 2001, 2034);
    Cicli c = DividiCicli(*a, o);
    ASSERT_EQ(c.numCicli(), 3);
    EXPECT_EQ(c.ciclo(2011), 0);
    EXPECT_EQ(c.ciclo(2012), 0);
    EXPECT_EQ(c.ciclo(2013), 2);
    EXPECT_TRUE(c.ultimoCompleto);
    EXPECT_EQ(c.voci[0].numEstrazioni, 10);
    ArchiviReali::impostaRicerca(*a, 2001, 2033);
    c = DividiCicli(*a, o);
    EXPECT_FALSE(c.ultimoCompleto);
    EXPECT_EQ(c.posizioneUltimo, 9);
}

// Whole cycles asked over fewer counted draws than one cycle: no cycle, and the cut ends.
TEST_F(CicliLotto, WholeCyclesOverAShortRangeGiveNone)
{
    ArchiviReali::impostaRicerca(*a, 3001, 3007);
    Opzioni o;
    o.durata = 10;
    o.completi = true;
    const Cicli c = DividiCicli(*a, o);
    EXPECT_EQ(c.numCicli(), 0);
    EXPECT_TRUE(c.nessunCicloCompleto);
    EXPECT_EQ(c.ciclo(3005), 0);
}

} // namespace cicliformazioni_test
