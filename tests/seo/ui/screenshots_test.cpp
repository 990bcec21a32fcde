// Draws the main window with the demo data, the navigator with a search applied, the options
// dialogs, the file picker and the folder dialog, and checks what they show. With
// SEO_SCREENSHOT_DIR set, the pictures are saved there as PNG files (docs/screenshots/ in the
// repository).
#include "support/screenshot.h"
#include "uifixture.h"

#include <seo-host/hostoptionsdialog.h>
#include <seo-host/mainwindow.h>

#include <seo/domain/resourcestrings.h>
#include <seo/module/moduleobjects.h>
#include <seo/store/filessource.h>
#include <seo/store/seodm.h>
#include <seo/ui/seogetfileform.h>
#include <seo/ui/seonavigatorform.h>
#include <seo/ui/seooptionsform.h>
#include <seo/ui/seooptionstabframe.h>

#include <host/inavigable.h>
#include <host/ioptionspage.h>
#include <host/isnapinfactory.h>
#include <host/isnapin.h>
#include <host/valuelisteditor.h>
#include <host/widgetuserinteraction.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QSettings>
#include <QTableView>
#include <QTimer>
#include <QtCore/qtestsupport_core.h>

namespace {

using seo::SEODM;

class ScreenshotsTest : public UiFixture {};

// The rows of the grid that show text: a row whose cells were drawn empty has no dark pixel.
int RowsWithText(QTableView &grid)
{
    const QImage picture = grid.viewport()->grab().toImage();
    int rows = 0;
    for (int row = 0; row < grid.model()->rowCount(); ++row) {
        const int top = grid.rowViewportPosition(row);
        const int height = grid.rowHeight(row);
        if (top < 0 || top + height > picture.height())
            continue;
        int dark = 0;
        for (int y = top; y < top + height; ++y) {
            for (int x = 0; x < picture.width(); ++x)
                dark += qGray(picture.pixel(x, y)) < 100 ? 1 : 0;
        }
        rows += dark > 30 ? 1 : 0;
    }
    return rows;
}

TEST_F(ScreenshotsTest, MainWindowNavigatorOptionsAndFilePicker)
{
    LoadDemoData();
    SEODM()->LoadOptions();
    const QString home = QStringLiteral("/home/marko/SEO/");
    const std::pair<int, const char *> folders[] = {
        {seo::fsGenXML, "Generated_XML_files"}, {seo::fsSignedXML, "Signed_XML_files"},
        {seo::fsSignature, "Signature_files"},  {seo::fsPDF, "PDF_files"},
        {seo::fsEmbeded, "Embeded_files"},
    };
    for (const auto &[source, folder] : folders)
        SEODM()->SetFilesDir(source, home + QLatin1String(folder));
    QSettings().remove(QStringLiteral("MainWindow"));
    // The documents assigned to the company as a carrier are listed too.
    SEODM()->SetCarrierStatus(true);

    const auto snapin = seo::SnapinFactory()->CreateSnapin(m_console);
    {
        seohost::MainWindow window(snapin);
        window.resize(1780, 500);
        window.show();
        window.Activate();
        QTableView *grid = window.ListGrid();
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->model()->rowCount(), 13);
        grid->setCurrentIndex(grid->model()->index(4, 2));
        SaveScreenshot(window, QStringLiteral("main-window.png"));
        EXPECT_EQ(RowsWithText(*grid), 13) << "every document is drawn, none left blank";

        auto *navigator = qobject_cast<seo::TSEONavigatorForm *>(snapin->Navigator()->Frame());
        ASSERT_NE(navigator, nullptr);
        host::TValueListEditor &keys = *navigator->SearchVLE();
        keys.SetValue(QStringLiteral("seodirection"), QStringLiteral("Izlazni"));
        keys.SetValue(QStringLiteral("datefrom"), QStringLiteral("01.11.2026"));
        keys.SetCurrentKey(QStringLiteral("datefrom"));
        navigator->FindButtonClick();
        // Outbound documents linked to a host document, as they came, newest first.
        EXPECT_EQ(ListIds(), (QList<int>{13, 10, 2, 1}));
        SaveScreenshot(window, QStringLiteral("navigator-search.png"));
        EXPECT_EQ(RowsWithText(*grid), 4);

        seo::TSEOOptionsForm options(&window);
        options.show();
        SaveScreenshot(options, QStringLiteral("options-dialog.png"));

        seo::TSEOGetFileForm files(&window);
        files.HandleDropFiles({QStringLiteral("/home/marko/Dokumenti/CMR-2026-1141.pdf"),
                               QStringLiteral("/home/marko/Dokumenti/utovar-rampa-2.jpg"),
                               QStringLiteral("/home/marko/Preuzimanja/izjava-vozaca.pdf")});
        files.ListBox1->setCurrentRow(1);
        files.show();
        SaveScreenshot(files, QStringLiteral("file-picker.png"));
    }
}

} // namespace

