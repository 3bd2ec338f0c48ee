/*
 * Checks a link and hands it either to the replacement opener or to SDL. The check comes first for
 * both, so a replacement sees only links that passed.
 */
#include "engine/platform/Browser.h"

#include "engine/core/Log.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace velmora::Browser {
namespace {

std::function<bool(std::string_view)> replacement;

} // namespace

bool IsWebLink(std::string_view url) {
    const size_t colon = url.find("://");
    if (colon == std::string_view::npos)
        return false;
    std::string scheme(url.substr(0, colon));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    const std::string_view rest = url.substr(colon + 3);
    // Bytes from 0x80 up pass, so unescaped UTF-8 is accepted. The unsigned type matters: as a
    // signed char they would be negative and fail.
    const bool printable = std::all_of(url.begin(), url.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte > ' ' && byte != 0x7F;
    });
    return (scheme == "http" || scheme == "https") && printable && !rest.empty() && rest.front() != '/';
}

bool Open(std::string_view url) {
    if (!IsWebLink(url)) {
        Log::Warning("not opened, since it is not a web link: {}", url);
        return false;
    }
    if (replacement)
        return replacement(url);
    // SDL needs a terminated string, which a view does not promise, hence the copy.
    if (SDL_OpenURL(std::string(url).c_str()) != 0) {
        Log::Warning("cannot open {}: {}", url, SDL_GetError());
        return false;
    }
    return true;
}

void SetOpener(std::function<bool(std::string_view url)> opener) {
    replacement = std::move(opener);
}

} // namespace velmora::Browser
