#pragma once

#include "clicommand.h"

// download-missing: downloads the XML of every received document that has no details yet and
// stores its partner, issue date and addresses, as the "XML datoteke" form does; one line per
// document ("OK" or "GREŠKA", a tab, the status line), then how many were read and how many
// failed.
TCliCommand DownloadMissingCommand();
