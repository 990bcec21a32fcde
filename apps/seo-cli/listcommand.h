#pragma once

#include "clicommand.h"

// list: prints the document list, one row per line, tab-separated, as the list shows it.
TCliCommand ListCommand();
