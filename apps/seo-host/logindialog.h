#pragma once

#include <QDialog>
#include <QSqlDatabase>

class QComboBox;

namespace seohost {

// Asks who is working: one of the users of the "user" table.
class LoginDialog : public QDialog {
    Q_OBJECT

public:
    LoginDialog(QSqlDatabase connection, QWidget *parent = nullptr);

    qint64 UserId() const;
    bool HasUsers() const;

private:
    QComboBox *m_users;
};

} // namespace seohost
