#pragma once

#include <seo/store/listcondition.h>

#include <host/customnavigatorform.h>
#include <host/partnerdesc.h>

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
    // Reopens the list under the conditions of the values, in the list's order; a value that
    // cannot be read is named in a message and the list stays as it was.
    void FindButtonClick() override;
    // Clears the values and shows the whole list again.
    void ClearButtonClick() override;

    // The list's conditions for the current values; raises host::Error for a date that
    // cannot be read.
    QList<ListCondition> ParseSQL() const;
    // The value of each key.
    QHash<QString, QString> SearchValues() const;

protected:
    // Dates from the date picker, the partner from the host's partner picker.
    void SearchVLEEditButtonClick(const QString &key) override;

private:
    // Reopens the list under conditions, keeping its order; the first row becomes current.
    static void ShowList(QList<ListCondition> conditions, const QString &text);
    // The keys with values as the user reads them, for the list's status bar.
    QString FilterText() const;

    bool m_searchKeysBuilt = false;
    // The partner last picked from the host's picker.
    host::TPartnerDesc m_pickedPartner;
};

} // namespace seo
