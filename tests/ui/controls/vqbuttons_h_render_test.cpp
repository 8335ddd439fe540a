// The push button drawn offscreen: every look on every outline and state, read at known pixels.
#include <controls/vqbuttons_h.h>

#include <support/fotografie.h>

#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace VqColors;

namespace vqbuttons_h_render_test {

enum Stato { Attivo, Spento, Premuto, Sopra, Impostato, Predefinito, NStati };
const char *const nomiStati[] = {"attivo", "spento", "premuto", "sopra", "impostato",
                                 "predefinito"};

// A bitmap on magenta with a blue disc, for the outlines taken from a picture.
QImage disco()
{
    QImage img(60, 30, QImage::Format_RGB32);
    img.fill(qRgb(255, 0, 255));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(QColor(40, 80, 200));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRect(2, 2, 56, 26));
    return img;
}

// A button of a look, an outline and a state, drawn to an image of its size.
QImage disegna(int stile, int forma, Stato stato, QSize dim = QSize(75, 23))
{
    QWidget ospite;
    ospite.resize(200, 100);
    auto *b = new vqButtons_H(forma >= 5 ? QString() : QStringLiteral("Ok"), &ospite);
    b->resize(dim);
    if (forma >= 7)
        b->setPicture(disco());
    b->setButtonStyle(stile);
    b->setButtonShape(forma);
    switch (stato) {
    case Spento: b->setEnabled(false); break;
    case Premuto: b->setDown(true); break;
    case Sopra: {
        const QPointF c(5, 5);
        QEnterEvent entra(c, c, b->mapToGlobal(c));
        QApplication::sendEvent(b, &entra);
        break;
    }
    case Impostato:
        b->setMode(1);
        b->setValue(true);
        break;
    case Predefinito: b->setDefault(true); break;
    default: break;
    }
    QImage img = b->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // What lies outside the outline does not show on the screen.
    const QRegion fuori = QRegion(img.rect()) - b->Outline().region;
    QPainter p(&img);
    for (const QRect &r : fuori)
        p.fillRect(r, Qt::white);
    return img;
}

int colore(const QImage &img, int x, int y)
{
    return fromQColor(img.pixelColor(x, y));
}

struct Punto
{
    int stile;
    Stato stato;
    int x, y;
    int atteso; // -1: the button face
};

TEST(vqButtons_H_Render, RectangleBevelsAtKnownPixels)
{
    const int faccia = translateSysColor(ButtonFace);
    const int chiaro = rgb(233, 233, 233);
    const Punto casi[] = {
        {0, Attivo, 0, 5, White},        {0, Attivo, 74, 5, Black},
        {0, Attivo, 1, 5, chiaro},       {0, Attivo, 73, 5, Grey},
        {0, Attivo, 2, 5, -1},           {0, Predefinito, 0, 5, Black},
        {0, Predefinito, 2, 5, chiaro},  {0, Premuto, 1, 5, -1},
        {0, Premuto, 73, 5, Grey},       {0, Impostato, 73, 5, chiaro},
        {0, Impostato, 74, 5, White},    {1, Attivo, 0, 5, Black},
        {1, Attivo, 1, 5, White},        {1, Premuto, 1, 5, Grey},
        {2, Attivo, 0, 5, rgb(0, 60, 115)}, {2, Sopra, 1, 5, rgb(255, 178, 49)},
        {3, Attivo, 0, 5, rgb(102, 102, 102)}, {3, Attivo, 74, 5, White},
        {3, Spento, 74, 5, rgb(102, 102, 102)}, {4, Attivo, 0, 5, White},
        {4, Attivo, 74, 5, Grey},        {4, Attivo, 1, 5, -1},
        {5, Attivo, 0, 5, -1},           {5, Sopra, 0, 5, White},
        {6, Attivo, 1, 5, rgb(231, 231, 231)}, {6, Premuto, 1, 5, Grey},
        {7, Attivo, 0, 5, Black},        {7, Attivo, 74, 5, Black},
    };
    for (const Punto &c : casi) {
        const QImage img = disegna(c.stile, 0, c.stato);
        const int atteso = c.atteso < 0 ? deriveColors(c.stile, faccia, faccia).face : c.atteso;
        EXPECT_EQ(colore(img, c.x, c.y), atteso)
            << "style " << c.stile << " " << nomiStati[c.stato] << " at " << c.x << "," << c.y;
    }
}

