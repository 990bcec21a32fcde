#pragma once

#include <QString>

#include <optional>

namespace seo {

// A licence plate as the host keeps it: the registration area ("BG") and the rest ("123AB").
struct TLicensePlate {
    QString Area;
    QString Number;

    bool operator==(const TLicensePlate &) const = default;
};

// The plate as written in a document ("BG 123-AB", "bg123ab", "ČA-123-AB"): blanks and hyphens
// removed, every letter upper-cased (Č, Š and Ž too), the first two characters the area and
// the rest the number. nullopt when either part would be empty.
std::optional<TLicensePlate> SplitLicensePlate(const QString &plate);

} // namespace seo
