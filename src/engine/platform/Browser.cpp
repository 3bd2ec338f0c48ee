#include "engine/platform/Browser.h"

#include "engine/core/Log.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace velmora::Browser {
namespace {

std::function<bool(std::string_view)> replacement;

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return a == std::tolower(static_cast<unsigned char>(b));
           });
}

bool OpenInSystem(std::string_view url) {
    const std::string link(url);
    if (SDL_OpenURL(link.c_str()) == 0)
        return true;
    Log::Warning("Browser: could not open {}: {}", url, SDL_GetError());
    return false;
}

} // namespace

bool IsWebLink(std::string_view url) {
    std::string_view rest;
    if (StartsWithNoCase(url, "https://"))
        rest = url.substr(8);
    else if (StartsWithNoCase(url, "http://"))
        rest = url.substr(7);
    else
        return false;
    const bool plain = std::none_of(url.begin(), url.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= ' ' || byte == 0x7f;
    });
    return plain && !rest.empty() && rest.front() != '/';
}

bool Open(std::string_view url) {
    if (!IsWebLink(url)) {
        Log::Warning("Browser: refused a link that is not a web link: {}", url);
        return false;
    }
    return replacement ? replacement(url) : OpenInSystem(url);
}

void SetOpener(std::function<bool(std::string_view url)> opener) {
    replacement = std::move(opener);
}

} // namespace velmora::Browser
