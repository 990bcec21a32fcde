#pragma once

#include "clicommand.h"

// link ID HOSTDOC --user USERID: links the SEO document to the host document, with the checks
// and messages of the detail form, and prints what was linked.
TCliCommand LinkCommand();
