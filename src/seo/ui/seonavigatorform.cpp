#include "seonavigatorform.h"

namespace seo {

TSEONavigatorForm::TSEONavigatorForm(QWidget *parent)
    : TCustomNavigatorForm(parent)
{}

} // namespace seo
