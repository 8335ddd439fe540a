// Summative methods: the formula's calls per draw through a host object that records them, the
// library's formulas on the real Lotto, an error ending the evaluation at its draw, a formula
// that never ends stopped by the time limit and by Esc; the analysis against a reference written
// here (each addendo's forecast number looked for in the following draws) on the real Lotto and
// the other games, and the theoretical probabilities.
#include "engine/stats/tables/archivireali.h"

#include <archives/cl_archivio.h>
#include <core/principale.h>
#include <script/interpreter/scriptapi.h>
#include <stats/classes/metodisommativi.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace metodisommativi_test {

using MetodiSommativi::ValutaFormula;

// Stops when asked after a number of looks at the strip.
class EscDopo : public Progress
{
public:
    explicit EscDopo(int volte) : m_volte(volte) {}
    void msgShow(const QString &) override {}
    bool doPercent(double, double, double) override { return ++m_visti >= m_volte; }
    void msgHide() override {}
    int m_volte, m_visti = 0;
};

TEST(MetodiSommativi, EachDrawStartsAFreshEngineAndTheHostObjectSeesTheCallsInOrder)
{
    REQUIRE_SHARED_DATA("lotto-storico.txt");
    cl_archivio &a = *ArchiviReali::caricati().lotto;
    ArchiviReali::impostaRicerca(a, 1000, 1300);
    auto host = std::make_shared<Quillex::HostObject>();
    std::vector<int> chiamate;
    Quillex::HostParam parametro;
    parametro.name = QStringLiteral("parametro");
    host->addMember(QStringLiteral("Registra"), {parametro}, [&](Quillex::HostCall &c) {
        std::int32_t x = 0;
        Quillex::HostCall::toLong(c.arg(0), &x);
        chiamate.push_back(x);
        return Quillex::Value::boolean(x % 3 == 0);
    });
    // "Const n" again on every draw would fail without the engine's reset.
    const MetodiSommativi::Valutazione v = ValutaFormula(a, QStringLiteral("Registra(n)"), 1000, NullProgress::instance(), host);
    EXPECT_FALSE(v.errore) << v.descrizioneErrore.toStdString();
    ASSERT_EQ(chiamate.size(), 301u);
    for (int e = 1000; e <= 1300; ++e) {
        EXPECT_EQ(chiamate[std::size_t(e - 1000)], e);
        EXPECT_EQ(v.scelte[std::size_t(e - 1000)], e % 3 == 0) << e;
    }
    EXPECT_EQ(v.conteggio, 100);
    // "n mod 5 =0" with the function library; a number other than 0 chooses every draw.
    const auto cinque = ValutaFormula(a, QStringLiteral("n mod 5 =0"), 1000);
    for (int e = 1000; e <= 1300; ++e)
        EXPECT_EQ(cinque.scelte[std::size_t(e - 1000)], e % 5 == 0);
    EXPECT_EQ(ValutaFormula(a, QStringLiteral("n - 2000"), 1000).conteggio, 301);
    ArchiviReali::impostaRicerca(a);
}

TEST(MetodiSommativi, TheLibraryFormulasOnTheRealLotto)
{
    REQUIRE_SHARED_DATA("lotto-storico.txt");
    cl_archivio &a = *ArchiviReali::installati().lotto;
    const auto primo = ValutaFormula(a, QStringLiteral("IndiceMensile(n)=1"), 1000);
    ASSERT_FALSE(primo.errore) << primo.descrizioneErrore.toStdString();
    int attese = 0;
    for (int e = 1; e <= a.NumeroEstrazioni; ++e) {
        EXPECT_EQ(primo.scelte[std::size_t(e - 1)], a.getIndiceMens(e) == 1) << e;
        attese += a.getIndiceMens(e) == 1;
    }
    EXPECT_EQ(primo.conteggio, attese);
    // The last of the month: the next draw is the first; on the archive's last draw it is none.
    const auto ultima = ValutaFormula(a, QStringLiteral("IndiceMensile(n+1)=1"), 1000);
    ASSERT_FALSE(ultima.errore);
    EXPECT_FALSE(ultima.scelte.back());
    EXPECT_EQ(ultima.scelte[std::size_t(a.NumeroEstrazioni - 2)], a.getIndiceMens(a.NumeroEstrazioni) == 1);
    const auto gennaio = ValutaFormula(a, QStringLiteral("mese(n) = 1"), 1000);
    EXPECT_GT(gennaio.conteggio, 500);
    ArchiviReali::disinstalla();
}

