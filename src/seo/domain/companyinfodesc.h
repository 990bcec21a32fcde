#pragma once

#include <QString>

namespace seo {

// The company itself as every status request names it, from the host's settings.
struct TCompanyInfoDesc {
    QString Name;
    // The tax identification number, without the "RS" of the tax scheme.
    QString Code;
    // The public-funds user number; empty for a company that is none.
    QString DebitorCompanyNumber;
};

} // namespace seo
