#pragma once

#include <QString>
#include <QStringList>

namespace seo {

// One condition on the document list (aliases as in the list statement: sd, d, p, w, pa, u,
// ds) and the aliases of the joined tables it reads, so that a statement that needs no other
// column of them can leave their joins out.
struct ListCondition {
    QString Sql;
    QStringList Tables;

    bool operator==(const ListCondition &) const = default;
};

} // namespace seo
