#pragma once

#include <QDialog>

namespace host {
class IOptionsPage;
}

namespace seohost {

// The host's options dialog: one page per module that offers one.
class HostOptionsDialog : public QDialog {
    Q_OBJECT

public:
    HostOptionsDialog(QList<host::IOptionsPage *> pages, QWidget *parent = nullptr);
    ~HostOptionsDialog() override;

    // Every page is asked first; the dialog stays open while one refuses its values.
    void accept() override;

private:
    QList<host::IOptionsPage *> m_pages;
};

} // namespace seohost
