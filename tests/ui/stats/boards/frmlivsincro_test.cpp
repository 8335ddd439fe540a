// The isochronous numbers and synchronism levels windows driven offscreen on the real
// Lotto archive through their controls, against the core, with pictures for a look.
#include "engine/stats/tables/archivireali.h"

#include <common/frmgrid.h>
#include <controls/vqbuttons_h.h>
#include <core/avvisi.h>
#include <core/principale.h>
#include <platform/flexgrid.h>
#include <stats/boards/apristatistichetabellone.h>
#include <stats/boards/frmisocroni.h>
#include <stats/boards/frmlivsincro.h>
#include <stats/boards/livellisincronismo.h>
#include <stats/boards/numeriisocroni.h>

#include "support/escalpasso.h"
#include "support/fotografie.h"
#include "support/qtprinters.h"
#include "support/testpaths.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>

#include <array>
#include <vector>

#include <gtest/gtest.h>

namespace frmlivsincro_test {

void fotoLivelli(QWidget *w, const QString &nome)
{
    w->resize(1150, 700);
    w->show();
    QApplication::processEvents();
    Fotografie::salva(w->grab(), QStringLiteral("sincro_") + nome + QStringLiteral(".png"));
}

class FinestreSincronismo : public ::testing::Test
{
protected:
    void SetUp() override
    {
        REQUIRE_SHARED_DATA("lotto-storico.txt");
        s = &ArchiviReali::installati();
        ASSERT_TRUE(s->lotto);
        for (int w = 1; w <= 11; ++w)
            s->lotto->setRuotaSel(w, true);
        m_prima = Avvisi::imposta([this](const Avvisi::Messaggio &m) { messaggi << m.testo; });
    }
    void TearDown() override
    {
        Avvisi::imposta(m_prima);
        ArchiviReali::disinstalla();
    }
    ArchiviReali::Caricati *s = nullptr;
    QStringList messaggi;
    Avvisi::Gestore m_prima;
};

TEST_F(FinestreSincronismo, IsochronousWindowRunsBothSearchesAndRefusesBadParameters)
{
    std::unique_ptr<frmIsocroni> f(ApriIsocroni(nullptr));
    f->Combo4->setCurrentIndex(1);
    f->Combo1->setCurrentIndex(1);
    f->CmdElabora->Click();
    EXPECT_TRUE(f->CmdTabella->isEnabled());
    FlexGrid &g = *f->grid;
    ASSERT_EQ(g.Rows(), 21);
    ASSERT_EQ(g.Cols(), 6);
    EXPECT_EQ(g.TextMatrix(0, 5), "Sfaldato dopo il");
    const auto r = NumeriIsocroni::cerca(*s->lotto, {3, 20, 1, 1, true});
    ASSERT_FALSE(r.gruppi.empty());
    EXPECT_EQ(g.TextMatrix(1, 1), r.gruppi[0].numeri);
    EXPECT_EQ(g.TextMatrix(1, 5), s->lotto->StrData(r.gruppi[0].estrazione));
    EXPECT_EQ(f->lbltitolo->text(), "Numeri Isocroni su 3 Ruote");
    EXPECT_TRUE(g.Tag().endsWith("\r\nValori Storici"));
    fotoLivelli(f.get(), "isocroni");
    f->Combo3->setCurrentIndex(2);
    f->CmdElabora->Click();
    EXPECT_FALSE(f->CmdTabella->isEnabled());
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_TRUE(messaggi[0].startsWith("Il numero di numeri minimo"));
}

TEST_F(FinestreSincronismo, LevelsWindowShowsTheCoreTableAndOpensAnAmbataDate)
{
    std::unique_ptr<frmLivSincro> f(ApriLivelliSincronismo(nullptr));
    f->CmdElabora->Click();
    EXPECT_TRUE(f->CmdTabella->isEnabled());
    const auto l = LivelliSincronismo::calcolaLivelli(*s->lotto);
    FlexGrid &g = *f->grid;
    EXPECT_EQ(g.TextMatrix(1, 0), "Ba");
    EXPECT_EQ(g.TextMatrix(51, 0), "Tot.(Ba-Ve)");
    EXPECT_EQ(g.TextMatrix(60, 0), "Nz");
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(g.TextMatrix(45 + k, 2), QString::number(l.ns[10][std::size_t(k)]));
        EXPECT_EQ(g.TextMatrix(50 + k, 2), QString::number(l.ns[0][std::size_t(k)]));
    }
    EXPECT_EQ(g.TextMatrix(1, 7), "-") << "a single number gives no ambo";
    EXPECT_TRUE(f->lbltitolo->text().startsWith(QStringLiteral("Valori calcolati all'estrazione %1   ( ").arg(s->lotto->finric)));
    fotoLivelli(f.get(), "livelli");
    // Venezia level 3: its "Ult M" date opens the Venezia board at that draw.
    std::unique_ptr<frmgrid> b(f->apriData(48, 6));
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->Caption().endsWith("Venezia"));
    EXPECT_EQ(f->apriData(48, 8), nullptr);
    EXPECT_EQ(f->apriData(53, 6), nullptr);
}

