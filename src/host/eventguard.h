#pragma once

#include <exception>

namespace host {

class IUserInteraction;

// Shows the text of error through ui, or writes it to standard error when there is none.
void ReportEventError(const std::exception &error, IUserInteraction *ui);

// Delivers an event; an exception that a slot or event handler raises ends here instead of
// unwinding through the event loop: its text is shown through ui, or written to standard
// error when there is none, and the program goes on. Every program's application object
// delivers its events through this one place.
template <typename Deliver>
bool DeliverGuarded(Deliver &&deliver, IUserInteraction *ui)
{
    try {
        return deliver();
    } catch (const std::exception &error) {
        ReportEventError(error, ui);
    }
    return false;
}

} // namespace host
