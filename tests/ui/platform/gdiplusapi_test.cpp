// Picture files: JPEG, GIF through giflib, BMP, chosen by the name's ending in any case.
#include "support/qtprinters.h"

#include <core/avvisi.h>
#include <platform/gdiplusapi.h>
#include <platform/salvaimmagine.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace gdiplusapi_test {

QImage sample()
{
    QImage img(64, 40, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.fillRect(0, 0, 32, 20, QColor(255, 0, 0));
    p.fillRect(32, 20, 32, 20, QColor(0, 0, 255));
    return img;
}

TEST(GDIPlusAPITest, ColoreARGB)
{
    EXPECT_EQ(GDIPlusAPI::coloreARGB(255, 240, 128, 128), -1015680);
    EXPECT_EQ(GDIPlusAPI::coloreARGB(0, 0, 0, 0), 0);
    EXPECT_EQ(GDIPlusAPI::coloreARGB(0, 255, 0, 0), 0x00FF0000);
}

TEST(GDIPlusAPITest, GifKeepsAFewColoursExactly)
{
    const QByteArray gif = GDIPlusAPI::codificaGif(sample());
    ASSERT_TRUE(gif.startsWith("GIF8"));
    QImage back;
    ASSERT_TRUE(back.loadFromData(gif, "GIF"));
    EXPECT_EQ(back.size(), QSize(64, 40));
    EXPECT_EQ(QColor(back.pixel(5, 5)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(back.pixel(60, 35)), QColor(0, 0, 255));
    EXPECT_EQ(QColor(back.pixel(60, 5)), QColor(255, 255, 255));
}

TEST(SalvaImmagineTest, SuffixDecidesFormatWhateverItsCase)
{
    QTemporaryDir dir;
    struct Case { const char *name; const char *format; };
    const Case cases[] = {{"a.bmp", "BMP"}, {"b.JPG", "JPEG"}, {"c.Gif", "GIF"},
                          {"d.jpg", "JPEG"}, {"e.BMP", "BMP"}};
    for (const Case &c : cases) {
        const QString path = dir.filePath(QLatin1String(c.name));
        EXPECT_TRUE(SalvaImmagine::salvaPerEstensione(sample(), path)) << c.name;
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << c.name;
        QImage back;
        EXPECT_TRUE(back.loadFromData(f.readAll(), c.format)) << c.name;
        EXPECT_EQ(back.size(), QSize(64, 40)) << c.name;
    }
    for (const char *other : {"f.png", "g.jpeg", "h.jp", "i."}) {
        EXPECT_FALSE(SalvaImmagine::salvaPerEstensione(sample(), dir.filePath(QLatin1String(other))));
        EXPECT_FALSE(QFile::exists(dir.filePath(QLatin1String(other)))) << other;
    }
    EXPECT_EQ(SalvaImmagine::formato(QStringLiteral("x.jpg")), SalvaImmagine::Formato::Jpg);
    EXPECT_EQ(SalvaImmagine::formato(QStringLiteral("xgif")), SalvaImmagine::Formato::Gif)
        << "the last three characters decide";
}

TEST(SalvaImmagineTest, FailedWriteGivesTheMessageAndNoFile)
{
    QList<Avvisi::Messaggio> shown;
    auto old = Avvisi::imposta([&](const Avvisi::Messaggio &m) { shown << m; });
    QTemporaryDir dir;
    // A folder that does not exist: each format says so, naming the file and the cause.
    const QString path = dir.filePath(QStringLiteral("manca/x.jpg"));
    const QStringList nomi = {path, dir.filePath(QStringLiteral("manca/x.gif")), dir.filePath(QStringLiteral("manca/x.bmp"))};
    for (const QString &n : nomi)
        EXPECT_FALSE(SalvaImmagine::salvaPerEstensione(sample(), n)) << n.toStdString();
    Avvisi::imposta(old);
    ASSERT_EQ(shown.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(shown[i].testo, QStringLiteral("Errore GDIPLUS nel salvataggio del file. Codice errore: 7\r\n"
                                                 "Impossibile scrivere il file %1: il file o la cartella non esiste.")
                                      .arg(nomi[i]));
        EXPECT_EQ(shown[i].icona, Avvisi::Icona::Errore);
        EXPECT_FALSE(QFile::exists(nomi[i]));
    }

    // An earlier file of that name stays whole when the new picture cannot be encoded.
    const QString keep = dir.filePath(QStringLiteral("k.gif"));
    QFile f(keep);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("earlier");
    f.close();
    EXPECT_NE(GDIPlusAPI::scriviGif(QImage(), keep), 0);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("earlier"));
}

TEST(SalvaImmagineTest, VbFilterBecomesQtFilter)
{
    EXPECT_EQ(SalvaImmagine::filtroQt(QStringLiteral("Immagine JPEG (*.jpg)|*.jpg|Bitmap|*.bmp")),
              QStringLiteral("Immagine JPEG (*.jpg);;Bitmap (*.bmp)"));
}

} // namespace gdiplusapi_test
