#pragma once
// Opening a web address in the user's browser. Tests install a handler, so
// that no test ever starts a browser.
#include <functional>
#include <string>

namespace plat {

// Opens an http or https address; any other address (a file, a program's
// scheme) is refused. False when refused or when the system could not open it.
bool ShowURL(const std::string& address);

using ShowURLHandler = std::function<bool(const std::string&)>;
// Replaces the browser; an empty handler restores it.
void setShowURLHandler(ShowURLHandler handler);

}  // namespace plat
