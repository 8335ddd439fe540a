// The poster window on the real archives: the draw it opens on and the steps through the
// draws, the kinds and games it offers and the change of game, the refusal of four consecutive
// draws below the fourth, the printed sheet checked at known points (the cut lines of the
// quarters, the footer line in its colour, the boxes of the SuperEnalotto and other games'
// posters), and the posters printed to PDF.
#include <reports/ricestr.h>

#include "inchiostro.h"
#include "provastampe.h"
#include "support/allamodale.h"
#include "support/fotografie.h"
#include "support/qtprinters.h"

#include <archives/cl_02_10elotto.h>
#include <common/risorse.h>
#include <common/tipog.h>
#include <controls/vqbuttons_h.h>
#include <core/avvisi.h>
#include <core/impostazioni.h>
#include <core/principale.h>
#include <platform/vbnumerics.h>
#include <print/cl_stampa.h>
#include <print/stampantecorrente.h>
#include <print/stampaqt.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

namespace ricestr_test {

class ModuliEsposizione : public ProvaStampe<ricEstr>
{
protected:
    void vaiA(int e) { f->DTPicker1->setDateTime(Vb::toDateTime(lotto->getData(e))); }
    // The sheets at dpi of four Lotto posters a page on the last draw: "Ultime 4 date", the cut
    // lines, the delays, the footer "RICEVITORIA ROSSI" in red.
    std::vector<QImage> quattroConPiedeRosso(double dpi)
    {
        f->chk4->setChecked(true);
        f->chkdatediff->setChecked(true);
        f->chkbordi->setChecked(true);
        f->Check1->setChecked(true);
        f->Text2->setText(QStringLiteral("RICEVITORIA ROSSI"));
        f->setColorePiede(0x0000FF); // red
        vaiA(lotto->NumeroEstrazioni);
        return f->fogli(dpi);
    }
};

TEST_F(ModuliEsposizione, OpensOnTheLastDrawAndStepsThroughTheDraws)
{
    const int n = lotto->NumeroEstrazioni;
    EXPECT_EQ(f->estrazionerif(), n);
    EXPECT_EQ(f->lbldata->text(), QStringLiteral("Estrazione %1").arg(n));
    EXPECT_FALSE(f->picantep->pixmap().isNull());
    f->CmdEstrSucc->click(); // past the last draw: nothing changes
    EXPECT_EQ(f->estrazionerif(), n);
    f->CmdEstrPrec->click();
    f->CmdEstrPrec->click();
    EXPECT_EQ(f->estrazionerif(), n - 2);
    EXPECT_EQ(f->DTPicker1->date(), Vb::toDate(lotto->getData(n - 2)));
    vaiA(1);
    f->CmdEstrPrec->click();
    EXPECT_EQ(f->estrazionerif(), 1);
    // A date before the archive selects the first draw.
    f->DTPicker1->setDate(QDate(1800, 1, 1));
    EXPECT_EQ(f->estrazionerif(), 1);
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ModuliEsposizione, EveryGameAndTheLottoKindsAreOfferedAndUltime4DateFollows4PerPagina)
{
    f->show();
    EXPECT_TRUE(f->optTipoModulo[0]->isChecked());
    for (int i = 1; i < 4; ++i)
        EXPECT_TRUE(f->optTipoModulo[std::size_t(i)]->isEnabled()) << i;
    for (int g = 0; g < 8; ++g)
        EXPECT_TRUE(f->tipog1->giocoattivo(g)) << g;
    EXPECT_TRUE(f->Check1->isVisible());
    EXPECT_FALSE(f->chkdatediff->isEnabled());
    f->chk4->setChecked(true);
    EXPECT_TRUE(f->chkdatediff->isEnabled());
    f->chkdatediff->setChecked(true);
    f->chk4->setChecked(false);
    EXPECT_FALSE(f->chkdatediff->isEnabled());
    EXPECT_TRUE(f->chkdatediff->isChecked());
}

TEST_F(ModuliEsposizione, UltimeQuattroDateAreRefusedBelowTheFourthDraw)
{
    f->chk4->setChecked(true);
    f->chkdatediff->setChecked(true);
    vaiA(4);
    EXPECT_TRUE(messaggi.isEmpty());
    messaggi.clear();
    vaiA(3);
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_EQ(messaggi.front(), QStringLiteral("Impossibile stampare 4 estrazioni successive con le correnti impostazioni. "
                                               "Modificare la data di riferimento."));
    EXPECT_TRUE(f->fogli(0).empty());
    // Without "Ultime 4 date" draw 3 gives four copies of its poster.
    f->chkdatediff->setChecked(false);
    messaggi.clear();
    EXPECT_EQ(f->fogli(0).size(), 1u);
    EXPECT_TRUE(messaggi.isEmpty());
}

// Whether a pixel of the colour lies within one pixel of (x, y).
bool vicino(const QImage &img, double x, double y, QRgb colore)
{
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            const QPoint p(int(std::lround(x)) + dx, int(std::lround(y)) + dy);
            if (img.rect().contains(p) && (img.pixel(p) & 0xFFFFFF) == (colore & 0xFFFFFF))
                return true;
        }
    return false;
}

