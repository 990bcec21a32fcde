#pragma once

#include <QString>
#include <QVariant>

#include <functional>

namespace seo {

class SqlDataSet;

// One column of a dataset: its name, label, whether it belongs to the table that posts write
// to, and how it is shown and typed in.
struct DataField {
    // row: the row the value is from, for a text that depends on other columns of it.
    using GetText =
        std::function<QString(const SqlDataSet &dataSet, int row, const QVariant &value)>;
    using SetText = std::function<QVariant(const SqlDataSet &dataSet, const QString &text)>;

    QString Name;
    QString DisplayLabel;
    // Filled by the statement but not a column of the update table (joins, expressions).
    bool Calculated = false;
    bool Required = false;
    GetText OnGetText;
    SetText OnSetText;
};

} // namespace seo
