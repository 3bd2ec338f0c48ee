#pragma once

#include "tables/GeneratedTable.h"

#include <string>
#include <vector>

namespace velmora {

/// The consent scene's texts, by key. The two link texts are made from the privacy links of the settings, which
/// start-up hands over before the table is first read.
struct GDPRTemplate : GeneratedTable<GDPRTemplate> {
    std::string key;
    std::string text;

    static std::vector<GDPRTemplate> Rows();
    /// Each becomes a rich-text link showing its own address, one a line; empty ones are left out.
    static inline std::vector<std::string> privacyLinks;
    static inline std::string privacyLinkIos;
};

} // namespace velmora