TEST_F(ModuliEsposizione, TheSheetHasTheCutLinesOfTheQuartersAndTheFooterLine)
{
    const auto fogli = quattroConPiedeRosso(0);
    ASSERT_EQ(fogli.size(), 1u);
    const QImage &img = fogli.front();
    Fotografie::salva(img, QStringLiteral("ricestr_foglio4.png"));
    // A4 with the default margins: canvas 175 x 265 from (25, 10).
    const double ppm = img.width() / 210.0;
    EXPECT_NEAR(img.height() / ppm, 297, 0.5);
    const QRgb grigio = qRgb(222, 222, 222);
    const double xm = 25 + 87.5, ym = 10 + 132.5;
    for (double t : {0.1, 0.3, 0.7, 0.9}) {
        EXPECT_TRUE(vicino(img, 25 * ppm, (10 + 265 * t) * ppm, grigio)) << t;
        EXPECT_TRUE(vicino(img, xm * ppm, (10 + 265 * t) * ppm, grigio)) << t;
        EXPECT_TRUE(vicino(img, (25 + 175 * t) * ppm, ym * ppm, grigio)) << t;
        EXPECT_TRUE(vicino(img, (25 + 175 * t) * ppm, 10 * ppm, grigio)) << t;
    }
    // The footer text in red in the band of the first footer line of each quarter (its top at
    // H - 15 of the canvas, halved).
    auto rossi = [&](double x0, double y0) {
        int n = 0;
        for (int y = int((y0 + (265 - 15) / 2.0) * ppm); y < int((y0 + (265 - 5) / 2.0) * ppm); ++y)
            for (int x = int(x0 * ppm); x < int((x0 + 87.5) * ppm); ++x) {
                const QColor c = img.pixelColor(x, y);
                n += c.red() > 180 && c.green() < 90 && c.blue() < 90;
            }
        return n;
    };
    EXPECT_GT(rossi(25, 10), 0);
    EXPECT_GT(rossi(xm, ym), 0);
    // Nothing red above the footer band.
    int sopra = 0;
    for (int y = int(12 * ppm); y < int(100 * ppm); ++y)
        for (int x = int(26 * ppm); x < int(110 * ppm); ++x) {
            const QColor c = img.pixelColor(x, y);
            sopra += c.red() > 180 && c.green() < 90 && c.blue() < 90;
        }
    EXPECT_EQ(sopra, 0);
    // One per page: one rectangle around the canvas, no line across its middle.
    f->chk4->setChecked(false);
    const QImage uno = f->fogli(0).front();
    Fotografie::salva(uno, QStringLiteral("ricestr_foglio1.png"));
    EXPECT_TRUE(vicino(uno, 25 * ppm, 150 * ppm, grigio));
    EXPECT_TRUE(vicino(uno, 200 * ppm, 150 * ppm, grigio));
    EXPECT_FALSE(vicino(uno, xm * ppm, 5 * ppm, grigio));
}

TEST_F(ModuliEsposizione, TheWindowLooksRightOnTheRealArchive)
{
    f->Check1->setChecked(true);
    f->chk10elotto->setChecked(true);
    f->chksuper->setChecked(true);
    f->show();
    EXPECT_TRUE(Fotografie::salva(f.get(), QStringLiteral("ricestr.png")));
}

} // namespace ricestr_test

namespace ricestr_test {

// The delay list's columns, read back from the core's ranking, are not checked here; what the
// window adds is the choice of the kind and the second sheet for the print.
TEST_F(ModuliEsposizione, TheDelayListHasTwoSheetsForThePrintAndOneForThePreview)
{
    f->optTipoModulo[2]->click();
    EXPECT_EQ(f->tipomodulo(), 2);
    const auto stampa = f->fogli(0);
    ASSERT_EQ(stampa.size(), 2u);
    EXPECT_NE(stampa[0], stampa[1]);
    EXPECT_EQ(f->fogli(-1).size(), 1u);
    Fotografie::salva(stampa[0], QStringLiteral("ricestr_ritardi1.png"));
    Fotografie::salva(stampa[1], QStringLiteral("ricestr_ritardi2.png"));
    // The grid's grey line at the grid's top (16 mm down the canvas), smoothed at its edges.
    const double ppm = stampa[0].width() / 210.0;
    int grigi = 0;
    for (int dy = -2; dy <= 2; ++dy) {
        const QColor c = stampa[0].pixelColor(int((25 + 50) * ppm), int(std::lround((10 + 16) * ppm)) + dy);
        grigi += c.red() == c.green() && c.green() == c.blue() && c.red() >= 140 && c.red() < 240;
    }
    EXPECT_GT(grigi, 0);
    f->optTipoModulo[0]->click();
    EXPECT_EQ(f->fogli(0).size(), 1u);
}

} // namespace ricestr_test

namespace ricestr_test {

// The TOP poster: its options reach the poster, the titles follow the measure and the layout,
// and the bars of "Solo primo valore" are drawn (none when every first value is 0).
TEST_F(ModuliEsposizione, TheTopPosterTakesItsOptionsAndTitles)
{
    f->show();
    f->optTipoModulo[1]->click();
    EXPECT_TRUE(f->Option1[1]->isVisible());
    EXPECT_FALSE(f->Check1->isVisible());
    EXPECT_FALSE(f->Combo1->isEnabled());
    f->Option2[3]->click();
    EXPECT_TRUE(f->Combo1->isEnabled());
    f->Combo1->setCurrentIndex(2);
    f->Option1[3]->click();
    auto o = f->opzioniTop();
    EXPECT_EQ(o.misura, ListeTop::Misura::Mese);
    EXPECT_EQ(o.mese, 3);
    EXPECT_EQ(o.elenco, ImpaginazioneModuli::ElencoTop::Top10);
    EXPECT_EQ(PosterTop::titolo(o, 2026), QStringLiteral("TOP 10 Frequenze in marzo"));
    o.elenco = ImpaginazioneModuli::ElencoTop::SoloPrimo;
    o.misura = ListeTop::Misura::AnnoCorrente;
    EXPECT_EQ(PosterTop::titolo(o, 2026), QStringLiteral("Numeri Frequenti 2026"));
    o.elenco = ImpaginazioneModuli::ElencoTop::Top5;
    o.misura = ListeTop::Misura::Ritardo;
    EXPECT_EQ(PosterTop::titolo(o, 2026), QStringLiteral("TOP 5 Ritardatari"));
    const auto fogli = f->fogli(0);
    ASSERT_EQ(fogli.size(), 1u);
    Fotografie::salva(fogli.front(), QStringLiteral("ricestr_top10.png"));
    // First value with its bar: the bar's fill RGB(200,233,200) right of 105 mm on the first row.
    f->Option1[2]->click();
    f->Option2[0]->click();
    const QImage barre = f->fogli(0).front();
    Fotografie::salva(barre, QStringLiteral("ricestr_topbarre.png"));
    const double ppm = barre.width() / 210.0;
    EXPECT_EQ(barre.pixelColor(int((25 + 106) * ppm), int((10 + 55) * ppm)), QColor(200, 233, 200));
    // On the archive's first draw every delay is 0: no bar.
    vaiA(1);
    const QImage zero = f->fogli(0).front();
    EXPECT_EQ(zero.pixelColor(int((25 + 106) * ppm), int((10 + 55) * ppm)), QColor(Qt::white));
}

} // namespace ricestr_test

