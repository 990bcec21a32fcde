#pragma once

#include "clicommand.h"

// fetch-changes --from DATE [--to DATE]: pulls the service's changes into the database, as the
// "SEO promene" form does, printing each status line as the date, a tab and the message.
TCliCommand FetchChangesCommand();
