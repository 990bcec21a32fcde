#pragma once

#include "actionid.h"

#include <QList>
#include <QString>

namespace seo {

// A status request the company sends about a document: the application response's code, the
// detail form's action that sends it, the word that names it on seo-cli's command line, and
// what the user is asked first. An acceptance and a rejection are one kind for waiting: the
// answer to a receipt advice.
struct TRequestKind {
    enum class Asks { Nothing, Confirmation, ConfirmationAndComment, Files };

    int ResponseCode;
    TActionId Action;
    const char *Word;
    Asks Input;
    // The response codes whose awaited outcome holds this request back.
    QList<int> WaitsFor;
};

// The five, in the order the form and seo-cli list them.
const QList<TRequestKind> &RequestKinds();
// nullptr for a word or code that names none.
const TRequestKind *RequestKindByWord(const QString &word);
const TRequestKind *RequestKindByCode(int responseCode);
const TRequestKind *RequestKindByAction(TActionId action);

} // namespace seo
