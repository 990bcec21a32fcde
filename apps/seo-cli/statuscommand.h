#pragma once

#include "clicommand.h"

// status ID: asks the service for the SEO document's current state and prints it as the nine
// lines of the status check ("Id: ...", "CreatedDateUtc:...", ...).
TCliCommand StatusCommand();
