/*
 * Turns the availability rule's verdict on a request into the message the user reads. A request
 * not offered for this document names the document's type and direction. A disabled request quotes
 * the rule's reason. An enabled request gives an empty string.
 */
#include "requestrefusal.h"

#include <seo/domain/actionstate.h>
#include <seo/store/sqldataset.h>

QString RequestRefusal(seo::TActionId action, const QString &request, const seo::SqlDataSet &list,
                       const seo::TRowSnapshot &row)
{
    const seo::TActionState state = seo::ActionAvailability(action, row);
    const QString number = list.Value(QStringLiteral("number")).toString();
    if (!state.Visible)
        return QStringLiteral("Zahtev „%1“ ne šalje se za dokument %2 (tip %3, smer %4).")
            .arg(request, number, list.Text(QStringLiteral("type")),
                 list.Text(QStringLiteral("seodirection")));
    if (state.Enabled)
        return {};
    // The reason the detail form shows on the disabled button.
    return QStringLiteral("Zahtev „%1“ za dokument %2 se ne šalje. %3")
        .arg(request, number, state.Reason);
}
