/*
 * Edits the import defaults held by the data module: a silent-import switch, the partner type,
 * whether to use the supplier's document date, the default warehouse, and a product type for each
 * of three document kinds. OptionsToControls fills the combo lists from the database when
 * connected, sets up the product-type grid and shows the current options. ControlsToOptions writes
 * the controls back into the same options object and leaves saving to the caller.
 */
#include "seooptionsimporttabframe.h"

#include <seo/module/moduleobjects.h>
#include <seo/store/seodm.h>

#include <host/hostfunctions.h>
#include <host/hosttexts.h>
#include <host/valuelisteditor.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

namespace seo {

namespace {

// Keys of the product-type grid; OptionsToControls and ControlsToOptions read and write through
// these same keys.
const QString KeyInvoice = QStringLiteral("Invoice");
const QString KeyAdvanceInvoice = QStringLiteral("AdvanceInvoice");
const QString KeyCharge = QStringLiteral("Charge");

// The distinct, non-blank values in their first order.
QStringList Distinct(const QStringList &values)
{
    QStringList distinct;
    for (const QString &value : values) {
        // A value that is blank after trimming is skipped, but kept values keep their own spacing.
        // From {"A", "", "A", " ", "B"} it returns {"A", "B"}, while "A" and "A " would both stay.
        if (!value.trimmed().isEmpty() && !distinct.contains(value))
            distinct << value;
    }
    return distinct;
}

void FillList(QComboBox *combo, const QStringList &items)
{
    // Both combos are editable, so the current text is saved and put back after the refill, even
    // if the new items don't contain it.
    const QString text = combo->currentText();
    combo->clear();
    combo->addItems(items);
    combo->setCurrentText(text);
}

} // namespace

TSEOOptionsImportTabFrame::TSEOOptionsImportTabFrame(QWidget *parent)
    : QWidget(parent)
    , SilentImportCB(new QCheckBox(
          QStringLiteral("Probaj tihi uvoz podataka gde god je to moguće"), this))
    , PartnerTypeCB(new QComboBox(this))
    , ProductTypeVLE(new host::TValueListEditor(this))
    , UseDateOfSupplyersDocumentCB(new QCheckBox(
          QStringLiteral("Koristite datum dokumenta dobavljača kao datum dokumenta"), this))
    , DefWarehouseNameCB(new QComboBox(this))
{
    setObjectName(QStringLiteral("SEOOptionsImportTabFrame"));
    SilentImportCB->setObjectName(QStringLiteral("SilentImportCB"));
    PartnerTypeCB->setObjectName(QStringLiteral("PartnerTypeCB"));
    ProductTypeVLE->setObjectName(QStringLiteral("ProductTypeVLE"));
    UseDateOfSupplyersDocumentCB->setObjectName(QStringLiteral("UseDateOfSupplyersDocumentCB"));
    DefWarehouseNameCB->setObjectName(QStringLiteral("DefWarehouseNameCB"));
    PartnerTypeCB->setEditable(true);
    DefWarehouseNameCB->setEditable(true);

    auto *partner = new QGroupBox(QStringLiteral("Partner - podrazumevane vrednosti"), this);
    auto *partnerLayout = new QFormLayout(partner);
    partnerLayout->addRow(QStringLiteral("Tip:"), PartnerTypeCB);

    auto *product = new QGroupBox(QStringLiteral("Proizvod - podrazumevane vrednosti"), this);
    auto *productLayout = new QVBoxLayout(product);
    productLayout->addWidget(new QLabel(QStringLiteral("Tip proizvoda za tip dokumenta:"),
                                        product));
    productLayout->addWidget(ProductTypeVLE);
    // Tall enough for three rows of the grid plus its header, with 4 pixels to spare.
    ProductTypeVLE->setMinimumHeight(ProductTypeVLE->verticalHeader()->defaultSectionSize() * 3
                                     + ProductTypeVLE->horizontalHeader()->sizeHint().height()
                                     + 4);

    auto *document = new QGroupBox(QStringLiteral("Dokument - podrazumevane vrednosti"), this);
    auto *documentLayout = new QFormLayout(document);
    documentLayout->addRow(UseDateOfSupplyersDocumentCB);
    documentLayout->addRow(QStringLiteral("Lokalni podrazumevani magacin:"), DefWarehouseNameCB);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(SilentImportCB);
    layout->addWidget(partner);
    layout->addWidget(product, 1);
    layout->addWidget(document);
}

void TSEOOptionsImportTabFrame::SetSearchProps()
{
    host::TValueListEditor &vle = *ProductTypeVLE;
    const std::pair<QString, QString> keys[] = {
        {KeyInvoice, host::res::DOC_INVOICE_CAPTION},
        {KeyAdvanceInvoice, host::res::DOC_ADVANCE_INVOICE_CAPTION},
        {KeyCharge, host::res::DOC_CHARGE_CAPTION},
    };
    for (const auto &[key, caption] : keys) {
        // A key is added only once, but its caption, style and pick list are set on every call,
        // and SetPickList replaces the list instead of adding to it.
        if (!vle.HasKey(key))
            vle.AddKey(key);
        vle.SetCaption(key, caption);
        vle.SetEditStyle(key, host::TValueListEditor::EditStyle::PickList);
        vle.SetPickList(key, host::ProdTypeCaptions());
        // Typed characters are discarded: a product type comes from the list only.
        vle.SetTypingBlocked(key, true);
    }
}

void TSEOOptionsImportTabFrame::OptionsToControls()
{
    TSEODM &dm = *SEODM();
    // Without a connection the combos keep their earlier items, and only the values below are set.
    if (dm.IsConnected()) {
        FillList(PartnerTypeCB,
                 Distinct(dm.GetFieldValues(QStringLiteral("partner"),
                                            QStringLiteral("partnertype"))));
        FillList(DefWarehouseNameCB,
                 Distinct(dm.GetFieldValues(QStringLiteral("warehouse"), QStringLiteral("name"),
                                            {{QStringLiteral("active"), QStringLiteral("y")}})));
    }
    // The grid's keys must exist before the SetValue calls below write into them.
    SetSearchProps();
    const ImportOptions &options = dm.Import();
    SilentImportCB->setChecked(options.SilentImport);
    PartnerTypeCB->setCurrentText(options.PartnerType);
    UseDateOfSupplyersDocumentCB->setChecked(options.UseSuppliersDocumentDate);
    DefWarehouseNameCB->setCurrentText(options.DefaultWarehouseName);
    // Product types are stored as names, and the grid shows their captions; they are converted
    // here and converted back in ControlsToOptions.
    ProductTypeVLE->SetValue(KeyInvoice, host::GetProdTypeCaption(options.InvoiceProductType));
    ProductTypeVLE->SetValue(KeyAdvanceInvoice,
                             host::GetProdTypeCaption(options.AdvanceInvoiceProductType));
    ProductTypeVLE->SetValue(KeyCharge, host::GetProdTypeCaption(options.ChargeProductType));
}

void TSEOOptionsImportTabFrame::ControlsToOptions()
{
    // Committing first takes in a value still open in the grid's editor.
    ProductTypeVLE->CommitEdit();
    // This writes into the data module's options only; nothing is saved here.
    ImportOptions &options = SEODM()->Import();
    options.SilentImport = SilentImportCB->isChecked();
    options.PartnerType = PartnerTypeCB->currentText();
    options.UseSuppliersDocumentDate = UseDateOfSupplyersDocumentCB->isChecked();
    options.DefaultWarehouseName = DefWarehouseNameCB->currentText();
    options.InvoiceProductType = host::GetProdTypeName(ProductTypeVLE->Value(KeyInvoice));
    options.AdvanceInvoiceProductType =
        host::GetProdTypeName(ProductTypeVLE->Value(KeyAdvanceInvoice));
    options.ChargeProductType = host::GetProdTypeName(ProductTypeVLE->Value(KeyCharge));
}

} // namespace seo
