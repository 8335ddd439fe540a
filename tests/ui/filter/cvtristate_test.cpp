// The three-state box: the press cycle with its pictures and click events, values set from
// code, the caption and a box narrower than its picture.
#include "condizioniprove.h"

#include <QHBoxLayout>

namespace cvtristate_test {

QImage figura(const CvTristate &b) { return b.Image1()->pixmap().toImage(); }

TEST(CvTristate, PressesCycleThroughThePicturesAndRaiseOneClickEach)
{
    CvTristate b;
    b.resize(60, 18);
    b.show();
    int click = 0;
    QObject::connect(&b, &CvTristate::Click, &b, [&] { ++click; });
    EXPECT_EQ(b.valore(), 0);
    EXPECT_EQ(figura(b), CvTristate::immagine(0).toImage());
    // The three pictures differ from one another.
    EXPECT_NE(CvTristate::immagine(0).toImage(), CvTristate::immagine(1).toImage());
    EXPECT_NE(CvTristate::immagine(1).toImage(), CvTristate::immagine(2).toImage());
    EXPECT_NE(CvTristate::immagine(0).toImage(), CvTristate::immagine(2).toImage());
    for (int atteso : {1, 2, 0}) {
        condizioniprove::premi(&b);
        EXPECT_EQ(b.valore(), atteso);
        EXPECT_EQ(figura(b), CvTristate::immagine(atteso).toImage());
    }
    EXPECT_EQ(click, 3);
    // The caption reacts too; a right button as well.
    Prove::clicca(b.Label1(), QPoint(-1, -1), Qt::RightButton);
    EXPECT_EQ(b.valore(), 1);
    EXPECT_EQ(click, 4);
    // Released outside the element: the state moved, no click.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(4, 4), b.Image1()->mapToGlobal(QPointF(4, 4)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(b.Image1(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(400, 4), b.Image1()->mapToGlobal(QPointF(400, 4)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(b.Image1(), &release);
    EXPECT_EQ(b.valore(), 2);
    EXPECT_EQ(click, 4);
}

TEST(CvTristate, ValuesFromCodeAreClampedAndRaiseNoClick)
{
    CvTristate b;
    int click = 0;
    QStringList proprieta;
    QObject::connect(&b, &CvTristate::Click, &b, [&] { ++click; });
    QObject::connect(&b, &CvTristate::PropertyChanged, &b, [&](const QString &p) { proprieta << p; });
    struct Caso
    {
        int assegnato;
        int letto;
    };
    for (const Caso &c : {Caso{2, 2}, Caso{3, 0}, Caso{1, 1}, Caso{-1, 0}, Caso{99, 0}}) {
        b.setValore(c.assegnato);
        EXPECT_EQ(b.valore(), c.letto) << c.assegnato;
        EXPECT_EQ(figura(b), CvTristate::immagine(c.letto).toImage()) << c.assegnato;
    }
    EXPECT_EQ(click, 0);
    EXPECT_EQ(proprieta.count(QStringLiteral("valore")), 5);
    EXPECT_EQ(b.Caption(), QStringLiteral("Label1"));
    b.setCaption(QStringLiteral("17"));
    EXPECT_EQ(b.Caption(), QStringLiteral("17"));
    EXPECT_EQ(b.Label1()->text(), QStringLiteral("17"));
    EXPECT_EQ(proprieta.last(), QStringLiteral("Caption"));
    b.setEnabled(false);
    b.show();
    condizioniprove::premi(&b);
    EXPECT_EQ(b.valore(), 1); // the box reacts whatever Enabled says
}

TEST(CvTristate, NarrowBoxKeepsThePictureAtTheCorner)
{
    CvTristate b;
    b.setCaption(QStringLiteral("20"));
    b.resize(8, 8);
    b.show();
    EXPECT_EQ(b.Image1()->pos(), QPoint(0, 0));
    EXPECT_EQ(b.Image1()->size(), QSize(16, 16));
    b.resize(80, 20);
    EXPECT_EQ(b.Label1()->x(), 19);
    EXPECT_EQ(b.Label1()->width(), 80 - 19);
}

TEST(CvTristate, PictureOfTheThreeStates)
{
    QWidget w;
    auto *h = new QHBoxLayout(&w);
    for (int s = 0; s <= 2; ++s) {
        auto *b = new CvTristate(&w);
        b->setCaption(QString::number(s));
        b->setValore(s);
        b->setMinimumSize(40, 18);
        h->addWidget(b);
    }
    w.show();
    Prove::fotografa(&w, QStringLiteral("cvtristate"));
    SUCCEED();
}

} // namespace cvtristate_test
