// The universal analytic table and the spaziometria windows driven offscreen on the real
// archives through their controls: the table's rows against the core, its header, colours,
// Tag and status, the refusal of equal classes, the drag of a convergence with the computed
// wheel; the menu items open the windows; a picture of each.
#include "ui/stats/finestrareale.h"

#include <controls/vqbuttons_h.h>
#include <core/nomi.h>
#include <platform/flexgrid.h>
#include <shell/kvmain.h>
#include <stats/classes/aprianalisispaziali.h>
#include <stats/classes/frmtau.h>
#include <stats/classes/tabelloneuniversale.h>

#include <QAction>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

#include <memory>

namespace analisispaziali_test {

class AnalisiSpaziali : public FinestreReali::Prova<QWidget>
{
protected:
    AnalisiSpaziali() : Prova(FinestreReali::Archivi::LottoESuperEnalotto, QStringLiteral("spaziali_"), QSize(1100, 600)) {}
    void ripristina() override
    {
        ArchiviReali::ripristinaSelezioni(*s->lotto);
        ArchiviReali::ripristinaSelezioni(*s->superena);
    }
};

// The grid rows of a table against the core's rows and convergences.
void confrontaTabellone(const frmTAU &f, const cl_archivio &a, int ruota, int c1, int c2)
{
    using namespace TabelloneUniversale;
    const Risultato r = Calcola(a, ruota);
    ASSERT_EQ(f.grid->Rows(), int(r.righe.size()) + 2);
    auto testo = [](int v) { return v < 0 ? QString() : QString::number(v); };
    for (int i = 0; i < int(r.righe.size()); ++i) {
        const Riga &x = r.righe[std::size_t(i)];
        const int g = i + 2;
        ASSERT_EQ(f.grid->TextMatrix(g, 0), QString::number(i));
        const std::vector<int> conv = Convergenze(x, c1, c2);
        for (int p = 0; p < 5; ++p) {
            ASSERT_EQ(f.grid->TextMatrix(g, 1 + p), testo(x.numeri[std::size_t(p)])) << g;
            ASSERT_EQ(f.grid->TextMatrix(g, 6 + p), testo(x.classi[std::size_t(c1)][std::size_t(p)])) << g;
            ASSERT_EQ(f.grid->TextMatrix(g, 11 + p), testo(x.classi[std::size_t(c2)][std::size_t(p)])) << g;
            ASSERT_EQ(f.grid->TextMatrix(g, 16 + p), std::size_t(p) < conv.size() ? QString::number(conv[std::size_t(p)]) : QString()) << g;
        }
    }
}

TEST_F(AnalisiSpaziali, TheUniversalTableShowsTheCoresRowsAndDragsAConvergence)
{
    std::unique_ptr<frmTAU> f(ApriTAU(nullptr));
    f->resize(1100, 600);
    EXPECT_EQ(f->Caption(), QStringLiteral("Tabellone Analitico Universale"));
    EXPECT_EQ(f->grid->Rows(), 0);
    EXPECT_FALSE(f->CmdTabella->isEnabled());
    EXPECT_EQ(f->Combo1->currentText(), QStringLiteral("Decine Naturali"));
    EXPECT_EQ(f->Combo2->currentText(), QStringLiteral("Decine Cabalistiche"));
    EXPECT_EQ(f->Combo3->count(), 11);
    EXPECT_EQ(f->Combo3->itemText(10), QStringLiteral("Nazionale"));

    // Equal classes: the message, nothing built.
    f->Combo2->setCurrentIndex(0);
    EXPECT_FALSE(f->elabora());
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_EQ(messaggi[0], QStringLiteral("I due parametri indicati devono essere differenti."));
    EXPECT_EQ(f->grid->Rows(), 0);

    // Natural decades and cadences on Napoli.
    f->Combo2->setCurrentIndex(2);
    f->Combo3->setCurrentIndex(5);
    ASSERT_TRUE(f->elabora());
    EXPECT_TRUE(f->CmdTabella->isEnabled());
    ASSERT_EQ(f->grid->Cols(), 21);
    ASSERT_EQ(f->grid->FixedRows(), 2);
    EXPECT_EQ(f->grid->TextMatrix(0, 3), QStringLiteral("Tradizionale"));
    EXPECT_EQ(f->grid->TextMatrix(0, 8), QStringLiteral("Decine Naturali"));
    EXPECT_EQ(f->grid->TextMatrix(0, 13), QStringLiteral("Cadenze"));
    EXPECT_EQ(f->grid->TextMatrix(0, 20), QStringLiteral("Convergenze"));
    EXPECT_EQ(f->grid->TextMatrix(1, 17), QStringLiteral("2"));
    EXPECT_EQ(f->grid->MergeCells(), 2);
    EXPECT_TRUE(f->grid->MergeRow(0));
    EXPECT_FALSE(f->grid->MergeRow(2));
    confrontaTabellone(*f, *a, 6, 0, 2);
    // Row 0 shows the five numbers of the last draw.
    for (int p = 1; p <= 5; ++p)
        EXPECT_EQ(f->grid->TextMatrix(2, p), QString::number(a->getEstratto(a->finric, 6, p)));
    const QString estremi = a->stringaEstremi(0, 0, false);
    EXPECT_EQ(f->grid->Tag(), QStringLiteral("Tabellone Analitico Universale\r\n") + estremi);
    EXPECT_EQ(f->stato(), QStringLiteral("Ruota: Napoli | ") + estremi);
    f->grid->setRow(3);
    f->grid->setCol(0);
    EXPECT_EQ(f->grid->CellBackColor(), 0x00DEDEDEu);
    f->grid->setCol(7);
    EXPECT_EQ(f->grid->CellBackColor(), 0x00DEFFDEu);
    f->grid->setCol(12);
    EXPECT_EQ(f->grid->CellBackColor(), 0x00FFFFDEu);
    f->grid->setCol(18);
    EXPECT_EQ(f->grid->CellBackColor(), 0x00DEDEFFu);

    // A convergence drags with the wheel computed, even after the list changed; the other
    // cells and the header rows drag nothing.
    int riga = 0;
    for (int g = 2; g < f->grid->Rows() && riga == 0; ++g)
        if (!f->grid->TextMatrix(g, 16).isEmpty())
            riga = g;
    ASSERT_GT(riga, 0);
    f->Combo3->setCurrentIndex(0);
    EXPECT_EQ(f->testoTrascinamento(riga, 16), f->grid->TextMatrix(riga, 16) + QStringLiteral("\tNa"));
    EXPECT_TRUE(f->testoTrascinamento(riga, 15).isEmpty());
    EXPECT_TRUE(f->testoTrascinamento(1, 16).isEmpty());
    EXPECT_TRUE(f->testoTrascinamento(riga, 20).isEmpty() == f->grid->TextMatrix(riga, 20).isEmpty());
    // A header click does not sort.
    const QString primaRiga = f->grid->TextMatrix(2, 1);
    f->ordina(1);
    EXPECT_EQ(f->grid->TextMatrix(2, 1), primaRiga);
    fotografa(f.get(), QStringLiteral("tau_napoli"));

    // Figures and cabalistic decades on the Nazionale over a filtered sub-range.
    ArchiviReali::impostaRicerca(*a, 5000, 7000, 4);
    f->Combo1->setCurrentIndex(3);
    f->Combo2->setCurrentIndex(1);
    f->Combo3->setCurrentIndex(10);
    ASSERT_TRUE(f->elabora());
    confrontaTabellone(*f, *a, 11, 3, 1);
    EXPECT_EQ(f->testoTrascinamento(2, 16).section(QLatin1Char('\t'), 1), f->grid->TextMatrix(2, 16).isEmpty() ? QString() : QStringLiteral("Nz"));
    // The Nazionale before its first draw: the header rows alone, the table menu still on.
    ArchiviReali::impostaRicerca(*a, 1, 20);
    ASSERT_TRUE(f->elabora());
    EXPECT_EQ(f->grid->Rows(), 2);
    EXPECT_TRUE(f->CmdTabella->isEnabled());
    EXPECT_TRUE(f->stato().startsWith(QStringLiteral("Ruota: Nazionale | ")));
}

TEST_F(AnalisiSpaziali, TheMenuItemsOpenTheirWindows)
{
    kvmain k;
    for (const auto &[voce, nome] : {std::pair{"mnustat_tab(9)", "frmTAU"}}) {
        QAction *v = k.voce(QString::fromLatin1(voce));
        ASSERT_NE(v, nullptr);
        EXPECT_TRUE(v->isEnabled()) << voce;
        v->trigger();
        int aperte = 0;
        for (QMdiSubWindow *sub : k.area()->subWindowList())
            aperte += sub->widget() && sub->widget()->objectName() == QLatin1String(nome);
        EXPECT_EQ(aperte, 1) << voce;
    }
}

} // namespace analisispaziali_test
