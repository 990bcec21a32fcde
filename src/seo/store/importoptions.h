#pragma once

#include <QString>

namespace seo {

// Defaults of the import page of the options dialog; held in memory only, empty on each load.
struct ImportOptions {
    bool SilentImport = false;
    QString PartnerType;
    bool UseSuppliersDocumentDate = false;
    QString InvoiceProductType;
    QString AdvanceInvoiceProductType;
    QString ChargeProductType;
    QString DefaultWarehouseName;
};

} // namespace seo
