#pragma once

#include <QDialog>

class QPushButton;
class QTabWidget;

namespace seo {

class TSEOOptionsImportTabFrame;
class TSEOOptionsTabFrame;

// The module's options dialog: the general options and, when offered, the import defaults.
// OK stores the general options once every folder can be written; Cancel stores nothing.
class TSEOOptionsForm : public QDialog {
    Q_OBJECT

public:
    static constexpr int HelpContext = 19009;

    explicit TSEOOptionsForm(QWidget *owner);

    QTabWidget *PageControl;
    TSEOOptionsTabFrame *GeneralFrame;
    TSEOOptionsImportTabFrame *ImportFrame;
    QPushButton *OKButton;
    QPushButton *CancelButton;

private:
    void FormCreate();
    void OKButtonClick();
    void CancelButtonClick();
};

} // namespace seo
