#pragma once

#include "platform/Signal.h"

#include <string>
#include <utility>
#include <vector>

/// Requests never hold up a frame. Each reports once, between frames, unless its handle has died.
namespace platform::net {

using FormFields = std::vector<std::pair<std::string, std::string>>;

/// Posts the fields, percent-encoded and in order. It succeeds only over HTTPS, with a certificate that
/// the system or else the file `caFile` vouches for, and with a status from 200 to 299.
Handle postForm(const std::string& url, const FormFields& fields, std::function<void(bool succeeded)> onDone,
                const std::string& caFile = "");

/// Finds out whether the web server at `url` answers at all.
Handle probe(const std::string& url, std::function<void(bool reachable)> onDone);

/// Shows a page in the player's browser. Refuses anything but an http or https address.
bool openWebPage(const std::string& url);
/// Reports every address that `openWebPage` accepts. A headless run opens no browser.
Signal<const std::string&>& onOpenWebPage();

} // namespace platform::net
