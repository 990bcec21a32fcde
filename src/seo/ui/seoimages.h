#pragma once

#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QVariant>

// The pictures of the module and its document list: tool bar and menu entries, and the
// direction and type icons of the grid. Drawn in code, sharp at 16 by 16 and at twice that size.
namespace seo::images {

// Indexes into the list that SeoImageList returns.
enum Index {
    Add = 0,
    Edit = 1,
    Delete = 2,
    Changes = 3,
    XmlFiles = 4,
    TaxExemptions = 5,
    Subscribe = 6,
    Options = 7,
    Inbound = 8,
    Outbound = 9,
    Columns = 10,
    Find = 11,
    Assigned = 12,
    ReceiptAdvice = 13,
    DespatchAdvice = 14,
    Count = 15,
};

// The fifteen pictures in index order.
QList<QIcon> SeoImageList();
// A picture of the list drawn size by size pixels, for a form that shows it large.
QPixmap LargeImage(Index index, int size);
// The module's own picture, which the host shows for it.
QIcon ModuleImage();

// The picture of the list's direction column for a row, -1 for none: outbound, inbound or
// assigned, as ReadDirection reads the row.
int DirectionImage(const QVariant &seodirection, const QString &type);
// The picture of the list's type column, -1 for none.
int TypeImage(const QString &type);

} // namespace seo::images
