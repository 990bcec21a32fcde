#pragma once

#include "clicommand.h"

// show ID: prints the SEO document as the list shows it, one "label: value" line each, then
// its events and the business messages of its requests, tab-separated under their headings.
TCliCommand ShowCommand();
