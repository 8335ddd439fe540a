// Bivalent and trivalent pairs and numbers driven through their controls on the real Lotto
// archive: the rows against the computation, the highlights, the refusals, the sorts (a date
// sort moves the rows' yellow cells), the drag text and the double click on a date.
#include "ui/stats/finestrareale.h"

#include <archivewin/archivio2.h>
#include <controls/vqbuttons_h.h>
#include <core/avvisi.h>
#include <core/nomi.h>
#include <core/principale.h>
#include <platform/flexgrid.h>
#include <platform/frecciaordinamento.h>
#include <stats/tables/apritabelle.h>
#include <stats/tables/bivalenti.h>
#include <stats/tables/finestrabivalenti.h>

#include "support/fotografie.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

namespace finestrabivalenti_test {

class FinestraBivalente : public FinestreReali::Prova<QWidget>
{
protected:
    FinestraBivalente() : Prova(FinestreReali::Archivi::Lotto, {}, QSize(1000, 520)) {}
    void prepara() override
    {
        FinestreReali::selezionaRuote(*a);
        a->modoambi = false;
    }
    void ripristina() override { FinestreReali::selezionaRuote(*a); }
};

TEST_F(FinestraBivalente, PairsOnTheSelectedWheels)
{
    std::unique_ptr<frmAmbiBiv> f(ApriAmbiBiv(nullptr));
    EXPECT_EQ(f->objectName(), QStringLiteral("frmAmbiBiv"));
    for (int w = 1; w <= 11; ++w)
        a->setRuotaSel(w, w == 2 || w == 4 || w == 11);
    f->CmdElabora->click();
    EXPECT_TRUE(messaggi.isEmpty());
    EXPECT_TRUE(f->CmdTabella->isEnabled());
    const auto righe = Bivalenti::Ambi(*a, 2);
    FlexGrid &g = *f->grid;
    ASSERT_FALSE(righe.empty());
    ASSERT_EQ(g.Rows(), int(righe.size()) + 1);
    const Bivalenti::Riga &x = righe.front();
    EXPECT_EQ(g.TextMatrix(1, 0), QStringLiteral("%1.%2").arg(x.a, 2, 10, QLatin1Char('0')).arg(x.b, 2, 10, QLatin1Char('0')));
    EXPECT_EQ(g.TextMatrix(1, 2), QString::number(x.ritardo));
    EXPECT_EQ(g.TextMatrix(1, 3), a->StrData(x.ultima));
    for (int w = 1; w <= 11; ++w) {
        EXPECT_EQ(g.TextMatrix(1, w + 3), QString::number(x.ritardi[std::size_t(w)]));
        g.setRow(1);
        g.setCol(w + 3);
        const bool suo = std::find(x.ruote.begin(), x.ruote.end(), w) != x.ruote.end();
        EXPECT_EQ(g.CellBackColor(), suo ? 0x0000FFFFu : 0u) << w;
    }
    EXPECT_EQ(g.Tag(), QStringLiteral("Ambi Bivalenti\r\n") + f->Label1->text());
    EXPECT_EQ(f->testoTrascinamento(1, 0), g.TextMatrix(1, 0) + QLatin1Char('\t') + g.TextMatrix(1, 1));
    EXPECT_TRUE(f->testoTrascinamento(1, 2).isEmpty());
    fotografa(f.get(), "ambibiv");
    // "Ultima" sorted by date (first click: the direction becomes 1, ascending): the yellow
    // cells go with their rows.
    f->ordina(3);
    QDate prima;
    for (int i = 1; i < g.Rows(); ++i) {
        const QDate d = QDate::fromString(g.TextMatrix(i, 3), QStringLiteral("dd.MM.yyyy"));
        ASSERT_TRUE(!prima.isValid() || prima <= d) << i;
        prima = d;
        const QStringList ruote = g.TextMatrix(i, 1).split(QLatin1Char('.'));
        for (int w = 1; w <= 11; ++w) {
            g.setRow(i);
            g.setCol(w + 3);
            EXPECT_EQ(g.CellBackColor() != 0, ruote.contains(Principale::SiglaRuota(w))) << i << " " << w;
        }
    }
    g.setRow(0);
    g.setCol(3);
    EXPECT_EQ(g.CellPicture().toImage(), Principale::ImmagineFreccia(true).toImage()); // ascending
    // Trivalent with two wheels: refused, the table stays.
    for (int w = 1; w <= 11; ++w)
        a->setRuotaSel(w, w == 2 || w == 4);
    f->Combo1->setCurrentIndex(1);
    const int righePrima = g.Rows();
    f->CmdElabora->click();
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_EQ(messaggi[0], QStringLiteral("Per la ricerca di ambi trivalenti occorre selezionare almeno 3 ruote."));
    EXPECT_EQ(g.Rows(), righePrima);
    // A double click on a date opens the archive window at that draw.
    const QDate d = QDate::fromString(g.TextMatrix(1, 3), QStringLiteral("dd.MM.yyyy"));
    f->apriData(1, 3);
    archivio2 *arc = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *x = qobject_cast<archivio2 *>(w))
            arc = x;
    ASSERT_NE(arc, nullptr);
    EXPECT_EQ(arc->EstrazioneCorrente, archivio2::trovaData(*a, d));
    EXPECT_EQ(a->StrData(arc->EstrazioneCorrente), g.TextMatrix(1, 3));
    delete arc;
}

TEST_F(FinestraBivalente, NumbersTrivalentOnAllWheels)
{
    std::unique_ptr<frmEstrattiBiv> f(ApriEstrattiBiv(nullptr));
    EXPECT_EQ(f->Caption(), QStringLiteral("Estratti Bi-Trivalenti"));
    f->Combo1->setCurrentIndex(1);
    f->CmdElabora->click();
    const auto righe = Bivalenti::Estratti(*a, 3);
    FlexGrid &g = *f->grid;
    ASSERT_FALSE(righe.empty());
    ASSERT_EQ(g.Rows(), int(righe.size()) + 1);
    EXPECT_EQ(g.TextMatrix(0, 0), QStringLiteral("Estratto"));
    for (int i = 1; i < g.Rows(); ++i) {
        const Bivalenti::Riga &x = righe[std::size_t(i - 1)];
        ASSERT_EQ(g.TextMatrix(i, 0), QString::number(x.a)); // 5, not 05
        EXPECT_EQ(g.TextMatrix(i, 1).count(QLatin1Char('.')), 2);
        g.setRow(i);
        g.setCol(5);
        EXPECT_EQ(g.CellBackColor(), 0u);
        g.setCol(0);
        EXPECT_EQ(g.CellBackColor(), 0x00E9E9E9u);
        g.setCol(1);
        EXPECT_EQ(g.CellBackColor(), 0u);
    }
    EXPECT_TRUE(g.Tag().startsWith(QStringLiteral("Estratti Trivalenti\r\n")));
    fotografa(f.get(), "estrattibiv");
    // The first header click on a numeric column (direction 1) sorts it descending.
    f->ordina(5);
    for (int i = 2; i < g.Rows(); ++i)
        ASSERT_GE(g.TextMatrix(i - 1, 5).toInt(), g.TextMatrix(i, 5).toInt());
}

} // namespace finestrabivalenti_test
