#pragma once

#include "clicommand.h"

// fetch-changes --from DATE [--to DATE]: pulls the service's changes into the database, as the
// "SEO promene" form does, printing each status line as the date, a tab and the message, and
// at the end the days, a tab and how many documents and events were added and changed.
TCliCommand FetchChangesCommand();
