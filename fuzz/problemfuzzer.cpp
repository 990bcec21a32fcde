// Reads any bytes as the body of an error answer. Whatever the body, the problem must say
// something the user can read: an empty text is a finding, like a crash or an exception.
#include "edispatchnote/servicejson.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const edn::TProblemDetails problem = edn::json::ReadProblem(
        400, QString(), QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (problem.Detail.trimmed().isEmpty())
        std::abort();
    return 0;
}
