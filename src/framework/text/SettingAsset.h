#pragma once

#include "engine/core/Log.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/scene/Assets.h"

namespace velmora {

/// The settings of the build, shipped as the resource "SettingAsset": its language picks the texts, the localised
/// sounds and the language that tracking reports. Loaded on first use and kept for the run.
class SettingAsset : public Asset {
public:
    void Describe(Fields& fields) override { fields("Language", Language); }

    SystemLanguage Language = SystemLanguage::English;
};

/// Reads one data asset from the resources, once it is found, and holds it. `Reader` names it.
template <class Reader, class AssetType>
class IDataAssetReader {
public:
    virtual ~IDataAssetReader() = default;
    virtual std::string DataAssetNameInResources() const = 0;

    /// Null, with an error, while it cannot be found; a later request tries again.
    static AssetType* Asset() {
        if (!held) {
            const std::string resource = Reader().DataAssetNameInResources();
            held = Assets::TryLoad<AssetType>(resource);
            if (!held)
                Log::Error("Resources 资源目录中无法找到 配置文件 -> {}", resource);
        }
        return held.Get();
    }

private:
    static inline AssetRef<AssetType> held;
};

class SettingReader : public IDataAssetReader<SettingReader, SettingAsset> {
public:
    std::string DataAssetNameInResources() const override { return "SettingAsset"; }
};

} // namespace velmora
