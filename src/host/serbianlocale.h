#pragma once

namespace host {

// Makes Serbian in Latin script, as written in Serbia, the locale of the program: the names of
// months and days in calendars and date fields, and the way numbers and dates are written.
// Every program of the system sets it through its application object.
void UseSerbianLocale();

} // namespace host