TEST(MetodiSommativi, AnErrorEndsTheEvaluationAtItsDrawAndEndlessFormulasAreStopped)
{
    REQUIRE_SHARED_DATA("lotto-storico.txt");
    cl_archivio &a = *ArchiviReali::caricati().lotto;
    ArchiviReali::impostaRicerca(a, 1, 100);
    const auto diviso = ValutaFormula(a, QStringLiteral("1/(n-50) < 0"), 1000);
    EXPECT_TRUE(diviso.errore);
    EXPECT_EQ(diviso.estrazioneErrore, 50);
    EXPECT_FALSE(diviso.descrizioneErrore.isEmpty());
    EXPECT_EQ(diviso.conteggio, 49);
    EXPECT_FALSE(diviso.scelte[60]);
    const auto sintassi = ValutaFormula(a, QStringLiteral("n mod = 5"), 1000);
    EXPECT_TRUE(sintassi.errore);
    EXPECT_EQ(sintassi.estrazioneErrore, 1);
    EXPECT_EQ(sintassi.conteggio, 0);
    EXPECT_TRUE(ValutaFormula(a, QStringLiteral("\"abc\""), 1000).errore);
    EXPECT_TRUE(ValutaFormula(a, QStringLiteral("NomeSconosciuto(n)"), 1000).errore);

    // A formula that never ends: the host member runs an endless procedure of the script.
    auto host = std::make_shared<Quillex::HostObject>();
    host->addMember(QStringLiteral("SenzaFine"), {}, [](Quillex::HostCall &c) {
        if (!c.engine().addCode(QStringLiteral("Sub Giro()\r\nDo\r\nLoop\r\nEnd Sub")) || !c.engine().run(QStringLiteral("Giro")))
            c.raise(c.engine().error().number, c.engine().error().description);
        return Quillex::Value::boolean(true);
    });
    const auto tempo = ValutaFormula(a, QStringLiteral("SenzaFine()"), 100, NullProgress::instance(), host);
    EXPECT_TRUE(tempo.errore);
    EXPECT_EQ(tempo.estrazioneErrore, 1);
    EXPECT_EQ(tempo.conteggio, 0);
    EscDopo esc(3);
    const auto fermata = ValutaFormula(a, QStringLiteral("SenzaFine()"), -1, esc, host);
    EXPECT_TRUE(fermata.errore);
    EXPECT_EQ(fermata.estrazioneErrore, 1);
    EXPECT_EQ(fermata.descrizioneErrore, QStringLiteral("Interrotto dall'utente"));
    ArchiviReali::impostaRicerca(a);
}

