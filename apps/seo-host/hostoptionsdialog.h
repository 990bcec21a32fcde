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

    void accept() override;

private:
    QList<host::IOptionsPage *> m_pages;
};

} // namespace seohost
