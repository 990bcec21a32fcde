#pragma once

namespace seo {

// The folders downloaded and generated files go to, in the order of their settings keys.
enum FilesSource { fsGenXML, fsSignedXML, fsSignature, fsPDF, fsEmbeded };

} // namespace seo
