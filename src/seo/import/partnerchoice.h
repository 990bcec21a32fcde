#pragma once

#include <edispatchnote/envelope.h>

#include <QString>

namespace seo {

// What the import does with one party of a document, decided before anything is written.
struct TPartnerChoice {
    enum class Kind {
        None,     // no partner: the company itself, or a party without tax number
        Existing, // a partner of the host, possibly with details the user agreed to update
        New,      // a partner the user agreed to add
    };
    Kind What = Kind::None;
    // The party as the document gives it.
    edn::TParty Party;
    // Existing: the partner found.
    qint64 PartnerId = 0;
    // Existing: the document's registration number and public-funds number replace the
    // stored ones.
    bool UpdateNumber = false;
    bool UpdateDebtorCompanyNumber = false;
};

} // namespace seo
