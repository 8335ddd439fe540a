// The chart window: graphxy, TracciaBarre, the menus, and the pictures it renders.
#include "support/fotografie.h"
#include "support/qtprinters.h"

#include <common/frmgrafico.h>
#include <platform/chartcontrol.h>
#include <platform/salvaimmagine.h>
#include <platform/serviziui.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace frmgrafico_test {

void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

bool visibile(QMenu *m) { return m->menuAction()->isVisible(); }

// The rows of a delays table: current delay, the record's part above it, frequency.
DatiGrafico ritardi()
{
    DatiGrafico d;
    const int rc[] = {12, 40, 7, 55, 23, 3, 31, 18};
    const int sto[] = {60, 70, 45, 80, 66, 50, 90, 58};
    const int fre[] = {30, 22, 41, 19, 27, 35, 24, 33};
    for (int i = 0; i < 8; ++i)
        d.append({rc[i], std::max(0, sto[i] - rc[i]), fre[i], double(rc[i]) / sto[i], 1, 2});
    return d;
}

TEST(FrmGraficoTest, DefaultMenusAndTracciaBarre)
{
    frmGrafico w;
    EXPECT_TRUE(visibile(w.menulinee));
    EXPECT_FALSE(visibile(w.menudati));
    EXPECT_FALSE(visibile(w.menutipo));
    EXPECT_EQ(w.findChild<ChartControl *>(QStringLiteral("MSChart1")), w.MSChart1);
    QStringList titoli{QString()};
    for (int n : {5, 17, 23, 44, 61, 70, 82, 90})
        titoli << QString::number(n);
    w.TracciaBarre(ritardi(), titoli, QStringLiteral("Estratti su Bari"));
    EXPECT_FALSE(visibile(w.menulinee)) << "TracciaBarre hides the lines menu";
    EXPECT_EQ(w.MSChart1->chartType(), ChartControl::Barre2DTipo);
    EXPECT_EQ(w.MSChart1->seriesCount(), 6);
    EXPECT_EQ(w.MSChart1->TitleText(), QStringLiteral("Estratti su Bari"));

    // The caller's set-up of Part "table of drawn numbers": stacked delays, others hidden.
    const char *nomi[] = {"Ritardo", "Storico", "Frequenze", "Rit/Sto", "ICs", "RitPos"};
    for (int s = 1; s <= 6; ++s) {
        w.MSChart1->setColumnLabel(s, QString::fromLatin1(nomi[s - 1]));
        w.MSChart1->setSeriesHidden(s, s > 2);
    }
    w.MSChart1->setStacking(true);
    w.MSChart1->setShowLegend(true);
    w.MSChart1->setLegendLocation(ChartControl::LegendaSotto);
    w.MSChart1->setCategoryFont(QFont(QStringLiteral("Arial"), 7));
    frmGrafico::mostraMenu(w.menudati, true);
    frmGrafico::mostraMenu(w.menutipo, true);
    w.setCaption(QStringLiteral("Estratti su Bari"));
    w.resize(640, 420);
    w.show();
    settle();
    Fotografie::salva(w.grab(), QStringLiteral("res_barre_pila.png"));

    w.mnudati[1]->trigger(); // "&Frequenze": series 3 alone
    EXPECT_TRUE(w.MSChart1->SeriesHidden(1));
    EXPECT_FALSE(w.MSChart1->SeriesHidden(3));
    EXPECT_FALSE(w.MSChart1->Stacking());
    EXPECT_TRUE(w.mnudati[1]->isChecked());
    EXPECT_FALSE(w.mnudati[0]->isChecked());
    w.mnudati[0]->trigger();
    EXPECT_TRUE(w.MSChart1->Stacking());
    EXPECT_FALSE(w.MSChart1->SeriesHidden(2));

    w.mnutipo[1]->trigger();
    EXPECT_EQ(w.MSChart1->chartType(), ChartControl::Barre3DTipo);
    settle();
    Fotografie::salva(w.grab(), QStringLiteral("res_barre_3d.png"));
    w.mnutipo[0]->trigger();
    EXPECT_EQ(w.MSChart1->chartType(), ChartControl::Barre2DTipo);
}

TEST(FrmGraficoTest, GraphXyWithLinesAndPopupActions)
{
    frmGrafico w;
    DatiGrafico d{{QVariant(), QVariant()}};
    for (int i = 1; i <= 30; ++i)
        d.append({i, 100 + 3 * i + (i % 7) * 9 - (i % 4) * 11});
    w.graphxy(d, QStringLiteral("Rendimento"), QStringLiteral("Rendimento del gioco"),
              QStringLiteral("Estrazioni"), QStringLiteral("Rendita"));
    EXPECT_EQ(w.Caption(), QStringLiteral("Rendimento"));
    EXPECT_EQ(w.MSChart1->chartType(), ChartControl::XYTipo);
    EXPECT_EQ(w.MSChart1->seriesColor(1), 0xFF0000u) << "series 1 blue";
    EXPECT_TRUE(visibile(w.menulinee));
    EXPECT_EQ(w.MSChart1->tabella().serie[0].x.size(), 30) << "the empty row 0 is not plotted";
    for (QAction *a : w.mnulinee)
        a->trigger();
    EXPECT_TRUE(w.MSChart1->linea(ChartControl::LineaRegressione));
    w.resize(640, 420);
    w.show();
    settle();
    Fotografie::salva(w.grab(), QStringLiteral("res_xy_linee.png"));

    // "&Copia negli appunti" and "&Salva immagine..." (the dialog answers name.JPG).
    QApplication::clipboard()->clear();
    w.mnugrafico[1]->trigger();
    EXPECT_FALSE(QApplication::clipboard()->image().isNull());
    QTemporaryDir dir;
    QString asked;
    auto old = SalvaImmagine::impostaDialogo(
        [&](QWidget *, const QString &nome, const QString &, const QString &, const QString &ext) {
            asked = nome + QLatin1Char('.') + ext;
            return dir.filePath(QStringLiteral("grafico.JPG"));
        });
    w.mnugrafico[0]->trigger();
    SalvaImmagine::impostaDialogo(old);
    EXPECT_EQ(asked, QStringLiteral("grafico.jpg"));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("grafico.JPG"))))
        << "an upper-case suffix still saves";

    QImage printed;
    ServiziUi::Gestori g;
    g.stampaImmagine = [&](const QImage &i) { printed = i; };
    auto oldG = ServiziUi::imposta(g);
    w.mnugrafico[2]->trigger();
    ServiziUi::imposta(oldG);
    EXPECT_FALSE(printed.isNull());
}

} // namespace frmgrafico_test
