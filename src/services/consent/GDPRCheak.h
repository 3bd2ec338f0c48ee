#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace velmora {

/// A developers' check that the consent text's partner links match the list a development server gives. Nothing
/// adds it; when added it stays across scenes and checks once, into the log.
class GDPRCheak : public Component {
public:
    static constexpr std::string_view path = "/ad_sdk/ad/info/client?platform=";

    static void Create() {}
    static std::string GetPlatform() { return "android"; }
    /// Which local links the server does not list, and which listed ones the text lacks, as log lines.
    static std::vector<std::string> Compare(std::string localText, const std::vector<std::string>& serverLinks);

    /// The development server's base, from the settings.
    static inline std::string base;
    std::string URL;

protected:
    void OnStart() override;

private:
    Routine Check();
};

} // namespace velmora
