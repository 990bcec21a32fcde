#pragma once

namespace seo {

// Shows the hourglass while it lives and restores the cursor however the scope is left. The
// application's override cursors form a stack, so guards may nest.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

} // namespace seo
