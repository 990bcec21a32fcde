#pragma once

#include <functional>

namespace seo {

// Runs a call that blocks (a call of the service) on a thread of its own and waits for it with
// the windows still drawn but taking no input; what the call throws is thrown here.
void RunBlocking(const std::function<void()> &call);

} // namespace seo