// The current isochronous groups worked out draw by draw: per selected wheel, its drawn draws
// walked back from the range's last one, each giving a row of the numbers not seen since (as
// "position:number"); then from the largest row down, every k wheels (ascending) whose row
// holds between lo and hi numbers, as the grid writes them.
struct GruppoAtteso
{
    QString numeri, ruote, ritardo, posizioni;
};

std::vector<GruppoAtteso> isocroniAMano(const cl_archivio &a, const std::vector<int> &sel, int k, int lo, int hi,
                                        int righe)
{
    static const char *sigle[] = {"", "Ba", "Ca", "Fi", "Ge", "Mi", "Na", "Pa", "Ro", "To", "Ve", "Nz"};
    std::array<std::vector<std::vector<std::pair<int, int>>>, 12> tab;
    int massima = -1;
    for (int w : sel) {
        std::array<bool, 91> visto{};
        int visti = 0;
        for (int d = a.finric; d >= 1 && visti < 90; --d) {
            if (!a.getEstrProc(d) || a.getEstratto(d, w, 1) == 0)
                continue;
            std::vector<std::pair<int, int>> riga;
            for (int p = 1; p <= 5; ++p) {
                const int n = a.getEstratto(d, w, p);
                if (!visto[std::size_t(n)]) {
                    visto[std::size_t(n)] = true;
                    ++visti;
                    riga.push_back({p, n});
                }
            }
            tab[std::size_t(w)].push_back(riga);
        }
        massima = std::max(massima, int(tab[std::size_t(w)].size()) - 1);
    }
    std::vector<GruppoAtteso> out;
    const auto valida = [&](int w, int d) {
        const auto &t = tab[std::size_t(w)];
        const int n = d < int(t.size()) ? int(t[std::size_t(d)].size()) : 0;
        return n >= lo && n <= hi;
    };
    for (int d = massima; d >= 0 && int(out.size()) < righe; --d) {
        const int m = int(sel.size());
        std::vector<std::vector<int>> gruppi;
        for (int i = 0; i < m; ++i)
            for (int j = i + 1; j < m; ++j) {
                if (k == 2) {
                    gruppi.push_back({sel[std::size_t(i)], sel[std::size_t(j)]});
                    continue;
                }
                for (int l = j + 1; l < m; ++l)
                    gruppi.push_back({sel[std::size_t(i)], sel[std::size_t(j)], sel[std::size_t(l)]});
            }
        for (const auto &g : gruppi) {
            if (int(out.size()) >= righe)
                break;
            bool ok = true;
            for (int w : g)
                ok = ok && valida(w, d);
            if (!ok)
                continue;
            QStringList numeri, ruote, posizioni;
            for (int w : g) {
                QStringList n, p;
                for (const auto &[pos, num] : tab[std::size_t(w)][std::size_t(d)]) {
                    n << QString::asprintf("%02d", num);
                    p << QString::number(pos);
                }
                numeri << n.join('.');
                posizioni << p.join('.');
                ruote << QString::fromLatin1(sigle[w]);
            }
            out.push_back({numeri.join(" , "), ruote.join(" , "), QString::number(d), posizioni.join(" , ")});
        }
    }
    return out;
}

struct CasoIsocroni
{
    std::vector<int> ruote; // selected wheels
    int k, lo, hi, righe;
    int indietro;           // draws the range's end is moved back
    const char *sigle;      // the wheels as the caption names them
};