namespace ricestr_test {

// The number/pair sheet: its lists and the controls "Capolista assoluto" disables, the request
// handed to the sheet's figures, and the big red number drawn on the sheet.
TEST_F(ModuliEsposizione, TheNumberSheetTakesItsChoices)
{
    f->show();
    f->optTipoModulo[3]->click();
    EXPECT_FALSE(f->chkNazionale->isVisible());
    EXPECT_EQ(f->Combo4->count(), 90);
    EXPECT_EQ(f->Combo3->count(), 12);
    EXPECT_EQ(f->Combo3->itemText(11), QStringLiteral("Nazionale"));
    f->Combo5->setCurrentIndex(1);
    emit f->Combo5->activated(1);
    ASSERT_EQ(f->Combo4->count(), 4005);
    EXPECT_EQ(f->Combo4->itemText(0), QStringLiteral("1.2"));
    EXPECT_EQ(f->Combo4->itemText(4004), QStringLiteral("89.90"));
    f->chkcapo->setChecked(true);
    EXPECT_FALSE(f->Combo3->isEnabled());
    EXPECT_FALSE(f->optnumero[0]->isEnabled());
    f->chkcapo->setChecked(false);
    f->optnumero[1]->click();
    f->Combo4->setCurrentIndex(f->Combo4->findText(QStringLiteral("12.45")));
    f->Combo3->setCurrentIndex(10);
    auto r = f->richiestaScheda();
    EXPECT_TRUE(r.ambo);
    EXPECT_FALSE(r.massimo);
    EXPECT_EQ(r.a, 12);
    EXPECT_EQ(r.b, 45);
    EXPECT_EQ(r.ruota, 0);
    Fotografie::salva(f->fogli(0).front(), QStringLiteral("ricestr_ambo.png"));
    f->Combo5->setCurrentIndex(0);
    emit f->Combo5->activated(0);
    f->optnumero[0]->click();
    f->Combo3->setCurrentIndex(0);
    const QImage img = f->fogli(0).front();
    Fotografie::salva(img, QStringLiteral("ricestr_numero.png"));
    // Red lettering in the band of the big number (20 mm .. 100 mm of the canvas).
    const double ppm = img.width() / 210.0;
    int rossi = 0;
    for (int y = int(30 * ppm); y < int(110 * ppm); y += 2)
        for (int x = int(25 * ppm); x < int(200 * ppm); x += 2) {
            const QColor c = img.pixelColor(x, y);
            rossi += c.red() > 200 && c.green() < 60 && c.blue() < 60;
        }
    EXPECT_GT(rossi, 100);
}

} // namespace ricestr_test

namespace ricestr_test {

// Typing in the footer redraws the preview once the typing pauses, not at every key.
TEST_F(ModuliEsposizione, TheFooterRedrawsWhenTheTypingPauses)
{
    f->show();
    const qint64 prima = f->picantep->pixmap().cacheKey();
    QTest::keyClicks(f->Text2, QStringLiteral("Ricevitoria"));
    EXPECT_EQ(f->picantep->pixmap().cacheKey(), prima);
    QTRY_VERIFY_WITH_TIMEOUT(f->picantep->pixmap().cacheKey() != prima, 2000);
}

} // namespace ricestr_test

