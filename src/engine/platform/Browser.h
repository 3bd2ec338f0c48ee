#pragma once

#include <functional>
#include <string_view>

/// Opens web links in the system's browser, never through a shell.
namespace velmora::Browser {

/// Whether the link is one that may be handed on: http or https, a host, and no spaces or control characters.
bool IsWebLink(std::string_view url);

/// Hands a web link to the system's browser; refuses, with a warning, anything else. Tells whether it was handed on.
bool Open(std::string_view url);

/// Replaces the system's browser, such as in tests; an empty function restores it.
void SetOpener(std::function<bool(std::string_view url)> opener);

} // namespace velmora::Browser
