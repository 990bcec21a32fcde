#include "requestrefusal.h"

#include <seo/domain/actionstate.h>
#include <seo/domain/resourcestrings.h>
#include <seo/store/sqldataset.h>

#include <functional>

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
    // The rule says whether, not why. The facts of the row are changed one at a time: the
    // first whose change alone would allow the request is the reason; the status when none is.
    const auto allowedWith = [&](const std::function<void(seo::TRowSnapshot &)> &change) {
        seo::TRowSnapshot changed = row;
        change(changed);
        return seo::ActionAvailability(action, changed).Enabled;
    };
    if (row.DocumentId <= 0 && allowedWith([](seo::TRowSnapshot &r) { r.DocumentId = 1; }))
        return seo::res::SEO_REQUEST_NEEDS_LINK;
    if (allowedWith([](seo::TRowSnapshot &r) { r.AwaitedRequests.clear(); }))
        return QStringLiteral("Zahtev „%1“ za dokument %2 čeka ishod prethodnog zahteva iste "
                              "vrste; ishod donose SEO promene (seo-cli fetch-changes).")
            .arg(request, number);
    if (allowedWith([](seo::TRowSnapshot &r) {
            r.HasTransportationStart = !r.HasTransportationStart;
        }))
        return QStringLiteral("Zahtev „%1“ ne šalje se za dokument %2: početak vožnje %3.")
            .arg(request, number,
                 row.HasTransportationStart ? QStringLiteral("je već prijavljen")
                                            : QStringLiteral("još nije prijavljen"));
    return QStringLiteral("Zahtev „%1“ ne šalje se za dokument %2 u statusu „%3“.")
        .arg(request, number, list.Text(QStringLiteral("status")));
}
