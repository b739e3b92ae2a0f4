/*
 * Accepts an address by its lower-case scheme, tells the listeners, and only then tries the
 * browser, so they also hear of a page that fails to open.
 */
#include "platform/net/net.h"
#include "platform/runtime/internal/Environment.h"

#include <SDL_misc.h>

namespace platform::net {

bool openWebPage(const std::string& url) {
    if (!url.starts_with("http://") && !url.starts_with("https://"))
        return false;
    onOpenWebPage().emit(url);
    return runtime::internal::environment().headless || SDL_OpenURL(url.c_str()) == 0;
}

Signal<const std::string&>& onOpenWebPage() {
    static Signal<const std::string&> signal;
    return signal;
}

} // namespace platform::net
