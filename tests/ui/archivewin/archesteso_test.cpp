// The extended view on the real Lotto archive, offscreen: the year at opening, the last 3000
// active draws with their counter column (a screenshot in /tmp), the moves and their ends, the
// messages that leave the grid as it was, the digit buttons, the fading, the font sizes and
// the grid's title lines.
#include <archivewin/archesteso.h>

#include "engine/stats/tables/archivireali.h"
#include "support/allamodale.h"
#include "support/fotografie.h"

#include <core/avvisi.h>
#include <platform/flexgrid.h>
#include <platform/serviziui.h>

#include <common/frmsistop.h>

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace archesteso_test {

class VistaEstesa : public ::testing::Test
{
protected:
    void SetUp() override
    {
        REQUIRE_SHARED_DATA("lotto-storico.txt");
        a = ArchiviReali::installati().lotto.get();
        ASSERT_TRUE(a);
        n = a->NumeroEstrazioni;
        m_prima = Avvisi::imposta([this](const Avvisi::Messaggio &m) { messaggi << m.testo; });
    }
    void TearDown() override
    {
        if (!a)
            return;
        Avvisi::imposta(m_prima);
        for (int w = 1; w <= 11; ++w)
            a->setRuotaSel(w, true);
        ArchiviReali::disinstalla();
    }
    int anno(int e) const { return QDate(1899, 12, 30).addDays(qint64(a->getData(e))).year(); }

    cl_archivio *a = nullptr;
    int n = 0;
    QStringList messaggi;

private:
    Avvisi::Gestore m_prima;
};

TEST_F(VistaEstesa, ShowsTheLastYearThenTheLastThreeThousandDraws)
{
    std::unique_ptr<archesteso> f(ApriVisualizzazioneEstesa());
    ASSERT_NE(f, nullptr);
    f->resize(1400, 800);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Visualizzazione Estesa Lotto Italiano"));
    int primaAnno = n;
    while (primaAnno > 1 && anno(primaAnno - 1) == anno(n))
        --primaAnno;
    EXPECT_EQ(f->esteso->Rows(), n - primaAnno + 2);
    EXPECT_EQ(f->esteso->Cols(), 57);
    EXPECT_EQ(f->lbltitolo->text(), QStringLiteral("Estrazioni dell'anno %1:    ").arg(anno(n))
                                        + a->stringaEstremi(primaAnno, n, true));
    EXPECT_EQ(f->esteso->Tag(), f->windowTitle() + QStringLiteral("\r\n") + f->lbltitolo->text());

    f->Combo1->setCurrentIndex(11);
    ASSERT_EQ(f->esteso->Rows(), 3001);
    EXPECT_EQ(f->esteso->TextMatrix(1, 1), QStringLiteral("2999"));
    EXPECT_EQ(f->esteso->TextMatrix(3000, 1), QStringLiteral("0"));
    EXPECT_EQ(f->esteso->TextMatrix(3000, 2), QString::number(a->getEstratto(n, 1, 1)));
    EXPECT_EQ(f->esteso->TextMatrix(0, 7), QStringLiteral("Cagliari"));
    EXPECT_EQ(f->esteso->ColWidth(2), 240);
    EXPECT_EQ(f->esteso->ColWidth(0), 640);
    EXPECT_TRUE(f->lbltitolo->text().startsWith(QStringLiteral("Estrazioni Da ")));
    // "Avanti" and "Indietro" only recompute in this mode.
    f->comando(QStringLiteral("indietro"));
    EXPECT_EQ(f->finestra().ultima, n);
    EXPECT_EQ(f->esteso->Rows(), 3001);
    // The analytic view fades the numbers drawn again later.
    f->pulsante(QStringLiteral("analitico"))->trigger();
    int sbiaditi = 0;
    for (int c = 2; c < 57; ++c)
        sbiaditi += f->esteso->snapshot().foreColor(1, c) != 0 ? 1 : 0;
    EXPECT_GT(sbiaditi, 40);
    EXPECT_EQ(f->esteso->snapshot().foreColor(3000, 2), 0u);
    // "Griglia": grid lines off and on.
    EXPECT_TRUE(f->esteso->showGrid());
    f->pulsante(QStringLiteral("griglia"))->trigger();
    EXPECT_FALSE(f->esteso->showGrid());
    f->pulsante(QStringLiteral("griglia"))->trigger();
    EXPECT_TRUE(f->esteso->showGrid());
    f->pulsante(QStringLiteral("font3"))->trigger();
    EXPECT_EQ(f->esteso->ColWidth(2), 300);
    EXPECT_EQ(f->esteso->ColWidth(1), 360);
    EXPECT_EQ(f->esteso->font().pointSize(), 9);
    f->pulsante(QStringLiteral("font1"))->trigger();
    // "Funzioni di stampa": the main window's table menu, on this grid (its title lines above).
    ServiziUi::ImpostaControlloMenu(nullptr);
    f->comando(QStringLiteral("tabella"));
    EXPECT_EQ(ServiziUi::ControlloMenu(), f->esteso);
    // F1: the view's help page.
    QStringList pagine;
    ServiziUi::Gestori g = ServiziUi::gestori();
    g.apriAiuto = [&pagine](const QString &p) { pagine << p; };
    const ServiziUi::Gestori prima = ServiziUi::imposta(g);
    QTest::keyClick(f.get(), Qt::Key_F1);
    ServiziUi::imposta(prima);
    EXPECT_EQ(pagine, QStringList{QStringLiteral("guida-in-linea-cerulvane/archivi/visualizzazione-estesa-lotto-italiano-17")});
    f->esteso->scrollToBottom();
    const QImage immagine = f->grab().toImage();
    EXPECT_TRUE(Fotografie::salva(immagine, QStringLiteral("archesteso.png")));
    EXPECT_TRUE(messaggi.isEmpty());
}

TEST_F(VistaEstesa, YearAndIntervalMovesStopAtTheEnds)
{
    std::unique_ptr<archesteso> f(ApriVisualizzazioneEstesa());
    ASSERT_NE(f, nullptr);
    f->comando(QStringLiteral("avanti"));
    EXPECT_EQ(f->finestra().anno, anno(n));
    // The year chooser: the years from 1871, the view's year selected.
    Modali::allaProssima<frmSistOp>([this](frmSistOp *d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Selezione anno"));
        EXPECT_EQ(d->Combo1->itemText(0), QStringLiteral("1871"));
        EXPECT_EQ(d->Combo1->currentText(), QString::number(anno(n)));
        d->Combo1->setCurrentText(QString::number(anno(1)));
        d->conferma();
    });
    f->comando(QStringLiteral("vai"));
    EXPECT_EQ(f->finestra().anno, anno(1));
    f->comando(QStringLiteral("indietro"));
    EXPECT_EQ(f->finestra().anno, anno(1));
    EXPECT_EQ(f->finestra().prima, 1);
    EXPECT_TRUE(f->lbltitolo->text().startsWith(QStringLiteral("Estrazioni dell'anno %1:").arg(anno(1))));
    f->Combo1->setCurrentIndex(10);
    EXPECT_EQ(f->finestra().prima, 1);
    const int ultima = f->finestra().ultima;
    f->comando(QStringLiteral("indietro"));
    EXPECT_EQ(f->finestra().prima, 1);
    EXPECT_EQ(f->finestra().ultima, ultima);
    f->comando(QStringLiteral("avanti"));
    EXPECT_EQ(f->finestra().ultima, ultima + 1);
    EXPECT_EQ(f->esteso->Rows(), std::min(ultima + 1, 90) + 1);
    // A year without draws: a message, and the year, rows and title stay.
    const QString titolo = f->lbltitolo->text();
    EXPECT_FALSE(f->mostraAnno(1900));
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_EQ(f->Combo1->currentIndex(), 10);
    EXPECT_EQ(f->lbltitolo->text(), titolo);
    EXPECT_EQ(f->esteso->Rows(), std::min(ultima + 1, 90) + 1);
}

TEST_F(VistaEstesa, SelectedWheelsDigitButtonsAndContents)
{
    std::unique_ptr<archesteso> f(ApriVisualizzazioneEstesa());
    ASSERT_NE(f, nullptr);
    f->show();
    f->Combo1->setCurrentIndex(1);
    // No wheel selected: the archive's message, the grid as it was.
    for (int w = 1; w <= 11; ++w)
        a->setRuotaSel(w, false);
    f->pulsante(QStringLiteral("ruote"))->trigger();
    EXPECT_EQ(messaggi.size(), 1);
    EXPECT_EQ(f->esteso->Cols(), 57);
    a->setRuotaSel(1, true);
    a->setRuotaSel(8, true);
    f->comando(QStringLiteral("ricalcola"));
    ASSERT_EQ(f->esteso->Cols(), 12);
    EXPECT_EQ(f->esteso->TextMatrix(0, 7), QStringLiteral("Roma"));
    // The one-digit contents show the digit buttons and disable the highlighter.
    EXPECT_FALSE(f->CmdEvid[0]->isVisible());
    f->Combo2->setCurrentIndex(3);
    EXPECT_TRUE(f->CmdEvid[0]->isVisible());
    EXPECT_TRUE(f->CmdEvid[10]->isVisible());
    EXPECT_FALSE(f->pulsante(QStringLiteral("evid"))->isEnabled());
    EXPECT_EQ(f->esteso->TextMatrix(9, 2), QString::number(a->getEstratto(n, 1, 1) % 10));
    // A digit button given a colour paints its digit; "X" clears them all.
    QPalette p = f->CmdEvid[3]->palette();
    p.setColor(f->CmdEvid[3]->backgroundRole(), QColor(0, 200, 0));
    f->CmdEvid[3]->setPalette(p);
    f->comando(QStringLiteral("ricalcola"));
    int colorate = 0;
    for (int r = 1; r <= 9; ++r)
        for (int c = 2; c < 12; ++c)
            if (f->esteso->TextMatrix(r, c) == QLatin1String("3")) {
                EXPECT_EQ(f->esteso->snapshot().backColor(r, c), Vb::RGB(0, 200, 0));
                ++colorate;
            }
    EXPECT_GT(colorate, 0);
    f->CmdEvid[10]->click();
    for (int r = 1; r <= 9; ++r)
        for (int c = 2; c < 12; ++c)
            EXPECT_NE(f->esteso->snapshot().backColor(r, c), Vb::RGB(0, 200, 0));
    f->Combo2->setCurrentIndex(0);
    EXPECT_FALSE(f->CmdEvid[0]->isVisible());
    EXPECT_TRUE(f->pulsante(QStringLiteral("evid"))->isEnabled());
    EXPECT_EQ(messaggi.size(), 1);
}

} // namespace archesteso_test
