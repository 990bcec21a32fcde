/*
 * Keeps the console given at construction for derived snap-ins to reach.
 */
#include "customsnapin.h"

namespace host {

TCustomSnapin::TCustomSnapin(std::shared_ptr<IConsole> console)
    : m_console(std::move(console))
{}

} // namespace host
