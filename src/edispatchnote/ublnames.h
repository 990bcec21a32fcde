#pragma once

#include <QStringView>

// The XML namespaces of UBL 2.1 and of the country extension, shared by reader and writer.
namespace edn::ubl {

inline constexpr QStringView kCbc =
    u"urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2";
inline constexpr QStringView kCac =
    u"urn:oasis:names:specification:ubl:schema:xsd:CommonAggregateComponents-2";
inline constexpr QStringView kExt =
    u"urn:oasis:names:specification:ubl:schema:xsd:CommonExtensionComponents-2";
inline constexpr QStringView kSbt = u"http://mfin.gov.rs/srbdt/srbdtext";
inline constexpr QStringView kDespatchAdvice =
    u"urn:oasis:names:specification:ubl:schema:xsd:DespatchAdvice-2";
inline constexpr QStringView kReceiptAdvice =
    u"urn:oasis:names:specification:ubl:schema:xsd:ReceiptAdvice-2";
inline constexpr QStringView kApplicationResponse =
    u"urn:oasis:names:specification:ubl:schema:xsd:ApplicationResponse-2";

inline constexpr QStringView kApplicationResponseCustomization =
    u"urn:fdc:mfin.gov.rs:logistics:trns:application_response:1:2025.12";

// The tax scheme prefix and the public-funds prefix of the country profile.
inline constexpr QStringView kTaxPrefix = u"RS";
inline constexpr QStringView kPublicFundsPrefix = u"JBKJS:";
// The electronic address scheme of Serbian tax numbers.
inline constexpr QStringView kEndpointScheme = u"9948";

} // namespace edn::ubl
