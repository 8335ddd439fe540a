// Loading pictures from files, bytes and images.
#include <common/cloadrespicture.h>
#include <common/stdpictureex.h>

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace stdpictureex_test {

TEST(StdPictureExTest, LoadsFromBytesFilesAndImages)
{
    QImage img(96, 48, QImage::Format_RGB32);
    img.fill(Qt::red);
    img.setDotsPerMeterX(3780); // 96 dpi
    img.setDotsPerMeterY(3780);
    QByteArray png;
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "PNG");
    StdPictureEx ex;
    const StdPicture p = ex.LoadPicture(png, -1, 0, 0, 0, false, 0);
    ASSERT_FALSE(p.isNull());
    EXPECT_EQ(p.Type, 1);
    EXPECT_NEAR(p.Width(), 2540, 2);
    EXPECT_NEAR(p.Height(), 1270, 2);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.gif"));
    ASSERT_TRUE(img.save(path, "BMP"));
    EXPECT_FALSE(ex.LoadPicture(path).isNull()) << "decoded whatever the name says";
    EXPECT_FALSE(ex.LoadPicture(QVariant(img)).isNull());
    EXPECT_TRUE(ex.LoadPicture(QByteArray("not a picture")).isNull());
    EXPECT_TRUE(cLoadResPicture().LoadResPicture(99999).isNull());
}

} // namespace stdpictureex_test
