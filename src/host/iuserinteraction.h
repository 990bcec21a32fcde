#pragma once

#include "ihostservice.h"

#include <QDateTime>
#include <QStringList>
#include <QUuid>

namespace host {

// Everything a user is asked or told goes through this one interface, so that the logic
// behind a form can be driven by a script in tests.
class IUserInteraction : public IHostService {
public:
    static inline const QUuid IID{"{DFA95D93-B835-4AA1-B485-A6C4EB4A59B5}"};

    enum class Kind { Information, Warning, Error, Confirmation };
    // The answers. Each is a bit of its own, so that a set of buttons names exactly its
    // members (Yes | No must not contain Ok or Cancel).
    enum Button { Ok = 0x1, Cancel = 0x2, Yes = 0x4, No = 0x8 };
    Q_DECLARE_FLAGS(Buttons, Button)

    // Shows a message and returns the button pressed.
    virtual Button Message(Kind kind, const QString &text, Buttons buttons = Ok) = 0;
    // Asks for a line of text; false when cancelled.
    virtual bool InputQuery(const QString &caption, const QString &prompt, QString &value) = 0;
    // Asks for an existing file; empty when cancelled.
    virtual QString OpenFileName(const QString &caption) = 0;
    // Asks for a folder, starting in startFolder (or the nearest folder above it that exists);
    // empty when cancelled.
    virtual QString BrowseFolder(const QString &title, const QString &startFolder) = 0;
    // Asks for a date, starting at value; false when cancelled.
    virtual bool PickDate(QDateTime &value) = 0;
    // Opens a file path or URL with the desktop's associated program.
    virtual bool OpenWithAssociatedProgram(const QString &pathOrUrl) = 0;
    // While a reason is set, the desktop session is asked not to end; empty clears it.
    virtual void SetShutdownBlockReason(const QString &reason) = 0;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(IUserInteraction::Buttons)

} // namespace host
