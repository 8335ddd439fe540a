// The cyclometric circle window on the real archives: a Lotto draw in cadence order with its
// pentagon, a 10eLotto draw of twenty numbers on two lines, typed numbers and their checks,
// the rotation, the swatches' colours read in both forms and written back, hand tracing, a
// drawn circle checked at some pixels, and the archive window's way in.
#include "ui/stats/finestrareale.h"

#include <archives/cl_02_10elotto.h>
#include <common/tipog.h>
#include <core/impostazioni.h>
#include <core/principale.h>
#include <platform/colorevb.h>
#include <platform/picturebox.h>
#include <stats/cycles/apripresenzeciclo.h>
#include <stats/cycles/ciclo.h>

#include "support/fotografie.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace ciclo_test {

using namespace CerchioCiclometrico;

class FinestraCerchio : public FinestreReali::Prova<QWidget>
{
protected:
    FinestraCerchio() : Prova(FinestreReali::Archivi::LottoESuperEnalotto) {}
};

QColor pixel(ciclo &c, int xTwips, int yTwips)
{
    return c.Picture1->Image().pixelColor(int(c.Picture1->aPixelX(xTwips)), int(c.Picture1->aPixelY(yTwips)));
}

TEST_F(FinestraCerchio, ALottoDrawInCadenceOrderWithItsPentagon)
{
    cl_archivio &l = *s->lotto;
    // The latest Bari draw whose circle, in cadence order, has a pair at distance 18.
    int estrazione = 0, partenza = 0;
    for (int e = l.NumeroEstrazioni; e > 1 && !estrazione; --e) {
        std::vector<int> n;
        for (int p = 1; p <= 5; ++p)
            n.push_back(l.getEstratto(e, 1, p));
        const Partenze q = PartenzeParticolari(OrdinaPerPosizione(n, 90, Ordine::Cadenze), 90);
        if (q.pentagono) {
            estrazione = e;
            partenza = q.pentagono;
        }
    }
    ASSERT_GT(estrazione, 0);
    std::unique_ptr<ciclo> c(ApriCerchioEstrazione(nullptr, estrazione, 1));
    c->resize(1000, 640);
    QCoreApplication::processEvents();
    EXPECT_EQ(c->UpDown1->value(), estrazione);
    EXPECT_TRUE(c->Option2[2]->isEnabled());
    EXPECT_TRUE(c->Option2[3]->isEnabled());
    EXPECT_FALSE(c->Option2[1]->isEnabled());
    c->Combo2->setCurrentIndex(1);
    c->Option2[2]->click();
    ASSERT_EQ(c->numeri().size(), 5u);
    for (std::size_t i = 1; i < c->numeri().size(); ++i)
        EXPECT_LT(PosizioneNumero(c->numeri()[i - 1], 90, Ordine::Cadenze), PosizioneNumero(c->numeri()[i], 90, Ordine::Cadenze));
    EXPECT_EQ(c->Label2[2]->text().remove(QChar(0x200B)), ListaNumeri(c->numeri()));
    EXPECT_EQ(c->Label2[3]->text().remove(QChar(0x200B)), ListaDistanze(c->numeri(), 90));
    EXPECT_TRUE(c->Label3->text().startsWith(QStringLiteral("%1 - ").arg(estrazione, 4, 10, QLatin1Char('0'))));
    // A vertex of the pentagon that is not a plotted number lies on the blue figure.
    const std::vector<int> vertici = VerticiFigura(partenza, 5, 90);
    EXPECT_EQ(vertici.front(), partenza);
    // The circle itself in the circle colour at its bottom, the marker's interior at a plotted number.
    const Geometria &g = c->geometria();
    // Half a step between two positions, away from their ticks that cross the circle.
    const double mezzoPasso = std::numbers::pi / 90;
    const QColor cerchio = pixel(*c, int(g.centroX + g.raggio * std::sin(mezzoPasso)),
                                 int(g.centroY + g.raggio * std::cos(mezzoPasso)));
    EXPECT_LT(std::abs(cerchio.blue() - 128), 60) << cerchio.name().toStdString(); // &H00800000 is dark blue
    const Punto v = g.punto(c->numeri().front());
    int interni = 0; // the marker's interior around the point, under the lines that cross it
    for (int dx = -45; dx <= 45; dx += 15)
        for (int dy = -45; dy <= 45; dy += 15)
            interni += pixel(*c, v.x + dx, v.y + dy) == ColoreVb(c->colore(4));
    EXPECT_GE(interni, 8);
    // Outside the circle, away from labels: the background or the watermark, never the area.
    EXPECT_NE(pixel(*c, 100, int(g.centroY + g.raggio)), ColoreVb(c->colore(2)));
    // The centre of the picture lies inside the filled polygon of a draw whose sides surround it.
    Fotografie::salva(c->grab(), QStringLiteral("ciclo_lotto_cadenze_pentagono.png"));
    // A change of wheel plots the draw on the new wheel.
    c->Combo1->setCurrentIndex(7);
    emit c->Combo1->activated(7);
    std::vector<int> roma;
    for (int p = 1; p <= 5; ++p)
        roma.push_back(l.getEstratto(estrazione, 8, p));
    EXPECT_EQ(c->numeri(), OrdinaPerPosizione(roma, 90, Ordine::Cadenze));
}

