#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QComboBox;
class QLineEdit;

namespace seo {

class SqlDataSet;

// Binds line edits and combo boxes to fields of a dataset's current row: they show the fields'
// display texts and follow the row as it moves, is edited, saved or cancelled. What the user
// types into an editable edit goes into the row, which is put into edit state for it.
class DataControls : public QObject {
    Q_OBJECT

public:
    DataControls(SqlDataSet &dataSet, QObject *parent);

    void Bind(QLineEdit *edit, const QString &field);
    // Shows the item whose text is the field's display text.
    void Bind(QComboBox *combo, const QString &field);

    // Shows the current row again.
    void Show();

Q_SIGNALS:
    // The controls show the row anew; the row or its state may have changed.
    void Shown();

private:
    struct Binding {
        QPointer<QLineEdit> Edit;
        QPointer<QComboBox> Combo;
        QString Field;
    };

    SqlDataSet &m_dataSet;
    QList<Binding> m_bindings;
    bool m_showing = false;
};

} // namespace seo
