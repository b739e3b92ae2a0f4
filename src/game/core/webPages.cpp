/*
 * Opens a page at the address that the settings give it or at its default, at once or on a tap.
 */
#include "game/core/webPages.h"

#include "platform/net/net.h"
#include "platform/overlay/Node.h"
#include "platform/runtime/settings.h"

namespace game::webPages {

void Page::open() const {
    net::openWebPage(runtime::setting(setting, defaultAddress));
}

// The handler holds its own copy of the page, so this object may go before the connection does.
Handle Page::linkFrom(overlay::Node& logo) const {
    return logo.onClick.connect([page = *this](auto&) { page.open(); });
}

} // namespace game::webPages
