// The script wizard over the data folder's Lotto archive: the sliders and their bounds, and
// the skeleton written into the script window (or nothing, when cancelled).
#include <support/allamodale.h>
#include <support/tempdatafolder.h>

#include <archives/cl_00_archivioita.h>
#include <controls/vqbuttons_h.h>
#include <core/principale.h>
#include <script/frmquillex.h>
#include <script/pmwiz.h>

#include "support/fotografie.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>

#include <gtest/gtest.h>

namespace pmwiz_test {

void schermata(QWidget &w, const QString &nome)
{
    Fotografie::aRichiesta(w, nome + QStringLiteral(".png"));
}

class FinestraAutocomposizione : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(lotto.LeggiArchivio());
        ASSERT_GT(lotto.NumeroEstrazioni, 20);
        lotto.iniric = 10;
        lotto.finric = lotto.NumeroEstrazioni - 5;
        Principale::ImpostaArchivio(0, &lotto);
    }
    void TearDown() override { Principale::ImpostaArchivio(0, nullptr); }

    TempDataFolder dati;
    cl_00_archivioita lotto;
};

TEST_F(FinestraAutocomposizione, TheSlidersFollowTheChoicesAndNeverCross)
{
    pmwiz d(lotto);
    auto *s1 = d.findChild<QSlider *>("Slider1(0)");
    auto *s2 = d.findChild<QSlider *>("Slider1(1)");
    EXPECT_EQ(s1->value(), 1);
    EXPECT_EQ(s2->value(), lotto.NumeroEstrazioni);
    EXPECT_TRUE(d.findChild<QLabel *>("Label1(0)")->text().startsWith("1 - "));
    s2->setValue(50);
    s1->setValue(80);
    EXPECT_EQ(s2->value(), 80);
    s2->setValue(30);
    EXPECT_EQ(s1->value(), 30);
    d.findChild<QCheckBox *>("Check1")->setChecked(true);
    EXPECT_FALSE(s1->isEnabled());
    EXPECT_EQ(s1->value(), 10);
    d.findChild<QRadioButton *>("Option1(1)")->setChecked(true);
    EXPECT_FALSE(s2->isEnabled());
    EXPECT_EQ(s2->value(), lotto.finric);
    d.findChild<QRadioButton *>("Option1(2)")->setChecked(true);
    d.findChild<QCheckBox *>("Check2")->setChecked(true);
    EXPECT_EQ(s2->value(), lotto.NumeroEstrazioni);
    schermata(d, QStringLiteral("pmwiz"));
    const auto s = d.scelte();
    EXPECT_TRUE(s.inizioIntervallo);
    EXPECT_EQ(s.fine, AutocomposizioneQuillex::Fine::FineArchivio);
    EXPECT_TRUE(s.avanzamento);
}

TEST_F(FinestraAutocomposizione, TheSkeletonReplacesTheScriptOrNothingWhenCancelled)
{
    frmQuillex f;
    f.show();
    auto *e = f.findChild<QPlainTextEdit *>("text1");
    const QString prima = e->toPlainText();
    auto rispondi = [](const char *pulsante, const char *opzione) {
        Modali::allaProssima<pmwiz>([pulsante, opzione](pmwiz *d) {
            if (opzione)
                d->findChild<QRadioButton *>(QLatin1String(opzione))->setChecked(true);
            d->findChild<vqButtons_H *>(QLatin1String(pulsante))->click();
        });
    };
    rispondi("CmdAnnulla", nullptr);
    f.findChild<QToolButton *>("wiz")->click();
    EXPECT_EQ(e->toPlainText(), prima);
    EXPECT_FALSE(f.modificato());
    rispondi("CmdOk", "Option2(1)");
    f.findChild<QToolButton *>("wiz")->click();
    const QString atteso = QStringLiteral(
        "Sub main()\n\nDim numeri(10)\nDim ruote(10)\nDim poste(5)\nDim n\n\n\nFor n = 1 To %1\n\n"
        "If Indicemensile(n)=1 Then \n\n'scrivere qui il codice del metodo da testare\n\nEnd If\n\nNext\n\n\nEnd Sub")
        .arg(lotto.NumeroEstrazioni);
    EXPECT_EQ(e->toPlainText(), atteso);
    EXPECT_TRUE(f.modificato());
    // Cancel at the unsaved-changes prompt that follows: the script stays as it is.
    Modali::Guardia<> risposte([](QWidget *w) {
        if (auto *d = qobject_cast<pmwiz *>(w)) {
            d->findChild<QRadioButton *>("Option2(0)")->setChecked(true);
            d->findChild<vqButtons_H *>("CmdOk")->click();
        } else if (auto *m = qobject_cast<QMessageBox *>(w)) {
            m->button(QMessageBox::Cancel)->click();
        }
    });
    f.findChild<QToolButton *>("wiz")->click();
    EXPECT_EQ(e->toPlainText(), atteso);
}

} // namespace pmwiz_test
