// Delays of whole user tables: the hit rule with its C(k, sorte) frequency, the Lotto draws
// without any chosen wheel, the record on strictly longer delays, the formation-count
// bounds, Esc, and every figure against a plain count over the real archives.
#include <usertables/ritarditabelle.h>

#include "tabellaprova.h"

#include <usertables/cl_tabelle.h>

#include "engine/stats/tables/archivireali.h"
#include "support/tempdatafolder.h"

#include "support/testpaths.h"

#include <QFile>

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace ritarditabelle_test {

using TabellaProva::tabella;

// Random tables of 1..4 formations of 1..3 groups of 2..6 distinct numbers 1..nn.
QList<TabellaUtente> tabelleCasuali(int quante, int nn, unsigned seme)
{
    std::mt19937 rng(seme);
    QList<TabellaUtente> v;
    for (int t = 0; t < quante; ++t) {
        std::vector<std::vector<std::vector<int>>> forme(1 + rng() % 4);
        for (auto &f : forme) {
            f.resize(1 + rng() % 3);
            for (auto &g : f) {
                std::set<int> s;
                const std::size_t k = 2 + rng() % 5;
                while (s.size() < k)
                    s.insert(1 + int(rng() % unsigned(nn)));
                g.assign(s.begin(), s.end());
            }
        }
        v << tabella(QStringLiteral("T%1").arg(t), forme);
    }
    return v;
}

// The plain rule: the numbers of each draw read one by one, matched by hand.
RitardiTabelle::Riga riferimento(const TabellaUtente &t, const cl_archivio &a, const RitardiTabelle::Opzioni &o)
{
    RitardiTabelle::Riga r;
    double fre = 0;
    auto cnk = [](int n, int k) {
        double c = 1;
        for (int i = 0; i < k; ++i)
            c = c * (n - i) / (i + 1);
        return c;
    };
    for (int e = a.iniric; e <= a.finric; ++e) {
        if (!a.getEstrProc(e))
            continue;
        std::vector<std::set<int>> estratti;
        if (a.gioco() == 0) {
            for (int w = 1; w <= 11; ++w) {
                if (!o.ruote[std::size_t(w)])
                    continue;
                std::set<int> s;
                for (int p = 1; p <= 5; ++p)
                    s.insert(a.getEstratto(e, w, p));
                estratti.push_back(s);
            }
        } else {
            std::set<int> s;
            for (int p = 1; p <= 7; ++p) // SuperEnalotto: six numbers and the Jolly
                s.insert(a.getEstratto(e, p));
            estratti.push_back(s);
        }
        bool hit = false;
        for (const auto &s : estratti) {
            for (const auto &f : t.formazioni) {
                for (const auto &g : f.gruppi) {
                    int k = 0;
                    for (auto n : g.numeri)
                        k += s.count(n) ? 1 : 0;
                    if (k >= o.sorte) {
                        hit = true;
                        fre += cnk(k, o.sorte);
                    }
                }
            }
        }
        if (hit) {
            if (r.ritardo > r.storico) {
                r.storico = r.ritardo;
                r.estrStorico = e;
            }
            r.ritardo = 0;
            r.ultima = e;
        } else {
            ++r.ritardo;
        }
    }
    r.frequenza = std::int64_t(fre + 0.5);
    return r;
}

void confronta(const QList<TabellaUtente> &tabelle, const cl_archivio &a, const RitardiTabelle::Opzioni &o)
{
    std::vector<RitardiTabelle::Riga> righe;
    ASSERT_TRUE(RitardiTabelle::Calcola(tabelle, a, o, righe));
    ASSERT_EQ(righe.size(), std::size_t(tabelle.size()));
    for (const auto &r : righe) {
        const auto atteso = riferimento(tabelle[r.tabella - 1], a, o);
        SCOPED_TRACE(r.tabella);
        EXPECT_EQ(r.ritardo, atteso.ritardo);
        EXPECT_EQ(r.storico, atteso.storico);
        EXPECT_EQ(r.frequenza, atteso.frequenza);
        EXPECT_EQ(r.ultima, atteso.ultima);
        EXPECT_EQ(r.estrStorico, atteso.estrStorico);
    }
}

class RitardiTabelleReali : public ::testing::Test
{
protected:
    void SetUp() override
    {
        s = &ArchiviReali::caricati();
        if (!s->lotto || !s->superena)
            GTEST_SKIP() << "real archives not found in the shared data folder";
    }
    void TearDown() override { ripristina(); }
    // The whole archives active again.
    void ripristina()
    {
        if (s && s->lotto && s->superena)
            for (cl_archivio *a : {static_cast<cl_archivio *>(s->lotto.get()), static_cast<cl_archivio *>(s->superena.get())}) {
                a->attivaTutte();
                a->iniric = 1;
                a->finric = a->NumeroEstrazioni;
            }
    }
    // Every third draw of the middle half left out.
    static void sottoIntervallo(cl_archivio &a)
    {
        a.iniric = a.NumeroEstrazioni / 4;
        a.finric = a.NumeroEstrazioni * 3 / 4;
        for (int e = a.iniric; e <= a.finric; e += 3)
            a.setEstrProc(e, false);
    }
    ArchiviReali::Caricati *s = nullptr;
};

TEST_F(RitardiTabelleReali, LottoAgreesWithThePlainCountWholeAndFiltered)
{
    const auto tabelle = tabelleCasuali(12, 90, 7);
    struct Caso { int sorte; std::vector<int> ruote; };
    for (const Caso &c : {Caso{1, {1}}, Caso{2, {1, 5, 11}}, Caso{3, {2, 3, 4, 6, 7, 8, 9, 10}}}) {
        RitardiTabelle::Opzioni o;
        o.sorte = c.sorte;
        o.maxFormazioni = 1000;
        for (int w : c.ruote)
            o.ruote[std::size_t(w)] = true;
        SCOPED_TRACE(c.sorte);
        confronta(tabelle, *s->lotto, o);
        sottoIntervallo(*s->lotto);
        confronta(tabelle, *s->lotto, o);
        ripristina();
    }
}

TEST_F(RitardiTabelleReali, SuperEnalottoAgreesWithThePlainCountWholeAndFiltered)
{
    const auto tabelle = tabelleCasuali(12, 90, 11);
    for (int sorte : {1, 2, 3}) {
        RitardiTabelle::Opzioni o;
        o.sorte = sorte;
        o.maxFormazioni = 1000;
        SCOPED_TRACE(sorte);
        confronta(tabelle, *s->superena, o);
        sottoIntervallo(*s->superena);
        confronta(tabelle, *s->superena, o);
        ripristina();
    }
}

// The main numbers of each row of a shared data text file, straight from its fields (primo
// the first field of the numbers, k their count), in file order; the latest `ultime` rows
// alone when it is above 0.
std::vector<std::set<int>> numeriDelTesto(const char *nome, int primo, int k, int ultime = 0)
{
    std::vector<std::set<int>> v;
    QFile f(TestPaths::sharedDataFile(QString::fromLatin1(nome)));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return v;
    while (!f.atEnd()) {
        const QList<QByteArray> c = f.readLine().trimmed().split('\t');
        if (c.size() < primo + k)
            continue;
        std::set<int> s;
        for (int i = primo; i < primo + k; ++i)
            s.insert(c[i].toInt());
        v.push_back(s);
    }
    if (ultime > 0 && int(v.size()) > ultime)
        v.erase(v.begin(), v.end() - ultime);
    return v;
}

// The hit rule counted by hand over the rows: a group hits a row holding at least sorte of
// its numbers, adding C(k, sorte) to the frequency.
RitardiTabelle::Riga rigaDelTesto(const TabellaUtente &t, const std::vector<std::set<int>> &righe, int sorte)
{
    RitardiTabelle::Riga r;
    std::int64_t fre = 0;
    auto cnk = [](int n, int k) {
        std::int64_t c = 1;
        for (int i = 0; i < k; ++i)
            c = c * (n - i) / (i + 1);
        return c;
    };
    for (std::size_t e = 1; e <= righe.size(); ++e) {
        bool hit = false;
        for (const auto &f : t.formazioni)
            for (const auto &g : f.gruppi) {
                int k = 0;
                for (auto n : g.numeri)
                    k += int(righe[e - 1].count(n));
                if (k >= sorte) {
                    hit = true;
                    fre += cnk(k, sorte);
                }
            }
        if (!hit) {
            ++r.ritardo;
            continue;
        }
        if (r.ritardo > r.storico) {
            r.storico = r.ritardo;
            r.estrStorico = std::int32_t(e);
        }
        r.ritardo = 0;
        r.ultima = std::int32_t(e);
    }
    r.frequenza = fre;
    return r;
}

TEST(RitardiTabelleAltriGiochi, EveryFigureAgreesWithTheCountOverTheTextFiles)
{
    REQUIRE_ALTRI_GIOCHI();
    ArchiviReali::AltriGiochi &g = ArchiviReali::altriGiochi();
    const struct
    {
        cl_archivio *archivio;
        const char *file;
        int primo, k, numeri, ultime;
    } giochi[] = {
        {ArchiviReali::caricati().euro.get(), "eurojackpot.txt", 1, 5, 50, 0}, // the Euro numbers never count
        {g.svt.get(), "sivincetutto.txt", 1, 6, 90, 0},
        {g.vca.get(), "vincicasa.txt", 1, 5, 40, 0},
        {g.wfl.get(), "winforlife.txt", 2, 10, 20, ArchiviReali::kUltimeWinForLife}, // not the Numerone
        {g.mid.get(), "millionday.txt", 2, 5, 55, 0},
    };
    for (const auto &c : giochi) {
        ASSERT_TRUE(c.archivio) << c.file;
        const auto righe = numeriDelTesto(c.file, c.primo, c.k, c.ultime);
        ASSERT_EQ(int(righe.size()), c.archivio->NumeroEstrazioni) << c.file;
        const auto tabelle = tabelleCasuali(8, c.numeri, unsigned(c.numeri));
        for (int sorte : {1, 2, 3}) {
            RitardiTabelle::Opzioni o;
            o.sorte = sorte;
            o.maxFormazioni = 1000;
            std::vector<RitardiTabelle::Riga> calcolate;
            ASSERT_TRUE(RitardiTabelle::Calcola(tabelle, *c.archivio, o, calcolate));
            ASSERT_EQ(calcolate.size(), std::size_t(tabelle.size()));
            for (const auto &r : calcolate) {
                const auto atteso = rigaDelTesto(tabelle[r.tabella - 1], righe, sorte);
                SCOPED_TRACE(QStringLiteral("%1 sorte %2 tabella %3").arg(QLatin1String(c.file)).arg(sorte).arg(r.tabella).toStdString());
                EXPECT_EQ(r.ritardo, atteso.ritardo);
                EXPECT_EQ(r.storico, atteso.storico);
                EXPECT_EQ(r.frequenza, atteso.frequenza);
                EXPECT_EQ(r.ultima, atteso.ultima);
                EXPECT_EQ(r.estrStorico, atteso.estrStorico);
            }
        }
    }
}

using Ruote = std::array<std::array<int, 5>, 12>;

Ruote estrazione(std::initializer_list<std::pair<int, std::array<int, 5>>> ruote)
{
    Ruote r{};
    for (const auto &[w, n] : ruote)
        r[std::size_t(w)] = n;
    return r;
}

TEST(RitardiTabelle, HitRuleRecordAndUndrawnWheelsOnASmallLotto)
{
    TempDataFolder cartella;
    const std::array<int, 5> altri{61, 72, 83, 44, 55};
    // 1: 10, 20, 30 on wheels 1 and 2; 2: nothing; 3: no chosen wheel drawn (only wheel 5);
    // 4: 10, 20 on wheel 1; 5: 10, 20 on wheel 2; 6: nothing.
    auto a = ArchiviReali::lottoPiccolo(cartella, {estrazione({{1, {10, 20, 30, 1, 2}}, {2, {30, 20, 10, 3, 4}}}),
                                                   estrazione({{1, altri}, {2, altri}}),
                                                   estrazione({{5, {10, 20, 30, 1, 2}}}),
                                                   estrazione({{1, {10, 20, 5, 6, 7}}, {2, altri}}),
                                                   estrazione({{1, altri}, {2, {8, 9, 10, 20, 11}}}),
                                                   estrazione({{1, altri}, {2, altri}})});
    ASSERT_NE(a, nullptr);
    const QList<TabellaUtente> tabelle{tabella(QStringLiteral("A"), {{{10, 20, 30}}}),
                                       tabella(QStringLiteral("Mai"), {{{88, 89}}, {{87, 86}}}),
                                       tabella(QStringLiteral("Grande"), {{{1, 2}}, {{3, 4}}, {{5, 6}}})};
    RitardiTabelle::Opzioni o;
    o.sorte = 2;
    o.minFormazioni = 1;
    o.maxFormazioni = 2;
    o.ruote[1] = o.ruote[2] = true;
    std::vector<RitardiTabelle::Riga> righe;
    ASSERT_TRUE(RitardiTabelle::Calcola(tabelle, *a, o, righe));
    ASSERT_EQ(righe.size(), 2u); // "Grande" has 3 formations, above the maximum
    // Draw 1 adds 3 + 3; draws 2 and 3 (no chosen wheel drawn) are misses, ending at draw 4 a
    // delay of 2; draw 5 follows at once; draw 6 misses.
    EXPECT_EQ(righe[0].tabella, 1);
    EXPECT_EQ(righe[0].frequenza, 8);
    EXPECT_EQ(righe[0].ritardo, 1);
    EXPECT_EQ(righe[0].storico, 2);
    EXPECT_EQ(righe[0].estrStorico, 4);
    EXPECT_EQ(righe[0].ultima, 5);
    EXPECT_EQ(righe[1].tabella, 2);
    EXPECT_EQ(righe[1].formazioni, 2);
    EXPECT_EQ(righe[1].ritardo, 6);
    EXPECT_EQ(righe[1].storico, 0);
    EXPECT_EQ(righe[1].frequenza, 0);
    EXPECT_EQ(righe[1].ultima, 0);
    EXPECT_EQ(righe[1].estrStorico, 0);

    // Hits in consecutive draws never set a record.
    o.sorte = 1;
    ASSERT_TRUE(RitardiTabelle::Calcola({tabella(QStringLiteral("B"), {{{10, 61}}})}, *a, o, righe));
    ASSERT_EQ(righe.size(), 1u);
    EXPECT_EQ(righe[0].storico, 1); // draw 3 misses: no chosen wheel drawn
    EXPECT_EQ(righe[0].estrStorico, 4);
    o.ruote[5] = true;
    ASSERT_TRUE(RitardiTabelle::Calcola({tabella(QStringLiteral("B"), {{{10, 61}}})}, *a, o, righe));
    EXPECT_EQ(righe[0].storico, 0);
    EXPECT_EQ(righe[0].estrStorico, 0);
    EXPECT_EQ(righe[0].ultima, 6);
}

class Fermata final : public Progress
{
public:
    void msgShow(const QString &) override {}
    bool doPercent(double, double, double v) override { return v >= 2; }
    void msgHide() override {}
};

TEST(RitardiTabelle, EscBetweenTablesLeavesNoRows)
{
    TempDataFolder cartella;
    auto a = ArchiviReali::lottoPiccolo(cartella, {estrazione({{1, {1, 2, 3, 4, 5}}})});
    ASSERT_NE(a, nullptr);
    RitardiTabelle::Opzioni o;
    o.ruote[1] = true;
    std::vector<RitardiTabelle::Riga> righe;
    Fermata f;
    EXPECT_FALSE(RitardiTabelle::Calcola(tabelleCasuali(3, 90, 1), *a, o, righe, f));
    EXPECT_TRUE(righe.empty());
}

} // namespace ritarditabelle_test
