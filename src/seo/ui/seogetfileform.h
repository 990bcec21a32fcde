#pragma once

#include <QDialog>
#include <QStringList>

class QAction;
class QFrame;
class QListWidget;
class QMenu;
class QPushButton;

namespace seo {

// Collects local files for a request: chosen in the file dialog or dropped from the desktop
// onto the panel. Each file name is listed once; a file the attachment rule refuses is not
// listed, and the user is told why. The full paths are read after OK.
class TSEOGetFileForm : public QDialog {
    Q_OBJECT

public:
    using TFilePathList = QStringList;

    explicit TSEOGetFileForm(QWidget *owner);

    // The full path of each listed file, in list order.
    const TFilePathList &FilePaths() const { return m_filePaths; }

    // Adds the dropped files in drop order, each unless its file name is listed already or the
    // attachment rule refuses it.
    void HandleDropFiles(const QStringList &paths);
    // True when a line of the list equals name exactly.
    static bool isAlrearyInList(const QListWidget &list, const QString &name);

    QFrame *Panel1;
    QPushButton *Button1;
    QListWidget *ListBox1;
    QMenu *FileListPM;
    QAction *pickFileAction;
    QAction *removeItemAction;
    QAction *clearItemAction;
    QPushButton *OKButton;
    QPushButton *CancelButton;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void AddFile(const QString &path);
    void pickFileActionExecute();
    void removeItemActionExecute();
    void clearItemActionExecute();
    // Enables remove and clear as the list allows.
    void UpdateActions();

    TFilePathList m_filePaths;
};

} // namespace seo
