// The dynamic analysis window on the real Lotto archive: the slider set from the series at
// every "Elabora", the four charts drawn from the draw on the slider, the play steps and the
// timer's speeds, the message without a wheel.
#include "ui/stats/finestrareale.h"

#include <platform/picturebox.h>
#include <stats/cycles/analisidinamica.h>
#include <stats/cycles/apricicli.h>
#include <stats/cycles/frmdyn.h>

#include <QComboBox>
#include <QLabel>
#include <QSlider>
#include <QTimer>
#include <QToolButton>

namespace frmdyn_test {

class FinestraDinamica : public FinestreReali::Prova<frmdyn>
{
protected:
    FinestraDinamica() : Prova(FinestreReali::Archivi::Lotto, QStringLiteral("dinamica_"), QSize(900, 460)) {}
    void prepara() override
    {
        ArchiviReali::impostaRicerca(*a);
        FinestreReali::selezionaRuote(*a, 10);
    }
    frmdyn *apri() override { return ApriAnalisiDinamica(nullptr); }
    void ripristina() override { ArchiviReali::ripristinaSelezioni(*a); }
};

TEST_F(FinestraDinamica, SliderChartsAndPlay)
{
    EXPECT_FALSE(f->Slider1->isEnabled());
    f->resize(900, 460);
    f->show();
    f->elabora();
    ASSERT_TRUE(f->Slider1->isEnabled());
    EXPECT_EQ(f->Slider1->minimum(), 1);
    EXPECT_EQ(f->Slider1->maximum(), a->NumeroEstrazioni);
    EXPECT_EQ(f->Label1->text(), QStringLiteral("Selezionare l'estrazione o avviare l'animazione."));
    const QImage vuota = f->pic->Image().copy();
    f->Slider1->setValue(a->NumeroEstrazioni - 1);
    EXPECT_TRUE(f->Label1->text().startsWith(QStringLiteral("Tu     ")));
    EXPECT_NE(f->pic->Image(), vuota);
    fotografa(QStringLiteral("ritardi"));
    const char *nomi[] = {"ritardi", "livelli", "frequenze", "rapporti"};
    for (int t = 1; t < 4; ++t) {
        f->Combo2->setCurrentIndex(t);
        const QImage prima = f->pic->Image().copy();
        f->ridisegna();
        EXPECT_NE(f->pic->Image(), prima) << t;
        fotografa(QString::fromLatin1(nomi[t]));
    }
    // The ratio chart before the first counted draw keeps the picture.
    a->setRuotaSel(1, false);
    for (int w = 2; w <= 10; ++w)
        a->setRuotaSel(w, false);
    a->setRuotaSel(11, true);
    const AnalisiDinamica::Serie nz = AnalisiDinamica::Calcola(*a);
    const QImage dopo = f->pic->Image().copy();
    EXPECT_FALSE(DisegnaDinamica(*f->pic, nz, 10, 3));
    EXPECT_EQ(f->pic->Image(), dopo);

    // Play: a step forward, the end stops it.
    f->Combo1->setCurrentIndex(2);
    EXPECT_EQ(f->Timer1->interval(), 67);
    f->cmdAv->click();
    EXPECT_TRUE(f->inRiproduzione());
    f->passo();
    EXPECT_EQ(f->Slider1->value(), a->NumeroEstrazioni);
    f->passo();
    EXPECT_FALSE(f->inRiproduzione());

    // No wheel: the message, the slider off.
    a->setRuotaSel(11, false);
    f->elabora();
    EXPECT_EQ(messaggi.size(), 1);
    EXPECT_FALSE(f->Slider1->isEnabled());
}

} // namespace frmdyn_test
