/*
 * Shows a read-only dialog of lines, either as plain text or as a list of links. The constructor
 * hides the base form's page control and its apply and cancel buttons, puts both widgets in the
 * client layout and leaves only one of them visible. A double click opens a line only when it is a
 * web link.
 */
#include "seomodaldetailform.h"

#include <seo/domain/openpolicy.h>
#include <seo/domain/resourcestrings.h>
#include <seo/module/moduleobjects.h>

#include <host/iuserinteraction.h>

#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace seo {

TSEOModalDetailForm::TSEOModalDetailForm(QWidget *owner, const QString &caption, int width,
                                         int height, const QStringList &lines, bool linkList)
    : TCustomDetailForm(owner)
    , StatisticsMemo(new QPlainTextEdit(this))
    , ExternalRefLinkListLB(new QListWidget(this))
{
    setObjectName(QStringLiteral("SEOModalDetailForm"));
    StatisticsMemo->setObjectName(QStringLiteral("StatisticsMemo"));
    ExternalRefLinkListLB->setObjectName(QStringLiteral("ExternalRefLinkListLB"));
    StatisticsMemo->setReadOnly(true);
    // Of the base form's buttons only OK remains, and it also answers Escape.
    PageControl()->hide();
    CustomApply->setVisible(false);
    CustomCancel->setVisible(false);
    SetEscapeButton(OKButton());
    ClientLayout()->addWidget(StatisticsMemo);
    ClientLayout()->addWidget(ExternalRefLinkListLB);

    setWindowTitle(caption);
    resize(width, height);
    if (linkList) {
        StatisticsMemo->hide();
        // Only web links open; any other (file:, a share, a script) is shown as written.
        for (const QString &line : lines) {
            auto *item = new QListWidgetItem(line, ExternalRefLinkListLB);
            if (IsWebLink(line)) {
                item->setToolTip(QStringLiteral("Dvoklik otvara vezu"));
            } else {
                // Lines that won't open take the palette's disabled text colour, so they read as
                // inactive.
                item->setForeground(palette().brush(QPalette::Disabled, QPalette::Text));
                item->setToolTip(res::SEO_LINK_NOT_OPENED);
            }
        }
    } else {
        ExternalRefLinkListLB->hide();
        StatisticsMemo->setPlainText(lines.join(QLatin1Char('\n')));
    }
    // Only a double click on a line opens it; one on the empty part of the list does not.
    connect(ExternalRefLinkListLB, &QListWidget::itemDoubleClicked, this,
            &TSEOModalDetailForm::ExternalRefLinkListLBDblClick);
    // Called last, once every widget and item exists.
    FormCreate();
}

void TSEOModalDetailForm::ExternalRefLinkListLBDblClick(QListWidgetItem *item)
{
    // The link test is repeated here because every line can be double-clicked, whether it opens or
    // not. The text is trimmed before it is passed on.
    if (item && IsWebLink(item->text()))
        UserInteraction().OpenWithAssociatedProgram(item->text().trimmed());
}

} // namespace seo
