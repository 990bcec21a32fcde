#pragma once

#include "clicommand.h"

// show ID: prints the SEO document as the list shows it, one "label: value" line each, then
// its events and the requests sent for its host document, with the business messages of the
// failed ones, tab-separated under their headings.
TCliCommand ShowCommand();