namespace ricestr_test {

// The draw posters of the SuperEnalotto and of the other games: the archives of games 2..7
// installed beside the Lotto and the SuperEnalotto for each test, a prize record written on
// the SuperEnalotto's last draw, both taken away at the end.
class PosterGiochi : public ModuliEsposizione
{
protected:
    void SetUp() override
    {
        REQUIRE_ALTRI_GIOCHI();
        ModuliEsposizione::SetUp();
    }
    void prepara() override
    {
        for (int g = 2; g < 8; ++g)
            Principale::ImpostaArchivio(g, ArchiviReali::archivioGioco(g));
        // The WinForLife with the hours of its draws, read once for the program.
        static const std::unique_ptr<cl_archivio> conOre = ArchiviReali::winForLifeConOreLetto(200);
        wfl = conOre.get();
        ASSERT_TRUE(wfl);
        Principale::ImpostaArchivio(6, wfl);
        se = s->superena.get();
        std::array<std::int32_t, 6> nv{0, 1, 7, 512, 20000, 300000}, nvss{0, 0, 2, 40, 900, 3000};
        std::array<Vb::Currency, 6> vi{0, Vb::toCurrency(1234567.89), Vb::toCurrency(31234.56), Vb::toCurrency(345.12),
                                       Vb::toCurrency(28), Vb::toCurrency(5)};
        std::array<Vb::Currency, 6> viss{0, 0, Vb::toCurrency(25000), Vb::toCurrency(600), Vb::toCurrency(100), Vb::toCurrency(5)};
        ASSERT_TRUE(se->setQuote(se->NumeroEstrazioni, nv, vi, nvss, viss, Vb::toCurrency(10000000), Vb::toCurrency(2500000.5), 0));
    }
    void TearDown() override
    {
        ModuliEsposizione::TearDown();
        if (se)
            se->setQuote(se->NumeroEstrazioni, {}, {}, {}, {}, 0, 0, 0);
        for (int g = 2; g < 8; ++g)
            Principale::ImpostaArchivio(g, nullptr);
    }
    // Pixels of the sheet in the rectangle (mm of the canvas, placed at 25, 10) whose colour
    // passes the test.
    template <typename F>
    static int conta(const QImage &img, double x0, double y0, double x1, double y1, F colore)
    {
        const double ppm = img.width() / 210.0;
        int n = 0;
        for (int y = int((10 + y0) * ppm); y < int((10 + y1) * ppm); ++y)
            for (int x = int((25 + x0) * ppm); x < int((25 + x1) * ppm); ++x)
                n += colore(img.pixelColor(x, y));
        return n;
    }
    // Whether the blue of a box line lies within two pixels of (x, y) mm of the canvas: the
    // canvas is laid on the sheet smoothly, so the one-pixel line may be spread over two.
    static bool bluVicino(const QImage &img, double x, double y)
    {
        const double ppm = img.width() / 210.0;
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy) {
                const QPoint p(int(std::lround((25 + x) * ppm)) + dx, int(std::lround((10 + y) * ppm)) + dy);
                if (!img.rect().contains(p))
                    continue;
                const QColor c = img.pixelColor(p);
                if (c.blue() > 200 && c.blue() - c.red() > 60 && c.blue() - c.green() > 60 && std::abs(c.red() - c.green()) < 30)
                    return true;
            }
        return false;
    }
    cl_archivio *se = nullptr;
    cl_archivio *wfl = nullptr;
};

TEST_F(PosterGiochi, AGameOtherThanTheLottoOffersTheDrawPosterAlone)
{
    f->show();
    f->optTipoModulo[3]->click();
    ASSERT_EQ(f->tipomodulo(), 3);
    f->tipog1->setGioco(1);
    EXPECT_EQ(f->tipogioco(), 1);
    EXPECT_EQ(f->tipomodulo(), 0);
    for (int i = 1; i < 4; ++i)
        EXPECT_FALSE(f->optTipoModulo[std::size_t(i)]->isEnabled()) << i;
    EXPECT_TRUE(f->findChild<QWidget *>(QStringLiteral("fraTipo(0)"))->isVisible());
    EXPECT_FALSE(f->findChild<QWidget *>(QStringLiteral("fraTipo(3)"))->isVisible());
    for (QCheckBox *c : {f->Check1, f->chk10elotto, f->chksuper, f->chkNazionale})
        EXPECT_FALSE(c->isVisible()) << c->objectName().toStdString();
    EXPECT_EQ(f->estrazionerif(), se->NumeroEstrazioni);
    EXPECT_EQ(f->DTPicker1->date(), Vb::toDate(se->getData(se->NumeroEstrazioni)));
    // WinForLife shows the hour and steps draw by draw.
    f->tipog1->setGioco(6);
    EXPECT_EQ(f->DTPicker1->displayFormat(), QStringLiteral("dd/MM/yyyy HH:mm"));
    EXPECT_EQ(f->estrazionerif(), wfl->NumeroEstrazioni);
    EXPECT_EQ(f->DTPicker1->dateTime(), Vb::toDateTime(wfl->getData(wfl->NumeroEstrazioni)));
    f->CmdEstrPrec->click();
    EXPECT_EQ(f->estrazionerif(), wfl->NumeroEstrazioni - 1);
    EXPECT_EQ(f->DTPicker1->time().hour() + 1, Vb::toDateTime(wfl->getData(wfl->NumeroEstrazioni)).time().hour());
    f->tipog1->setGioco(2);
    EXPECT_EQ(f->DTPicker1->displayFormat(), QStringLiteral("dd/MM/yyyy"));
    f->CmdEstrPrec->click();
    EXPECT_EQ(f->estrazionerif(), lotto->NumeroEstrazioni - 1);
    // Back to the Lotto: its kinds again, kind 0 kept.
    f->tipog1->setGioco(0);
    for (int i = 1; i < 4; ++i)
        EXPECT_TRUE(f->optTipoModulo[std::size_t(i)]->isEnabled()) << i;
    EXPECT_EQ(f->tipomodulo(), 0);
    EXPECT_TRUE(f->Check1->isVisible());
    EXPECT_TRUE(f->chkNazionale->isVisible());
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join(QLatin1Char('\n')).toStdString();
}

// The print menu opens the window on the main window's current game, whatever it is.
TEST_F(PosterGiochi, TheWindowOpensOnTheGameItIsGiven)
{
    for (int g : {1, 6, 7}) {
        ricEstr w(g);
        EXPECT_EQ(w.tipogioco(), g);
        EXPECT_EQ(w.tipog1->gioco(), g);
        EXPECT_EQ(w.tipomodulo(), 0);
        EXPECT_FALSE(w.optTipoModulo[1]->isEnabled());
        EXPECT_EQ(w.estrazionerif(), Principale::ArchivioGioco(g)->NumeroEstrazioni) << g;
        EXPECT_FALSE(w.picantep->pixmap().isNull());
    }
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join(QLatin1Char('\n')).toStdString();
}

