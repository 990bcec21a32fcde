#pragma once

#include <QString>

namespace seo {

// One entry of a caption map: a code as the service sends it and the caption shown for it.
struct TMapDesc {
    QString Name;
    QString Description;
};

} // namespace seo