namespace {

// The host's options dialog with the module's page, wide enough to read each folder whole, and
// the folder dialog that a "Pronađi..." button opens: in Serbian, at the folder configured.
TEST_F(ScreenshotsTest, HostOptionsAndFolderDialog)
{
    LoadDemoData();
    SEODM()->LoadOptions();
    const QDir seoFolder(QDir::home().filePath(QStringLiteral("SEO")));
    const std::pair<int, const char *> folders[] = {
        {seo::fsGenXML, "Generated_XML_files"}, {seo::fsSignedXML, "Signed_XML_files"},
        {seo::fsSignature, "Signature_files"},  {seo::fsPDF, "PDF_files"},
        {seo::fsEmbeded, "Embeded_files"},
    };
    for (const auto &[source, folder] : folders) {
        ASSERT_TRUE(seoFolder.mkpath(QLatin1String(folder)));
        SEODM()->SetFilesDir(source, seoFolder.filePath(QLatin1String(folder)));
    }
    const QString pdf = SEODM()->GetFilesDir(seo::fsPDF);
    for (const char *month : {"2026-10", "2026-11", "2026-12"})
        ASSERT_TRUE(QDir(pdf).mkpath(QLatin1String(month)));

    const auto snapin = seo::SnapinFactory()->CreateSnapin(m_console);
    {
        seohost::HostOptionsDialog options({&dynamic_cast<host::IOptionsPage &>(*snapin)});
        options.show();
        SaveScreenshot(options, QStringLiteral("host-options-dialog.png"));
        const auto *frame = options.findChild<seo::TSEOOptionsTabFrame *>();
        ASSERT_NE(frame, nullptr);
        for (const QLineEdit *edit : frame->findChildren<QLineEdit *>()) {
            if (!edit->objectName().endsWith(QLatin1String("DirectoryE")))
                continue;
            SCOPED_TRACE(edit->objectName().toStdString());
            // The text's width and the frame and margins of the edit around it.
            EXPECT_GT(edit->width(), edit->fontMetrics().horizontalAdvance(edit->text()) + 10)
                << "the whole folder is seen";
        }
    }

    host::WidgetUserInteraction ui;
    QString openedAt;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        openedAt = dialog->directory().absolutePath();
        dialog->resize(720, 420);
        // The folders are listed as the file system answers, then sorted by name.
        const auto *list = dialog->findChild<QListView *>(QStringLiteral("listView"));
        ASSERT_NE(list, nullptr);
        const auto shown = [list] {
            QStringList names;
            for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row)
                names << list->model()->index(row, 0, list->rootIndex()).data().toString();
            return names;
        };
        const QStringList months{"2026-10", "2026-11", "2026-12"};
        EXPECT_TRUE(QTest::qWaitFor([&] { return shown() == months; })) << shown().join(u' ').toStdString();
        SaveScreenshot(*dialog, QStringLiteral("folder-dialog.png"));
        dialog->reject();
    });
    EXPECT_EQ(ui.BrowseFolder(seo::res::FILES_DIR_TITLE, pdf), QString());
    EXPECT_EQ(openedAt, pdf);
}

} // namespace