TEST(vqButtons_H_Render, Style2FaceIsShadedDownwards)
{
    const QImage img = disegna(2, 0, Attivo, QSize(75, 20));
    const int faccia = deriveColors(2, translateSysColor(ButtonFace),
                                    translateSysColor(ButtonFace)).face;
    EXPECT_EQ(colore(img, 6, 10), shadeColor(faccia, -12, true));
    EXPECT_EQ(colore(img, 6, 3), shadeColor(faccia, -4, true));
}

TEST(vqButtons_H_Render, EllipsesShowRaisedAndSunkenRings)
{
    const QImage riposo = disegna(0, 4, Attivo, QSize(60, 40));
    const QImage premuto = disegna(0, 4, Premuto, QSize(60, 40));
    // The outer ring is light at the top and darker at the bottom.
    EXPECT_GT(qRed(riposo.pixel(30, 0)), qRed(riposo.pixel(30, 39)));
    // Pressed, the next ring inwards is dark at the top.
    EXPECT_LT(qRed(premuto.pixel(30, 1)), qRed(riposo.pixel(30, 1)));
    // Shape 6 hovered is framed in black.
    const QImage sopra = disegna(0, 6, Sopra, QSize(60, 40));
    EXPECT_EQ(colore(sopra, 30, 0), Black);
}

TEST(vqButtons_H_Render, EveryLookOnEveryOutlineAndState)
{
    const QSize cella(90, 44);
    QImage foglio(cella.width() * 9 * 2, cella.height() * 8 * NStati / 2,
                  QImage::Format_RGB32);
    foglio.fill(qRgb(255, 255, 255));
    QPainter p(&foglio);
    for (int stile = 0; stile < 8; ++stile) {
        for (int forma = 0; forma < 9; ++forma) {
            const QSize dim = forma >= 4 ? QSize(70, 36) : QSize(75, 23);
            QImage prima;
            for (int stato = 0; stato < NStati; ++stato) {
                const QImage img = disegna(stile, forma, Stato(stato), dim);
                ASSERT_FALSE(img.isNull());
                if (stato == Attivo)
                    prima = img;
                // Pressing or setting a rectangle changes its look in every style.
                if (forma == 0 && (stato == Premuto || stato == Impostato)) {
                    EXPECT_NE(img, prima) << stile << " " << nomiStati[stato];
                }
                const int col = forma * 2 + stato % 2;
                const int riga = stile * NStati / 2 + stato / 2;
                p.drawImage(col * cella.width() + 4, riga * cella.height() + 4, img);
            }
        }
    }
    p.end();
    Fotografie::aRichiesta(foglio, QStringLiteral("pulsanti_foglio.png"));
    Fotografie::aRichiesta(foglio.copy(0, 0, cella.width() * 8, cella.height() * 12)
                               .scaled(cella.width() * 16, cella.height() * 24),
                           QStringLiteral("pulsanti_foglio_rettangoli_0_3.png"));
    Fotografie::aRichiesta(foglio.copy(0, cella.height() * 12, cella.width() * 8,
                                       cella.height() * 12)
                               .scaled(cella.width() * 16, cella.height() * 24),
                           QStringLiteral("pulsanti_foglio_rettangoli_4_7.png"));
    Fotografie::aRichiesta(foglio.copy(cella.width() * 8, 0, cella.width() * 10,
                                       cella.height() * 12)
                               .scaled(cella.width() * 15, cella.height() * 18),
                           QStringLiteral("pulsanti_foglio_ellissi_0_3.png"));
}

} // namespace vqbuttons_h_render_test