TEST_F(PosterGiochi, TheSuperEnalottoPosterHasItsBoxesAndItsQuoteRows)
{
    f->tipog1->setGioco(1);
    f->show();
    Fotografie::salva(f.get(), QStringLiteral("ricestr_superenalotto_finestra.png"));
    const QImage img = f->fogli(0).front();
    Fotografie::salva(img, QStringLiteral("ricestr_superenalotto.png"));
    const double W = 175;
    // The numbers' box from 47 to 71 mm, the total's from 236 to 251, both from 2 to W - 2.
    for (double y : {47.0, 71.0, 236.0, 251.0})
        for (double x : {3.0, W / 2, W - 3})
            EXPECT_TRUE(bluVicino(img, x, y)) << x << " " << y;
    for (double y : {44.0, 74.0, 100.0, 233.0, 254.0})
        EXPECT_FALSE(bluVicino(img, 3, y)) << y;
    for (double y : {60.0, 243.0}) {
        EXPECT_TRUE(bluVicino(img, 2, y)) << y;
        EXPECT_TRUE(bluVicino(img, W - 2, y)) << y;
        EXPECT_FALSE(bluVicino(img, 5, y)) << y;
    }
    auto rossoScuro = [](const QColor &c) { return c.red() > 80 && c.green() < 60 && c.blue() < 60; };
    auto bluScuro = [](const QColor &c) { return c.blue() > 80 && c.blue() < 200 && c.red() < 60 && c.green() < 60; };
    // Every row has its category in dark red around the middle; a row without winners shows
    // "Nessun" on the left and no prize on the right.
    const double righe[] = {141, 147, 153, 159, 165, 171, 191, 197, 203, 209, 215, 221};
    for (double y : righe) {
        EXPECT_GT(conta(img, W / 2 - 18, y, W / 2 + 18, y + 6, rossoScuro), 0) << y;
        EXPECT_GT(conta(img, 0, y, W / 2 - 20, y + 6, bluScuro), 0) << y;
    }
    for (double y : {141.0, 191.0, 197.0})
        EXPECT_EQ(conta(img, W / 2 + 20, y, W, y + 6, bluScuro), 0) << y;
    for (double y : {147.0, 153.0, 171.0, 203.0, 221.0})
        EXPECT_GT(conta(img, W / 2 + 20, y, W, y + 6, bluScuro), 0) << y;
    f->chk4->setChecked(true);
    f->chkdatediff->setChecked(true);
    f->chkbordi->setChecked(true);
    Fotografie::salva(f->fogli(0).front(), QStringLiteral("ricestr_superenalotto4.png"));
}

TEST_F(PosterGiochi, TheOtherGamesPostersHaveTheirBoxesUnderTheirLogos)
{
    struct Caso
    {
        int gioco;
        int logo;          // its resource
        double box, alto;  // the numbers' box: top from the heading's top, height
    };
    const Caso casi[] = {{2, 112, 15, 65}, {3, 113, 20, 30}, {4, 124, 20, 30}, {5, 125, 20, 30}, {6, 126, 35, 40}, {7, 127, 20, 30}};
    f->show();
    for (const Caso &k : casi) {
        f->tipog1->setGioco(k.gioco);
        ASSERT_EQ(f->tipogioco(), k.gioco);
        EXPECT_EQ(f->estrazionerif(), Principale::ArchivioGioco(k.gioco)->NumeroEstrazioni);
        const QImage img = f->fogli(0).front();
        Fotografie::salva(img, QStringLiteral("ricestr_gioco%1.png").arg(k.gioco));
        // The logo's height in mm at 96 dpi; the WinForLife's is first made as wide as the canvas.
        const QImage logo = Risorse::immagineGif(k.logo);
        ASSERT_FALSE(logo.isNull());
        double M = logo.height() * 25.4 / 96;
        if (k.gioco == 6)
            M = std::round(logo.height() * 175 / (logo.width() * 25.4 / 96)) * 25.4 / 96;
        const double y0 = M + 10;
        for (double y : {y0 + k.box, y0 + k.box + k.alto})
            for (double x : {3.0, 175.0 - 3})
                EXPECT_TRUE(bluVicino(img, x, y)) << k.gioco << " " << x << " " << y;
        EXPECT_FALSE(bluVicino(img, 3, y0 + k.box - 3)) << k.gioco;
        EXPECT_FALSE(bluVicino(img, 3, y0 + k.box + k.alto + 3)) << k.gioco;
    }
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join(QLatin1Char('\n')).toStdString();
}