TEST_F(FinestreSincronismo, CurrentIsochronousGroupsMatchADrawByDrawWalkOverTheRange)
{
    const CasoIsocroni casi[] = {
        {{1, 2, 3}, 2, 1, 1, 20, 0, "Ba.Ca.Fi"},
        {{8}, 2, 1, 1, 10, 0, "Ro"},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 3, 1, 2, 30, 150, "Tu.Nz"},
        {{4, 11}, 2, 1, 3, 40, 1000, "Ge.Nz"},
        {{5, 10, 11}, 3, 2, 5, 10, 37, "Mi.Ve.Nz"},
    };
    std::unique_ptr<frmIsocroni> f(ApriIsocroni(nullptr));
    cl_archivio &a = *s->lotto;
    const int fine = a.finric;
    for (const CasoIsocroni &c : casi) {
        SCOPED_TRACE(c.sigle);
        for (int w = 1; w <= 11; ++w)
            a.setRuotaSel(w, std::find(c.ruote.begin(), c.ruote.end(), w) != c.ruote.end());
        a.iniric = 1;
        a.finric = fine - c.indietro;
        f->Combo1->setCurrentIndex(c.k - 2);
        f->Combo2->setCurrentIndex(c.righe / 10 - 1);
        f->Combo3->setCurrentIndex(c.lo - 1);
        f->Combo5->setCurrentIndex(c.hi - 1);
        f->Combo4->setCurrentIndex(0);
        messaggi.clear();
        f->CmdElabora->Click();
        FlexGrid &g = *f->grid;
        if (int(c.ruote.size()) < c.k) {
            EXPECT_FALSE(f->CmdTabella->isEnabled());
            ASSERT_EQ(messaggi.size(), 1);
            EXPECT_TRUE(messaggi[0].startsWith("Il numero di ruote selezionate"));
            EXPECT_EQ(f->lbltitolo->text(), "") << "no caption of an earlier run over the emptied grid";
            EXPECT_EQ(f->lblintervallo->text(), "");
            continue;
        }
        ASSERT_TRUE(f->CmdTabella->isEnabled());
        const auto attesi = isocroniAMano(a, c.ruote, c.k, c.lo, c.hi, c.righe);
        ASSERT_FALSE(attesi.empty());
        ASSERT_EQ(g.Rows(), c.righe + 1);
        ASSERT_EQ(g.Cols(), 5);
        const QStringList titoli = {"Pos", "Numeri", "Ruote", "Ritardo", "Posizioni"};
        for (int col = 0; col < 5; ++col)
            EXPECT_EQ(g.TextMatrix(0, col), titoli[col]);
        for (int r = 1; r <= c.righe; ++r) {
            EXPECT_EQ(g.TextMatrix(r, 0), QString::number(r));
            const bool c_e = r <= int(attesi.size());
            const GruppoAtteso x = c_e ? attesi[std::size_t(r - 1)] : GruppoAtteso{};
            EXPECT_EQ(g.TextMatrix(r, 1), x.numeri) << "row " << r;
            EXPECT_EQ(g.TextMatrix(r, 2), x.ruote) << "row " << r;
            EXPECT_EQ(g.TextMatrix(r, 3), x.ritardo) << "row " << r;
            EXPECT_EQ(g.TextMatrix(r, 4), x.posizioni) << "row " << r;
        }
        EXPECT_EQ(f->lbltitolo->text(), QStringLiteral("Numeri Isocroni su %1 Ruote").arg(c.k));
        EXPECT_EQ(f->lblsottotitolo->text(), QStringLiteral("Ruote:  %1   [ %2 ruot%3 ]")
                                                 .arg(QString::fromLatin1(c.sigle))
                                                 .arg(c.ruote.size())
                                                 .arg(c.ruote.size() > 1 ? "e" : "a"));
        EXPECT_EQ(f->lblintervallo->text(), a.stringaEstremi(1, fine - c.indietro, true));
        EXPECT_TRUE(g.Tag().startsWith(f->lbltitolo->text() + "\r\n" + f->lblsottotitolo->text() + "\r\n"
                                       + f->lblintervallo->text()));
        fotoLivelli(f.get(), QStringLiteral("isocroni_%1").arg(QString::fromLatin1(c.sigle)));
    }
    a.finric = fine;
}

TEST_F(FinestreSincronismo, IsochronousHistoryStoppedWithEscSaysSoOverTheEmptiedGrid)
{
    std::unique_ptr<frmIsocroni> f(ApriIsocroni(nullptr));
    f->CmdElabora->Click();
    ASSERT_TRUE(f->CmdTabella->isEnabled());
    ASSERT_FALSE(f->grid->TextMatrix(1, 1).isEmpty());
    f->Combo4->setCurrentIndex(1);
    {
        EscAlPasso esc(3);
        f->CmdElabora->Click();
    }
    EXPECT_FALSE(f->CmdTabella->isEnabled());
    for (int r = 1; r < f->grid->Rows(); ++r)
        EXPECT_EQ(f->grid->TextMatrix(r, 1), "") << "row " << r;
    EXPECT_EQ(f->lbltitolo->text(), "Elaborazione interrotta.");
    EXPECT_EQ(f->lblsottotitolo->text(), "") << "the current run's wheels are not those of a result";
    EXPECT_EQ(f->lblintervallo->text(), "");
    EXPECT_EQ(f->grid->Tag(), "") << "an export carries no title of the earlier run";
    fotoLivelli(f.get(), "isocroni_interrotta");
}

} // namespace frmlivsincro_test
