#pragma once

#include <QString>

#include <functional>

namespace seo {

// How the import asks the user and tells them: a dialog in the detail form, a flag on the
// command line. Ask returns true for Yes; it may raise host::Error when nobody can answer.
struct TImportQuestions {
    std::function<bool(const QString &question)> Ask;
    std::function<void(const QString &text)> Tell;
};

} // namespace seo