// Prints through the window's print path to the PDF printer: every game but the Lotto one per
// page, the SuperEnalotto and the 10eLotto also four per page; each PDF one page. When pdftoppm is there the page is turned
// into a picture and the numbers' blue box is looked for on it.
TEST_F(PosterGiochi, PrintsThePostersToPdf)
{
    StampaQt::installa();
    QPrinter &p = modApiCommonDialog::StampanteCorrente();
    const QString primaFile = p.outputFileName();
    const auto primaFormato = p.outputFormat();
    const QString sezione = QStringLiteral("Stampa");
    const QString primaUscita = Principale::LeggiIni(sezione, QStringLiteral("StampaOutput"), QStringLiteral("0"));
    const QString primaAnteprima = Principale::LeggiIni(sezione, QStringLiteral("MostraAnteprima"), QStringLiteral("0"));
    Principale::ScriviIni(sezione, QStringLiteral("StampaOutput"), QStringLiteral("1"));
    Principale::ScriviIni(sezione, QStringLiteral("MostraAnteprima"), QStringLiteral("0"));
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setPageSize(QPageSize(QPageSize::A4));
    p.setPageOrientation(QPageLayout::Portrait);
    QTemporaryDir cartella;
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    for (int gioco = 1; gioco < 8; ++gioco)
        for (bool quattro : {false, true}) {
            if (quattro && gioco > 2)
                continue;
            f->tipog1->setGioco(gioco);
            f->chk4->setChecked(quattro);
            const QString nome = QStringLiteral("ricestr_gioco%1_%2").arg(gioco).arg(quattro ? 4 : 1);
            const QString pdf = cartella.filePath(nome + QStringLiteral(".pdf"));
            p.setOutputFileName(pdf);
            ASSERT_TRUE(f->StampaModuli(false));
            QFile file(pdf);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << nome.toStdString();
            const QByteArray dati = file.readAll();
            EXPECT_TRUE(dati.startsWith("%PDF")) << nome.toStdString();
            static const QRegularExpression pagina(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
            EXPECT_EQ(QString::fromLatin1(dati).count(pagina), 1) << nome.toStdString();
            QFile::copy(pdf, QDir(Fotografie::cartella()).filePath(nome + QStringLiteral(".pdf")));
            if (pdftoppm.isEmpty())
                continue;
            QProcess pr;
            pr.start(pdftoppm, {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf,
                                cartella.filePath(nome)});
            ASSERT_TRUE(pr.waitForFinished(60000));
            const QImage img(cartella.filePath(nome + QStringLiteral(".png")));
            ASSERT_FALSE(img.isNull()) << nome.toStdString();
            Fotografie::salva(img, nome + QStringLiteral(".png"));
            EXPECT_NEAR(double(img.height()) / img.width(), 297.0 / 210, 0.01);
            int blu = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x) {
                    const QColor c = img.pixelColor(x, y);
                    blu += c.blue() > 150 && c.blue() - c.red() > 60 && c.blue() - c.green() > 60;
                }
            EXPECT_GT(blu, quattro ? 200 : 100) << nome.toStdString();
        }
    p.setOutputFileName(primaFile);
    p.setOutputFormat(primaFormato);
    Principale::ScriviIni(sezione, QStringLiteral("StampaOutput"), primaUscita);
    Principale::ScriviIni(sezione, QStringLiteral("MostraAnteprima"), primaAnteprima);
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join(QLatin1Char('\n')).toStdString();
}

} // namespace ricestr_test

namespace ricestr_test {

// The Lotto poster's SuperEnalotto column: the Jolly and SuperStar line in coral under the
// SuperEnalotto logo (from H - 55 - 5 = 205 mm, the logo 97 pixels high, the line 10 mm below it).
TEST_F(ModuliEsposizione, TheLottoPostersSuperEnalottoLineIsCoral)
{
    f->chksuper->setChecked(true);
    const QImage img = f->fogli(0).front();
    const double ppm = img.width() / 210.0;
    const double cima = 205 + 97 * 25.4 / 96 + 10;
    auto corallo = [](const QColor &c) { return c.red() > 200 && c.green() > 90 && c.green() < 170 && c.blue() < 130; };
    int n = 0, sopra = 0;
    for (int y = int((10 + cima - 3) * ppm); y < int((10 + cima + 13) * ppm); ++y)
        for (int x = int(25 * ppm); x < int(200 * ppm); ++x)
            n += corallo(img.pixelColor(x, y));
    for (int y = int((10 + 60) * ppm); y < int((10 + 200) * ppm); ++y)
        for (int x = int(25 * ppm); x < int(200 * ppm); x += 2)
            sopra += corallo(img.pixelColor(x, y));
    EXPECT_GT(n, 50);
    EXPECT_EQ(sopra, 0);
}

} // namespace ricestr_test

