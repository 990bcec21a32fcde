#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;

namespace host {
class TValueListEditor;
}

namespace seo {

// The import defaults: silent import, the partner type of added partners, the product type
// of each invoice kind, the supplier's document date and the local warehouse. Held in the
// data module's memory only.
class TSEOOptionsImportTabFrame : public QWidget {
    Q_OBJECT

public:
    explicit TSEOOptionsImportTabFrame(QWidget *parent = nullptr);

    // Fills the lists from the host's tables, builds the product keys, then shows the options.
    void OptionsToControls();
    // The controls into the data module's import options.
    void ControlsToOptions();
    // The three product keys with their captions and the product-type pick list.
    void SetSearchProps();

    QCheckBox *SilentImportCB;
    QComboBox *PartnerTypeCB;
    host::TValueListEditor *ProductTypeVLE;
    QCheckBox *UseDateOfSupplyersDocumentCB;
    QComboBox *DefWarehouseNameCB;
};

} // namespace seo
