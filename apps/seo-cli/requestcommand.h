#pragma once

#include "clicommand.h"

// request cancel|accept|reject|confirm|start ID [--comment TEXT] [--file PATH]... --user USERID:
// sends the detail form's status request about the SEO document, after the form's checks, and
// prints the request's identifier. The command line is the user's confirmation.
TCliCommand RequestCommand();