namespace ricestr_test {

// The box, in millimetres of the sheet, of the pixels that are not white in a band of the
// sheet (y0..y1 mm); an empty box when the band is white.
QRectF inchiostro(const QImage &img, double y0, double y1)
{
    const double larghezza = img.width() / (img.dotsPerMeterX() / 1000.0);
    return inchiostroIn(img, QRectF(0, y0, larghezza + 1, y1 - y0));
}

// The printed sheet is drawn at the printer's resolution with the screen's millimetres: its
// pixels in proportion, the cut lines and the footer at the scaled points, the logo, the
// heading and the footer covering the same millimetres as on the screen's sheet.
TEST_F(ModuliEsposizione, ThePrintedSheetIsDrawnAtThePrintersResolutionInTheSameMillimetres)
{
    const auto fogli = quattroConPiedeRosso(300);
    ASSERT_EQ(fogli.size(), 1u);
    const QImage &img = fogli.front();
    Fotografie::salva(img, QStringLiteral("ricestr_foglio4_300dpi.png"));
    const double ppm = 300 / 25.4;
    EXPECT_EQ(img.width(), std::lround(210 * ppm));
    EXPECT_EQ(img.height(), std::lround(297 * ppm));
    EXPECT_NEAR(img.dotsPerMeterX() / 1000.0, ppm, 0.01) << "the print engine lays the sheet by its resolution";
    const QRgb grigio = qRgb(222, 222, 222);
    const double xm = 25 + 87.5, ym = 10 + 132.5;
    for (double t : {0.1, 0.3, 0.7, 0.9}) {
        EXPECT_TRUE(vicino(img, 25 * ppm, (10 + 265 * t) * ppm, grigio)) << t;
        EXPECT_TRUE(vicino(img, xm * ppm, (10 + 265 * t) * ppm, grigio)) << t;
        EXPECT_TRUE(vicino(img, 200 * ppm, (10 + 265 * t) * ppm, grigio)) << t;
        EXPECT_TRUE(vicino(img, (25 + 175 * t) * ppm, ym * ppm, grigio)) << t;
        EXPECT_TRUE(vicino(img, (25 + 175 * t) * ppm, 10 * ppm, grigio)) << t;
        EXPECT_TRUE(vicino(img, (25 + 175 * t) * ppm, 275 * ppm, grigio)) << t;
    }
    // The red footer text lies in the band of the first footer line of each quarter, between
    // H - 15 and H - 5 of the canvas, halved.
    for (const QPointF q : {QPointF(25, 10), QPointF(xm, 10), QPointF(25, ym), QPointF(xm, ym)}) {
        int rossi = 0, fuori = 0;
        for (int y = int((q.y() + 100 / 2.0) * ppm); y < int((q.y() + 265 / 2.0) * ppm); y += 2)
            for (int x = int(q.x() * ppm); x < int((q.x() + 87.5) * ppm); x += 2) {
                const QColor c = img.pixelColor(x, y);
                if (c.red() > 180 && c.green() < 90 && c.blue() < 90)
                    (y >= (q.y() + 250 / 2.0) * ppm && y < (q.y() + 260 / 2.0) * ppm ? rossi : fuori)++;
            }
        EXPECT_GT(rossi, 50) << q.x() << ", " << q.y();
        EXPECT_EQ(fuori, 0) << q.x() << ", " << q.y();
    }

    // One per page, on the screen and for the printer: the logo band, the heading and the two
    // footer lines cover the same millimetres (within the width of a screen pixel or two).
    f->chk4->setChecked(false);
    f->chkbordi->setChecked(false);
    const QImage schermo = f->fogli(0).front();
    const QImage stampa = f->fogli(300).front();
    Fotografie::salva(stampa, QStringLiteral("ricestr_foglio1_300dpi.png"));
    struct Fascia
    {
        const char *nome;
        double y0, y1;
    } const fasce[] = {{"logo", 10, 34}, {"heading", 35, 62}, {"footer text", 10 + 250, 10 + 259.5}, {"credit line", 10 + 260, 10 + 265}};
    for (const Fascia &b : fasce) {
        const QRectF a = inchiostro(schermo, b.y0, b.y1), c = inchiostro(stampa, b.y0, b.y1);
        ASSERT_FALSE(a.isEmpty()) << b.nome;
        EXPECT_NEAR(a.left(), c.left(), 0.8) << b.nome;
        EXPECT_NEAR(a.right(), c.right(), 0.8) << b.nome;
        EXPECT_NEAR(a.top(), c.top(), 0.8) << b.nome;
        EXPECT_NEAR(a.bottom(), c.bottom(), 0.8) << b.nome;
    }
    // The logo keeps the size of its 96-dpi picture: 91.1 mm wide, centred on the canvas.
    const QRectF logo = inchiostro(stampa, 10, 33);
    EXPECT_NEAR(logo.center().x(), 25 + 87.5, 1.0);
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join(QLatin1Char('\n')).toStdString();
}

} // namespace ricestr_test

namespace ricestr_test {

// The printer button opens the printer set-up on every printer the program prints to, the PDF
// printer too, with or without an installed printer, and keeps the choice in the settings.
TEST_F(ModuliEsposizione, ThePrinterButtonOffersEveryPrinterThePdfOneToo)
{
    f->show();
    QStringList offerte;
    bool aperto = false;
    Modali::allaProssima<QPrintDialog>([&](QPrintDialog *d) {
        aperto = true;
        if (auto *c = d->findChild<QComboBox *>(QStringLiteral("printers")))
            for (int i = 0; i < c->count(); ++i)
                offerte << c->itemText(i);
        d->reject();
    });
    f->CmdImposta->click();
    ASSERT_TRUE(aperto);
    EXPECT_EQ(offerte.size(), QPrinterInfo::availablePrinterNames().size() + 1) << offerte.join(QStringLiteral(", ")).toStdString();
    for (const QString &n : QPrinterInfo::availablePrinterNames())
        EXPECT_TRUE(offerte.contains(n)) << n.toStdString();
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Principale::LeggiIni(QStringLiteral("Stampa"), QStringLiteral("DefaultPrinter"), QString()),
              modApiCommonDialog::NomeStampante(modApiCommonDialog::StampanteCorrente()));
}

