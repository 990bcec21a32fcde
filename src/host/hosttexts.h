#pragma once

#include <QString>

// The host's own texts that modules quote. The names are those of the host's resource strings
// without their leading underscore (which C++ reserves).
namespace host::res {

// "%1" is the caption of the missing module.
inline const QString CMN_NO_MODULE = QStringLiteral("Modul „%1“ nije dostupan u ovoj instalaciji.");
inline const QString CMN_MOD_SECURITY_NAME = QStringLiteral("Sigurnost");
inline const QString CMN_MOD_DOCUMENT_NAME = QStringLiteral("Dokumenti");
inline const QString CMN_MOD_PARTNER_NAME = QStringLiteral("Partneri");

inline const QString DOC_DESPATCH_ADVICE_CAPTION = QStringLiteral("Otpremnica");
inline const QString DOC_RECEIPT_ADVICE_CAPTION = QStringLiteral("Prijemnica");
inline const QString DOC_INVOICE_CAPTION = QStringLiteral("Faktura");
inline const QString DOC_CREDIT_NOTE_CAPTION = QStringLiteral("Knjižno odobrenje");
inline const QString DOC_ADVANCE_INVOICE_CAPTION = QStringLiteral("Avansna faktura");
inline const QString DOC_CHARGE_CAPTION = QStringLiteral("Zaduženje");

inline const QString CMN_SAVE_CHANGES = QStringLiteral("Da li želite da sačuvate izmene?");

// "%1" is the caption of the field.
inline const QString FIELD_MUST_HAVE_VALUE = QStringLiteral("Polje „%1“ mora imati vrednost.");
inline const QString FOLDER_NOT_GIVEN = QStringLiteral("Direktorijum nije naveden.");
// "%1" is the folder.
inline const QString FOLDER_CANNOT_BE_MADE =
    QStringLiteral("Direktorijum „%1“ ne postoji i ne može da se napravi.");
inline const QString FOLDER_NOT_WRITABLE =
    QStringLiteral("U direktorijum „%1“ ne može da se upisuje.");

// "%1" is the server, "%2" the driver's reason.
inline const QString DB_CANNOT_CONNECT =
    QStringLiteral("Veza sa bazom podataka %1 nije uspostavljena.\r\nRazlog: %2");

// A value that does not fit its column: "%1" is the field (table.column), "%2" the value's
// length or the value, "%3" the limit.
inline const QString VALUE_TOO_LONG_CHARACTERS =
    QStringLiteral("Vrednost polja „%1“ ima %2 znakova, a dozvoljeno je najviše %3.");
inline const QString VALUE_TOO_LONG_BYTES =
    QStringLiteral("Vrednost polja „%1“ ima %2 bajtova, a dozvoljeno je najviše %3.");
inline const QString VALUE_ABOVE_RANGE =
    QStringLiteral("Vrednost polja „%1“ (%2) je van dozvoljenog opsega (najviše %3).");
inline const QString VALUE_BELOW_RANGE =
    QStringLiteral("Vrednost polja „%1“ (%2) je van dozvoljenog opsega (najmanje %3).");

} // namespace host::res
