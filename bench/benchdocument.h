#pragma once

#include <QByteArray>

// Pieces of the generated UBL 2.1 despatch advices that the reading benchmarks time. In the
// order of the document: the header, then the benchmark's own additional document references,
// the parties and the shipment, the lines, the end.
namespace benchdocument {

// The XML declaration, the root element with its namespaces, and the header elements up to
// and including the order reference.
QByteArray Header();
// The supplier and the customer and the shipment.
QByteArray PartiesAndShipment();
// A despatch line with the given number.
QByteArray Line(int number);
QByteArray End();

} // namespace benchdocument
