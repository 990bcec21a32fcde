#pragma once

#include <QString>

class QWidget;

// Draws a widget as it is shown and, when SEO_SCREENSHOT_DIR names a folder, saves the picture
// there under name (for the README's screenshots). Fails the test when nothing is drawn: no
// picture, a picture of another size than the widget, or one of the background alone.
void SaveScreenshot(QWidget &widget, const QString &name);
