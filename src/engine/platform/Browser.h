#pragma once

#include <functional>
#include <string_view>

/// Opens web pages in the system's browser.
namespace velmora::Browser {

/// Only an absolute http or https link, without spaces or control characters, is handed on. No shell ever sees it.
bool IsWebLink(std::string_view url);
/// Answers whether the link was handed to the browser.
bool Open(std::string_view url);

/// Replaces the system's browser for the links that pass, such as in tests; an empty function restores it.
void SetOpener(std::function<bool(std::string_view url)> opener);

} // namespace velmora::Browser
