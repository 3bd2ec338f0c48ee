#pragma once

#include "engine/core/Content.h"
#include "engine/core/Json.h"

namespace velmora {

/// Reads fields that may name assets and scene objects. Its errors name the file; a reference to something that is not
/// there is reported and left null.
class ContentReader : public JsonReader {
public:
    explicit ContentReader(const Content::Document& document);
    /// References to objects are looked up from `nearObject`, nearest first.
    ContentReader(const Json& json, std::string where, SceneObject* nearObject);

    /// Reads the current value as an asset's fields, after those of the resource that its "base" names.
    void ReadAsset(Asset& asset);

    void Link(Tracked*& target, LinkPicker pick) override;
    void Resource(std::shared_ptr<Asset>& asset, const AssetType& type) override;

private:
    void ReadWithBases(Asset& asset, int depth);
    std::string ReadName();

    SceneObject* near = nullptr;
};

/// Writes assets as their resource paths, or in place when they have none.
class ContentWriter : public JsonWriter {
public:
    void Resource(std::shared_ptr<Asset>& asset, const AssetType& type) override;
};

/// The start of a message about a resource: its file and, where it shares that, its member.
std::string PlaceOf(const Content::Document& document);

} // namespace velmora
