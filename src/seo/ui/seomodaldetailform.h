#pragma once

#include <host/customdetailform.h>

#include <QStringList>

class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;

namespace seo {

// A small dialog of a document action: a block of text (statistics, invoice details), or a
// list of links each web link of which a double click opens in its associated program.
class TSEOModalDetailForm : public host::TCustomDetailForm {
    Q_OBJECT

public:
    // linkList: show the lines as links; otherwise as text.
    TSEOModalDetailForm(QWidget *owner, const QString &caption, int width, int height,
                        const QStringList &lines, bool linkList);

    QPlainTextEdit *StatisticsMemo;
    QListWidget *ExternalRefLinkListLB;

private:
    void ExternalRefLinkListLBDblClick(QListWidgetItem *item);
};

} // namespace seo
