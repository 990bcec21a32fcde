#include "seoviewerform.h"

#include "datasetmodel.h"

#include <seo/domain/resourcestrings.h>
#include <seo/entry/moduleobjects.h>
#include <seo/store/seodm.h>

#include <QHeaderView>
#include <QTableView>

namespace seo {

TSEOViewerForm::TSEOViewerForm(QWidget *parent)
    : TCustomViewerForm(parent)
    , m_model(new DataSetModel(*SEODM()->SeoDocumentZQ,
                               {{QStringLiteral("seodirection"), res::SEO_DIRECTION},
                                {QStringLiteral("type"), res::SEO_TYPE},
                                {QStringLiteral("number"), {}},
                                {QStringLiteral("despatchaddress"), {}},
                                {QStringLiteral("DocPartner"), {}},
                                {QStringLiteral("deliveryaddress"), {}},
                                {QStringLiteral("documentissuedate"), {}},
                                {QStringLiteral("estimateddespatchdatetime"), {}},
                                {QStringLiteral("actualdespatchdatetime"), {}},
                                {QStringLiteral("status"), {}}},
                               this))
{
    DBG()->setModel(m_model);
    const int widths[] = {70, 40, 120, 240, 120, 240, -1, -1, -1, 100};
    for (int column = 0; column < int(std::size(widths)); ++column) {
        if (widths[column] > 0)
            DBG()->setColumnWidth(column, widths[column]);
    }
}

} // namespace seo