// The reference analysis: each addendo's forecast number looked for in the following draws.
void verifica(const cl_archivio &a, const std::vector<bool> &scelte, const MetodiSommativi::Opzioni &o)
{
    const MetodiSommativi::Analisi r = MetodiSommativi::Analizza(a, scelte, o);
    const int n = a.getNN();
    std::vector<MetodiSommativi::Addendo> x(std::size_t(n) + 1);
    int cicli = 0;
    for (int e = a.iniric; e <= a.finric; ++e) {
        if (!scelte[std::size_t(e - a.iniric)])
            continue;
        ++cicli;
        const int base = a.gioco() == 0 ? a.getEstratto(e, o.ruota, o.posizione) : a.getEstratto(e, o.posizione);
        if (base == 0)
            continue;
        for (int k = 1; k <= n; ++k) {
            const int previsto = (base + k - 1) % n + 1;
            int trovati = 0;
            for (int s = 1; s <= o.durata && e + s <= a.NumeroEstrazioni; ++s) {
                if (a.gioco() == 0) {
                    for (int w = 1; w <= 11; ++w)
                        for (int p = 1; p <= 5 && a.getRuotaSel(w); ++p)
                            trovati += a.getEstratto(e + s, w, p) == previsto;
                } else {
                    for (int p = 1; p <= a.getNE(); ++p)
                        trovati += a.getEstratto(e + s, p) == previsto;
                }
            }
            auto &d = x[std::size_t(k)];
            d.fre += trovati;
            if (trovati > 0) {
                ++d.pre;
                d.sto = std::max(d.sto, d.rit);
                d.rit = 0;
            } else {
                ++d.rit;
            }
        }
    }
    ASSERT_EQ(r.cicli, cicli);
    for (int k = 1; k <= n; ++k) {
        const auto &d = r.addendi[std::size_t(k)];
        const std::string dove = "gioco " + std::to_string(a.gioco()) + " addendo " + std::to_string(k);
        EXPECT_EQ(d.fre, x[std::size_t(k)].fre) << dove;
        EXPECT_EQ(d.pre, x[std::size_t(k)].pre) << dove;
        EXPECT_EQ(d.rit, x[std::size_t(k)].rit) << dove;
        EXPECT_EQ(d.sto, x[std::size_t(k)].sto) << dove;
    }
}

std::vector<bool> ogni(const cl_archivio &a, int k)
{
    std::vector<bool> v;
    for (int e = a.iniric; e <= a.finric; ++e)
        v.push_back(e % k == 0);
    return v;
}

TEST(MetodiSommativi, TheAnalysisAgainstTheReferenceAndTheTheoreticalProbability)
{
    REQUIRE_SHARED_DATA("lotto-storico.txt");
    REQUIRE_ALTRI_GIOCHI();
    cl_archivio &a = *ArchiviReali::caricati().lotto;
    ArchiviReali::ripristinaSelezioni(a);
    verifica(a, ogni(a, 7), {1, 1, 18});
    // A sub-range (the active flags play no part) on two wheels, the Nazionale as base.
    ArchiviReali::impostaRicerca(a, 6000, 7365, 2);
    for (int w = 1; w <= 11; ++w)
        a.setRuotaSel(w, w == 3 || w == 11);
    verifica(a, ogni(a, 3), {11, 4, 5});
    ArchiviReali::ripristinaSelezioni(a);
    // P of one cycle: 0.05556 for one wheel and one draw, 0.43537 for ten, 0.64258 for eighteen.
    for (const auto &[ruote, durata, p] : {std::tuple{1, 1, 0.05556}, std::tuple{10, 1, 0.43537}, std::tuple{1, 18, 0.64258}}) {
        for (int w = 1; w <= 11; ++w)
            a.setRuotaSel(w, w <= ruote);
        const auto r = MetodiSommativi::Analizza(a, ogni(a, 50), {1, 1, durata});
        EXPECT_NEAR(r.probabilita, p, 5e-6) << ruote << " " << durata;
    }
    ArchiviReali::ripristinaSelezioni(a);
    for (int gioco : {1, 7, 6}) {
        cl_archivio &g = *ArchiviReali::archivioGioco(gioco);
        ArchiviReali::impostaRicerca(g);
        verifica(g, ogni(g, 2), {1, 2, 3});
        ArchiviReali::impostaRicerca(g, g.NumeroEstrazioni / 2, g.NumeroEstrazioni, 5);
        verifica(g, ogni(g, 3), {1, g.getNE(), 18});
        ArchiviReali::impostaRicerca(g);
    }
}

} // namespace metodisommativi_test
