#pragma once

namespace platform::net::internal {

/// Does the network's work that needs no waiting, and reports the requests that have ended.
void pollRequests();

} // namespace platform::net::internal
