#pragma once

#include "importquestions.h"
#include "partnerchoice.h"

#include <seo/domain/companyinfodesc.h>

#include <QHash>

#include <optional>

namespace seo {

class ImportLookups;

// Decides, asking the user where the host's partners and the document differ, what the import
// does with each party, before anything is written: the company itself gets no partner; a
// party of the host's partners is that partner, and the user may agree to take over a
// registration or public-funds number the document gives differently; a party the host does
// not know is added if the user agrees. A party named again in the same document (one carrier
// on several stages, a supplier carrying its own goods) is decided once, without asking again.
class PartnerPlanner {
public:
    PartnerPlanner(const ImportLookups &lookups, const TCompanyInfoDesc &company,
                   const TImportQuestions &questions);

    // nullopt when the user declined to add the party (the user is told that the import is
    // cancelled). role names the party's part in the document ("Dobavljač") above each
    // question about it.
    std::optional<TPartnerChoice> Choose(const edn::TParty &party, const QString &role);

    // The company itself: its tax number and public-funds number, trimmed and without "RS".
    bool IsOwnCompany(const edn::TParty &party) const;

private:
    const ImportLookups &m_lookups;
    const TCompanyInfoDesc &m_company;
    const TImportQuestions &m_questions;
    // The choices made so far, by the party's tax number and public-funds number.
    QHash<QString, TPartnerChoice> m_chosen;
};

} // namespace seo