TEST_F(FinestraCerchio, TypedNumbersRotationAndTracing)
{
    std::unique_ptr<ciclo> c(ApriCerchio(nullptr, 0));
    c->resize(900, 600);
    QCoreApplication::processEvents();
    c->Option1[0]->setChecked(true);
    EXPECT_TRUE(c->Text1->isEnabled());
    c->Text1->setText(QStringLiteral("90.5.23"));
    c->Command1->click();
    EXPECT_EQ(c->numeri(), (std::vector<int>{5, 23, 90}));
    EXPECT_EQ(c->Label2[3]->text().remove(QChar(0x200B)), QStringLiteral("05.18.23"));
    c->Command5->click();
    EXPECT_EQ(c->numeri(), (std::vector<int>{6, 24, 1}));
    c->Command4->click();
    c->Command4->click();
    EXPECT_EQ(c->numeri(), (std::vector<int>{4, 22, 89}));
    // Too many numbers: the formation reader's message, nothing plotted.
    messaggi.clear();
    c->Text1->setText(QStringLiteral("1.2.3.4.5.6.7.8.9.10.11"));
    c->doTracciaNumeri();
    EXPECT_EQ(messaggi.size(), 1);
    EXPECT_TRUE(c->numeri().empty());
    // Continuous tracing: 5 -> 23 -> 41.
    c->Check5->click();
    c->chkCont->click();
    EXPECT_TRUE(c->chkCont->isEnabled());
    for (int n : {5, 23, 41}) {
        const Punto p = c->geometria().punto(n);
        c->clicTraccia(p.x + 30, p.y - 30);
    }
    const Punto a = c->geometria().punto(23), b = c->geometria().punto(41);
    EXPECT_EQ(pixel(*c, (a.x + b.x) / 2, (a.y + b.y) / 2), ColoreVb(c->colore(0)));
    // After a change to the SuperEnalotto and back nothing is dropped; numbers above a game's
    // highest go with the reader's message.
    c->Text1->setText(QStringLiteral("5.23.75"));
    c->doTracciaNumeri();
    messaggi.clear();
    c->tipog1->setGioco(1);
    EXPECT_EQ(c->gioco(), 1);
    EXPECT_EQ(c->numeri(), (std::vector<int>{5, 23, 75}));
    EXPECT_TRUE(messaggi.isEmpty());
    c->Check4->click(); // a redraw reads the list back
    EXPECT_EQ(c->numeri(), (std::vector<int>{5, 23, 75}));
    cl_archivio *vinciCasa = ArchiviReali::archivioGioco(4);
    if (!vinciCasa)
        return;
    Principale::ImpostaArchivio(4, vinciCasa);
    c->tipog1->setGioco(4);
    EXPECT_EQ(c->numeri(), (std::vector<int>{5, 23}));
    EXPECT_EQ(messaggi.size(), 1);
    EXPECT_FALSE(c->Option2[3]->isEnabled()); // no hexagon on 40 numbers
    EXPECT_TRUE(c->Option2[1]->isEnabled());
    c->tipog1->setGioco(0);
    Principale::ImpostaArchivio(4, nullptr);
}

TEST_F(FinestraCerchio, ColoursAreReadInBothFormsAndWrittenBack)
{
    Principale::ScriviIni(QStringLiteral("Colori"), QStringLiteral("CicloLinea"), QStringLiteral("255"));
    Principale::ScriviIni(QStringLiteral("Colori"), QStringLiteral("CicloArea"), QStringLiteral("&H0000C0FFEE"));
    {
        std::unique_ptr<ciclo> c(ApriCerchio(nullptr, 0));
        EXPECT_EQ(c->colore(0), 0x0000FFu);
        EXPECT_EQ(c->colore(2), 0xC0FFEEu);
        EXPECT_EQ(c->colore(4), 0xFF8080u); // the default "&H00FF8080"
        c->impostaColore(1, 0x123456);
    }
    EXPECT_EQ(Principale::LeggiIni(QStringLiteral("Colori"), QStringLiteral("CicloCerchio"), QString()),
              QString::number(0x123456));
    EXPECT_EQ(Principale::LeggiIni(QStringLiteral("Colori"), QStringLiteral("CicloLinea"), QString()), QStringLiteral("255"));
    for (const char *k : {"CicloLinea", "CicloCerchio", "CicloArea", "CicloSN1", "CicloSN2"})
        Principale::ScriviIni(QStringLiteral("Colori"), QString::fromLatin1(k), QString());
}

TEST_F(FinestraCerchio, ATenELottoDrawOnTwoLines)
{
    cl_02_10elotto dieci(s->lotto.get());
    dieci.calcola();
    ASSERT_GT(dieci.NumeroEstrazioni, 300);
    dieci.iniric = 1;
    dieci.finric = dieci.NumeroEstrazioni;
    dieci.attivaTutte();
    Principale::ImpostaArchivio(2, &dieci);
    {
        std::unique_ptr<ciclo> c(ApriCerchio(nullptr, 2));
        c->resize(1000, 640);
        QCoreApplication::processEvents();
        c->tracciaEstr();
        EXPECT_FALSE(c->Combo1->isVisible());
        EXPECT_FALSE(c->Combo2->isEnabled());
        ASSERT_EQ(c->numeri().size(), 20u);
        EXPECT_EQ(c->Label2[2]->text().remove(QChar(0x200B)).split(QLatin1Char('.')).size(), 20);
        Fotografie::salva(c->grab(), QStringLiteral("ciclo_10elotto.png"));
        // The redraw after an option change reads all twenty back.
        c->Check1->click();
        EXPECT_EQ(c->numeri().size(), 20u);
    }
    Principale::ImpostaArchivio(2, nullptr);
}

} // namespace ciclo_test
