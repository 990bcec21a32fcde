#include "screenshot.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QWidget>

#include <gtest/gtest.h>

void SaveScreenshot(QWidget &widget, const QString &name)
{
    QCoreApplication::processEvents();
    const QPixmap picture = widget.grab();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.deviceIndependentSize().toSize(), widget.size()) << name.toStdString();
    // A window that drew nothing but its background has a handful of colours at most; one
    // with text, frames and icons has many.
    const QImage image = picture.toImage();
    QSet<QRgb> colours;
    for (int y = 0; y < image.height() && colours.size() <= 16; y += 2) {
        for (int x = 0; x < image.width() && colours.size() <= 16; x += 2)
            colours.insert(image.pixel(x, y));
    }
    EXPECT_GT(colours.size(), 16) << name.toStdString() << " shows nothing but its background";
    const QString folder = qEnvironmentVariable("SEO_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        ASSERT_TRUE(picture.save(QDir(folder).filePath(name))) << name.toStdString();
    }
}
