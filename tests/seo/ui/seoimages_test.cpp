/*
 * These tests check the picture set: every list icon and the module icon draw at 16 and 32 pixels,
 * are neither blank nor solid, and differ from one another. They also check that DirectionImage
 * picks the picture matching the word DirectionText gives, and that TypeImage maps only J and W.
 */
#include <seo/domain/documentdirection.h>
#include <seo/ui/seoimages.h>

#include <QHash>
#include <QImage>
#include <QSet>

#include <gtest/gtest.h>

namespace {

namespace images = seo::images;

// Pixels a picture covers at a size, out of size * size.
int Covered(const QIcon &icon, int size)
{
    // Counts every pixel with any opacity.
    const QImage image = icon.pixmap(size, size).toImage();
    int covered = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            covered += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    }
    return covered;
}

TEST(SeoImagesTest, TheListsAndTheModulesPicturesAreDistinctAndDrawnAtBothSizes)
{
    ASSERT_EQ(images::SeoImageList().size(), int(images::Count));
    // The module picture is appended, so it too must differ from every list picture.
    const QList<QIcon> list = images::SeoImageList() << images::ModuleImage();
    QSet<QByteArray> drawings;
    for (int index = 0; index < list.size(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(list[index].pixmap(16, 16).size(), QSize(16, 16));
        // Neither empty nor a filled square.
        EXPECT_GT(Covered(list[index], 16), 20);
        EXPECT_LT(Covered(list[index], 16), 16 * 16);
        EXPECT_GT(Covered(list[index], 32), 80);
        const QImage image = list[index].pixmap(16, 16).toImage();
        // The raw bytes of the 16-pixel image are the key, so two identical drawings collapse into
        // one set entry and 398 fails.
        drawings.insert(QByteArray(reinterpret_cast<const char *>(image.constBits()),
                                   image.sizeInBytes()));
    }
    EXPECT_EQ(drawings.size(), list.size());
}

TEST(SeoImagesTest, DirectionPictureShowsWhatTheDirectionTextSays)
{
    struct Case {
        QVariant direction;
        const char *type;
        const char *text;
    };
    // Types other than a receipt advice read as a despatch advice, in the text and the picture.
    const Case cases[] = {
        {-1, "W", "Izlazni"},  {1, "W", "Ulazni"},    {-1, "J", "Ulazni"},
        {1, "J", "Izlazni"},   {0, "W", "Dodeljeni"}, {0, "", "Dodeljeni"},
        {1, "R", "Ulazni"},    {-1, "Z", "Izlazni"},  {1, "", "Ulazni"},
        {QStringLiteral("-1"), "W", "Izlazni"},
        {QVariant(), "W", ""}, {QVariant(QMetaType::fromType<int>()), "W", ""},
        {-2, "W", ""},         {QStringLiteral("x"), "W", ""},
    };
    // Empty text expects -1. Any text outside this table looks up -2, which no picture should
    // return.
    const QHash<QString, int> pictureOfText{
        {QStringLiteral("Izlazni"), images::Outbound},
        {QStringLiteral("Ulazni"), images::Inbound},
        {QStringLiteral("Dodeljeni"), images::Assigned},
        {QString(), -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.direction.toString().toStdString() + " " + c.type);
        const QString type = QLatin1String(c.type);
        const QString text = seo::DirectionText(c.direction, type);
        EXPECT_EQ(text, QString::fromUtf8(c.text));
        EXPECT_EQ(images::DirectionImage(c.direction, type), pictureOfText.value(text, -2));
    }
}

TEST(SeoImagesTest, TypePictureOfADespatchOrReceiptAdvice)
{
    EXPECT_EQ(images::TypeImage(QStringLiteral("J")), images::ReceiptAdvice);
    EXPECT_EQ(images::TypeImage(QStringLiteral("W")), images::DespatchAdvice);
    EXPECT_EQ(images::TypeImage(QString()), -1);
    EXPECT_EQ(images::TypeImage(QStringLiteral("R")), -1);
}

} // namespace
