/*
 * Builds the login dialog from the user table. Each row becomes a combo-box item that shows the
 * full name and keeps the userid as its data, ordered by last name and then first name. HasUsers
 * tells whether anyone can be chosen, and UserId reads the chosen item's data.
 */
#include "logindialog.h"

#include <host/sqlerror.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>

namespace seohost {

LoginDialog::LoginDialog(QSqlDatabase connection, QWidget *parent)
    : QDialog(parent)
    , m_users(new QComboBox(this))
{
    setWindowTitle(QStringLiteral("Prijava"));
    QSqlQuery query(connection);
    host::ExecOrThrow(query, QStringLiteral(
        "SELECT userid, CONCAT(firstname, ' ', lastname) FROM `user` ORDER BY lastname, firstname"));
    while (query.next())
        m_users->addItem(query.value(1).toString(), query.value(0));

    auto *form = new QFormLayout(this);
    form->addRow(new QLabel(QStringLiteral("Izaberite korisnika koji radi u programu."), this));
    form->addRow(QStringLiteral("&Korisnik:"), m_users);
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("&Prijavi se"), QDialogButtonBox::AcceptRole)
        ->setDefault(true);
    buttons->addButton(QStringLiteral("&Otkaži"), QDialogButtonBox::RejectRole);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

qint64 LoginDialog::UserId() const
{
    // With no items, currentData is an invalid QVariant, so the result is 0.
    return m_users->currentData().toLongLong();
}

bool LoginDialog::HasUsers() const
{
    return m_users->count() > 0;
}

} // namespace seohost
