#pragma once

#include "engine/scene/Assets.h"

#include <map>

namespace velmora {

/// Pictures by name, such as the icons that a view cross-fades between as a model names them. Authored as names and
/// resource paths; a picture is loaded when it is first asked for, and shared as every loaded asset is.
class PictureTable final : public Asset {
public:
    void Describe(Fields& fields) override { fields("pictures", pictures); }

    /// Null when the table has no such name or there is no such picture.
    template <class Picture>
    AssetRef<Picture> Find(std::string_view pictureName) const {
        const auto found = pictures.find(pictureName);
        return found == pictures.end() ? nullptr : Assets::TryLoad<Picture>(found->second);
    }

    std::map<std::string, std::string, std::less<>> pictures;
};

} // namespace velmora
