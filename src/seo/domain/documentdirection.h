#pragma once

#include <QString>
#include <QVariant>

namespace seo {

// How a document stands to the company, read from its stored direction and type: the list's
// direction text, its direction picture and the navigator's direction search all read it here.
enum class TDocumentDirection { None, Outbound, Inbound, Assigned };

// The reading of seodirection for a document type. -1 is the supplier's side and 1 the
// customer's; the supplier issues despatch advices (and invoices and credit notes), so for
// them -1 is outbound. Only a receipt advice ("J") is issued by the customer and reads the
// other way round; every other type, an empty one too, reads as a despatch advice. 0 is
// assigned whatever the type; a null, non-numeric or other direction is None.
TDocumentDirection ReadDirection(const QVariant &seodirection, const QString &type);

// "Izlazni", "Ulazni", "Dodeljeni"; empty for None.
QString DirectionText(TDocumentDirection direction);
// The text of a stored direction and type.
QString DirectionText(const QVariant &seodirection, const QString &type);
// The reading a text names; None for any text other than the three exactly.
TDocumentDirection DirectionFromText(const QString &text);
// The condition on the list query (alias sd) that holds exactly for the rows of a reading;
// empty for None.
QString DirectionCondition(TDocumentDirection direction);

// Whether the goods of a document come to the company: it is the customer (seodirection 1),
// whoever issued the document. A linked document's route then runs from the partner's address
// to the company's warehouse, otherwise from the warehouse to the partner's address. A receipt
// advice follows the goods of its despatch advice, so it reads the same way.
bool GoodsComeToCompany(const QVariant &seodirection);
// The same as a condition on the list query (alias sd).
QString GoodsComeToCompanyCondition();

} // namespace seo
