#pragma once

#include "clicommand.h"

// download ID xml|signature|pdf [--open]: downloads the SEO document's signed XML, signature or
// PDF into its configured folder, as the detail form does, and prints the file's path; for the
// XML also what the list shows of it (partner, issue date, addresses). --open opens the file
// with the desktop's program for it.
TCliCommand DownloadCommand();
