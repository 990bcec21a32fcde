#include "seodetailform.h"

#include <seo/module/moduleobjects.h>
#include <seo/store/seodm.h>

#include <QPushButton>
#include <QTabWidget>

namespace seo {

TSEODetailForm::TSEODetailForm(QWidget *owner)
    : TCustomDetailForm(owner)
{
    setObjectName(QStringLiteral("SEODetailForm"));
    const SqlDataSet &list = *SEODM()->SeoDocumentZQ;
    setWindowTitle(list.Text(QStringLiteral("DocumentNumber")));
    PageControl()->hide();
    ApplyButton()->hide();
    resize(640, 480);
    FormCreate();
}

} // namespace seo
