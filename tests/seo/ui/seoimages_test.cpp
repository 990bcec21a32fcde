#include <seo/ui/seoimages.h>

#include <QImage>
#include <QSet>

#include <gtest/gtest.h>

namespace {

namespace images = seo::images;

// Pixels a picture covers at a size, out of size * size.
int Covered(const QIcon &icon, int size)
{
    const QImage image = icon.pixmap(size, size).toImage();
    int covered = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            covered += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    }
    return covered;
}

TEST(SeoImagesTest, FifteenDistinctPicturesDrawnAtBothSizes)
{
    const QList<QIcon> list = images::SeoImageList();
    ASSERT_EQ(list.size(), int(images::Count));
    QSet<QByteArray> drawings;
    for (int index = 0; index < list.size(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(list[index].pixmap(16, 16).size(), QSize(16, 16));
        // Neither empty nor a filled square.
        EXPECT_GT(Covered(list[index], 16), 20);
        EXPECT_LT(Covered(list[index], 16), 16 * 16);
        EXPECT_GT(Covered(list[index], 32), 80);
        const QImage image = list[index].pixmap(16, 16).toImage();
        drawings.insert(QByteArray(reinterpret_cast<const char *>(image.constBits()),
                                   image.sizeInBytes()));
    }
    EXPECT_EQ(drawings.size(), list.size());
}

TEST(SeoImagesTest, DirectionReadsTheDirectionAsItsTextDoes)
{
    struct Case {
        QVariant direction;
        const char *type;
        int image;
    };
    const Case cases[] = {
        {-1, "W", images::Outbound}, {1, "W", images::Inbound},
        {-1, "J", images::Inbound},  {1, "J", images::Outbound},
        {0, "W", images::Assigned},  {0, "", images::Assigned},
        {QStringLiteral("-1"), "W", images::Outbound},
        {QVariant(), "W", -1},       {QVariant(QMetaType::fromType<int>()), "W", -1},
        {1, "R", -1},                {-2, "W", -1},
        {QStringLiteral("x"), "W", -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.direction.toString().toStdString() + " " + c.type);
        EXPECT_EQ(images::DirectionImage(c.direction, QLatin1String(c.type)), c.image);
    }
    EXPECT_EQ(images::TypeImage(QStringLiteral("J")), images::ReceiptAdvice);
    EXPECT_EQ(images::TypeImage(QStringLiteral("W")), images::DespatchAdvice);
    EXPECT_EQ(images::TypeImage(QString()), -1);
    EXPECT_EQ(images::TypeImage(QStringLiteral("R")), -1);
}

} // namespace