// The print button's path to a PDF file: the delay list four per page with its cut lines
// prints two A4 pages, the first with the grey cut lines of the quarters where they belong.
// When pictures are asked for, every kind is printed one and four per page and its pages go
// to the pictures' folder as PNG, for a look.
class StampaPdf : public ModuliEsposizione
{
protected:
    void SetUp() override
    {
        ModuliEsposizione::SetUp();
        pilotaPrima = cl_stampa::pilota();
        StampaQt::installa();
        QPrinter &p = modApiCommonDialog::StampanteCorrente();
        formatoPrima = p.outputFormat();
        nomePrima = p.printerName();
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setPageSize(QPageSize(QPageSize::A4));
        p.setPageOrientation(QPageLayout::Portrait);
        for (const char *k : {"StampaOutput", "MostraAnteprima"}) {
            const QString chiave = QString::fromLatin1(k);
            impostazioniPrima << Principale::LeggiIni(QStringLiteral("Stampa"), chiave, QString());
            Principale::ScriviIni(QStringLiteral("Stampa"), chiave, QString::fromLatin1(k[0] == 'S' ? "1" : "0"));
        }
    }
    void TearDown() override
    {
        const char *chiavi[] = {"StampaOutput", "MostraAnteprima"};
        for (int i = 0; i < 2; ++i)
            Principale::ScriviIni(QStringLiteral("Stampa"), QString::fromLatin1(chiavi[i]), impostazioniPrima[i]);
        QPrinter &p = modApiCommonDialog::StampanteCorrente();
        p.setOutputFileName(QString());
        p.setOutputFormat(formatoPrima);
        if (formatoPrima == QPrinter::NativeFormat)
            p.setPrinterName(nomePrima);
        cl_stampa::impostaPilota(pilotaPrima);
        ModuliEsposizione::TearDown();
    }
    // Prints through the print button to the PDF file; the pages at 100 dpi (none when
    // pdftoppm is missing).
    std::vector<QImage> stampa(const QString &nome)
    {
        const QString pdf = cartella.filePath(nome + QStringLiteral(".pdf"));
        modApiCommonDialog::StampanteCorrente().setOutputFileName(pdf);
        f->CmdStampa->click();
        QFile file(pdf);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << nome.toStdString();
        EXPECT_TRUE(file.readAll().trimmed().endsWith("%%EOF")) << nome.toStdString();
        std::vector<QImage> pagine;
        const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
        if (pdftoppm.isEmpty())
            return pagine;
        const QString radice = cartella.filePath(nome);
        EXPECT_EQ(QProcess::execute(pdftoppm, {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"), pdf, radice}), 0);
        for (int i = 1; QFile::exists(radice + QStringLiteral("-%1.png").arg(i)); ++i) {
            pagine.push_back(QImage(radice + QStringLiteral("-%1.png").arg(i)).convertToFormat(QImage::Format_RGB32));
            if (Fotografie::richieste())
                pagine.back().save(QDir(Fotografie::cartella()).filePath(QStringLiteral("%1-%2.png").arg(nome).arg(i)));
        }
        return pagine;
    }

    QTemporaryDir cartella;
    PilotaStampa *pilotaPrima = nullptr;
    QPrinter::OutputFormat formatoPrima = QPrinter::NativeFormat;
    QString nomePrima;
    QStringList impostazioniPrima;
};

// Whether a light grey pixel (equal channels, darker than the paper) lies within one pixel.
bool grigioVicino(const QImage &img, double x, double y)
{
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            const QPoint p(int(std::lround(x)) + dx, int(std::lround(y)) + dy);
            if (!img.rect().contains(p))
                continue;
            const QColor c = img.pixelColor(p);
            if (std::abs(c.red() - c.green()) <= 4 && std::abs(c.green() - c.blue()) <= 4 && c.red() >= 180 && c.red() <= 246)
                return true;
        }
    return false;
}

TEST_F(StampaPdf, EveryKindPrintsThroughThePrintButtonToPdf)
{
    ASSERT_TRUE(cartella.isValid());
    f->chkbordi->setChecked(true);
    f->Text2->setText(QStringLiteral("RICEVITORIA ROSSI"));
    f->setColorePiede(0x0000FF);

    f->optTipoModulo[2]->click();
    f->chk4->setChecked(true);
    const auto pagine = stampa(QStringLiteral("ricestr_ritardi_4"));
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_SKIP() << "pdftoppm is missing: the printed pages are not looked at";
    {
        ASSERT_EQ(pagine.size(), 2u) << "the delay list prints its two sheets";
        const QImage &p = pagine.front();
        const double ppm = 100 / 25.4;
        EXPECT_NEAR(p.width(), 210 * ppm, 1.5);
        EXPECT_NEAR(p.height(), 297 * ppm, 1.5);
        for (double t : {0.1, 0.3, 0.7, 0.9}) {
            EXPECT_TRUE(grigioVicino(p, 25 * ppm, (10 + 265 * t) * ppm)) << t;
            EXPECT_TRUE(grigioVicino(p, 200 * ppm, (10 + 265 * t) * ppm)) << t;
            EXPECT_TRUE(grigioVicino(p, (25 + 175 * t) * ppm, 10 * ppm)) << t;
            EXPECT_TRUE(grigioVicino(p, (25 + 175 * t) * ppm, (10 + 132.5) * ppm)) << t;
        }
        // The two sheets differ: ranks 1..45, then 46..90.
        EXPECT_NE(pagine[0], pagine[1]);
    }

    if (Fotografie::richieste()) {
        cl_02_10elotto dieci(lotto);
        dieci.calcola();
        Principale::ImpostaArchivio(2, &dieci);
        const struct
        {
            const char *nome;
            std::function<void()> scegli;
        } tipi[] = {
            {"lotto", [&] {
                 f->optTipoModulo[0]->click();
                 f->Check1->setChecked(true);
                 f->chk10elotto->setChecked(true);
                 f->chksuper->setChecked(true);
                 f->chkdatediff->setChecked(true);
             }},
            {"top", [&] {
                 f->optTipoModulo[1]->click();
                 f->Option2[3]->click();
                 f->Option1[3]->click();
             }},
            {"ritardi", [&] { f->optTipoModulo[2]->click(); }},
            {"scheda", [&] {
                 f->optTipoModulo[3]->click();
                 f->Combo5->setCurrentIndex(1);
                 emit f->Combo5->activated(1);
                 f->chkcapo->setChecked(true);
             }},
        };
        for (const auto &t : tipi) {
            t.scegli();
            for (bool quattro : {false, true}) {
                f->chk4->setChecked(quattro);
                stampa(QStringLiteral("ricestr_pdf_%1_%2").arg(QLatin1String(t.nome)).arg(quattro ? 4 : 1));
            }
        }
        Principale::ImpostaArchivio(2, nullptr);
    }
    EXPECT_TRUE(messaggi.isEmpty()) << messaggi.join(QLatin1Char('\n')).toStdString();
}

} // namespace ricestr_test
