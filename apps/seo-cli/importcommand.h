#pragma once

#include "clicommand.h"

// import ID [--yes|--no] --user USERID: imports the received SEO document as a host document,
// as the detail form does (its XML downloaded first when it is not here), and prints the new
// document's id and number. The questions about partners are answered by --yes or --no; with
// neither, a question refuses the import before anything is written.
TCliCommand ImportCommand();
