// Reads any bytes as a page of the service's change feed. An answer of the wrong shape is
// refused with a TFailure; anything else that goes wrong is a finding.
#include "edispatchnote/failure.h"
#include "edispatchnote/servicejson.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    try {
        edn::json::ReadChangesPage(
            QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    } catch (const edn::TFailure &) {
    }
    return 0;
}
