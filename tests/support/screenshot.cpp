#include "screenshot.h"

#include <QCoreApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

void SaveScreenshot(QWidget &widget, const QString &name)
{
    QCoreApplication::processEvents();
    const QPixmap picture = widget.grab();
    ASSERT_FALSE(picture.isNull());
    const QString folder = qEnvironmentVariable("SEO_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        ASSERT_TRUE(picture.save(QDir(folder).filePath(name))) << name.toStdString();
    }
}
