#include "game/core/webPages.h"

#include "platform/net/net.h"
#include "platform/runtime/settings.h"

namespace game::webPages {

void Page::open() const {
    platform::net::openWebPage(platform::runtime::setting(setting, defaultAddress));
}

} // namespace game::webPages
