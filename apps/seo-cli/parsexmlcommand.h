#pragma once

#include "clicommand.h"

// parse-xml FILE [--embedded-dir DIR]: prints a despatch document as the library reads it.
TCliCommand ParseXmlCommand();
