#pragma once

#include "clicommand.h"

// unlink ID --user USERID: removes the SEO document's link to its host document where the
// detail form allows it, and prints what was unlinked.
TCliCommand UnlinkCommand();
