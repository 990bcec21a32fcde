/*
 * Choose turns one party of a received document into a TPartnerChoice, asking through
 * TImportQuestions only where needed. Each decision is remembered in m_chosen, so the same party
 * met again gets the first decision unchanged. The company itself and a party without tax number
 * end early as Kind::None. Otherwise FindPartner decides between offering a new partner and
 * offering updates to the stored one.
 */
#include "partnerplanner.h"

#include "importlookups.h"

#include <edispatchnote/taxnumber.h>
#include <seo/domain/resourcestrings.h>

namespace seo {

PartnerPlanner::PartnerPlanner(const ImportLookups &lookups, const TCompanyInfoDesc &company,
                               const TImportQuestions &questions)
    : m_lookups(lookups)
    , m_company(company)
    , m_questions(questions)
{}

bool PartnerPlanner::IsOwnCompany(const edn::TParty &party) const
{
    // The emptiness test keeps a party without tax number from matching a company whose code is
    // blank too. The public-funds numbers must both be blank or be equal, so a unit sharing the
    // company's tax number but with another number is treated as a partner.
    return !edn::BareTaxNumber(party.CompanyId).isEmpty()
           && edn::BareTaxNumber(party.CompanyId)
                  == edn::BareTaxNumber(m_company.Code)
           && party.PublicFundsUserNumber.trimmed() == m_company.DebitorCompanyNumber.trimmed();
}

std::optional<TPartnerChoice> PartnerPlanner::Choose(const edn::TParty &party,
                                                     const QString &role)
{
    TPartnerChoice choice;
    choice.Party = party;
    // Kind::None choices are returned without being remembered, since they never ask anything.
    if (IsOwnCompany(party) || edn::BareTaxNumber(party.CompanyId).isEmpty())
        return choice;
    // The key joins the bare tax number and the trimmed public-funds number, e.g. "123456789|"
    // when none is given, so units sharing one tax number are kept apart.
    const QString key = edn::BareTaxNumber(party.CompanyId) + QLatin1Char('|')
                        + party.PublicFundsUserNumber.trimmed();
    // As first named: what the user agreed to is what is written.
    if (const auto chosen = m_chosen.constFind(key); chosen != m_chosen.cend())
        return *chosen;
    const std::optional<TStoredPartner> stored =
        m_lookups.FindPartner(party.CompanyId, party.PublicFundsUserNumber);
    // Whom a question is about: a document names several parties.
    const QString about =
        res::SEO_IMPORT_PARTY_FMT.arg(role, party.Name.trimmed(),
                                      edn::BareTaxNumber(party.CompanyId))
        + QStringLiteral("\r\n");
    if (!stored) {
        if (!m_questions.Ask(about + res::SEO_DOC_IMPORT_ADD_PARTNER_PROMPT.arg(
                party.Name, edn::BareTaxNumber(party.CompanyId)))) {
            m_questions.Tell(res::SEO_DOC_IMPORT_CANCELED);
            // A declined new partner is not remembered; the caller abandons the whole import on
            // nullopt.
            return std::nullopt;
        }
        choice.What = TPartnerChoice::Kind::New;
        m_chosen.insert(key, choice);
        return choice;
    }
    choice.What = TPartnerChoice::Kind::Existing;
    choice.PartnerId = stored->PartnerId;
    // A value the document leaves blank never clears the stored one.
    const auto differs = [this, &about](const QString &caption, const QString &storedValue,
                                        const QString &documentValue) {
        const QString given = documentValue.trimmed();
        // The question is asked only when the document's value is not blank and differs after
        // trimming. An update that is not asked about, or is declined, leaves its flag false.
        return !given.isEmpty() && storedValue.trimmed() != given
               && m_questions.Ask(about + res::SEO_DOC_IMPORT_UPDATE_PARTNER_PROMPT.arg(
                   caption, storedValue.trimmed(), given));
    };
    choice.UpdateNumber = differs(res::PARTNER_NUMBER, stored->Number, party.RegistrationNumber);
    choice.UpdateDebtorCompanyNumber =
        differs(res::PARTNER_JBKJS, stored->DebtorCompanyNumber, party.PublicFundsUserNumber);
    m_chosen.insert(key, choice);
    return choice;
}

} // namespace seo
