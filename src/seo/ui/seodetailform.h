#pragma once

#include <host/customdetailform.h>

namespace seo {

// The detail form of the current document of the list. For now an empty dialog captioned with
// the document's number; its pages and actions come with the document actions.
class TSEODetailForm : public host::TCustomDetailForm {
    Q_OBJECT

public:
    explicit TSEODetailForm(QWidget *owner);
};

} // namespace seo
