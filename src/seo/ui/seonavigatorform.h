#pragma once

#include <host/customnavigatorform.h>

#include <QHash>

namespace seo {

// The search panel beside the document list: ten keys (direction, type, number, status,
// dates, object codes, partner, transaction id) whose values filter and sort the list.
class TSEONavigatorForm : public host::TCustomNavigatorForm {
    Q_OBJECT

public:
    explicit TSEONavigatorForm(QWidget *parent = nullptr);

    // The keys are built once, on the first show on a connected data module.
    bool SearchKeysBuilt() const { return m_searchKeysBuilt; }
    void MarkSearchKeysBuilt() { m_searchKeysBuilt = true; }

    // Adds the keys with their captions, pick lists and edit styles.
    void SetSearchProps() override;
    // Reopens the list under the condition of the values, newest documents first.
    void FindButtonClick() override;

    // The list's statement for the current values.
    QString ParseSQL() const;
    // The value of each key.
    QHash<QString, QString> SearchValues() const;

protected:
    // Dates from the date picker, the partner from the host's partner picker.
    void SearchVLEEditButtonClick(const QString &key) override;

private:
    bool m_searchKeysBuilt = false;
};

} // namespace seo
