#pragma once

#include "seo/domain/mapdesc.h"

#include <QString>
#include <QStringList>

#include <array>

namespace seo {

// The document status codes and event-type codes of the service with their captions, and the
// lookups the data module uses to show a stored code and to store a chosen caption.
class SeoVocabulary {
public:
    // The ten status codes in the order of the status pick list.
    static const std::array<TMapDesc, 10> &CSeoMap();
    // The event-type codes: a category ("DocumentRequest", "DespatchSupplier",
    // "DeliveryCustomer", "Carrier"), a dot and the event's name.
    static const std::array<TMapDesc, 35> &CSeoETMap();

    // The caption of a status code, compared case-sensitively; empty when unknown.
    static QString GetSeoDescription(const QString &code);
    // The status code of a caption; empty when unknown.
    static QString GetSeoName(const QString &caption);
    // The caption of an event type; empty for a type the map does not know yet.
    static QString GetSeoETDescription(const QString &code);
    // Appends the status captions in map order; entries already in list stay.
    static void FillSeoCaptions(QStringList &list);
};

} // namespace seo
