#pragma once

#include <seo/domain/rowsnapshot.h>

namespace seo {

class SqlDataSet;

// What the availability rules read of the document query's current row, with its pending
// edits; an empty snapshot when the query is closed or has no current row. The form's own
// facts (its local files) are the caller's to add.
TRowSnapshot CurrentRowSnapshot(const SqlDataSet &documents);

} // namespace seo
