#pragma once

#include "engine/core/Fields.h"

#include <functional>
#include <string>
#include <vector>

namespace velmora {

/// Shows authored fields as the panel's widgets, from the same list that loads them, and a button for each command.
/// A field that a `Require` refuses goes back to the value it had before the edit. Lives for one pass over one
/// component or asset.
class PanelFields : public Fields {
public:
    void Command(std::string_view name, const std::function<void()>& run) override;
    void Require(bool condition, std::string_view name, std::string_view problem) override;

    bool EnterField(std::string_view name) override;
    bool EnterItem(size_t index) override;
    void Leave() override;

    void Value(bool& value) override;
    void Value(int& value) override;
    void Value(float& value) override;
    void Value(std::string& value) override;
    void Value(Color& value) override;
    void Tuple(std::span<float> values) override;
    void Choice(int& value, std::span<const std::string_view> names) override;
    void Link(Tracked*& target, LinkPicker pick) override;
    void Resource(std::shared_ptr<Asset>& asset, const AssetType& type) override;
    bool List(size_t& size) override;

    /// Whether any widget changed its value in this pass.
    bool changed = false;
    /// The commands whose buttons were pressed, to be run after the pass, when no field is being walked.
    std::vector<std::function<void()>> pressed;

private:
    struct Level {
        std::string label;
        bool open = true;
        bool tree = false;
    };

    const char* Label() const;
    template <class T>
    void Edited(T& value, T before);

    std::vector<Level> levels;
    std::string lastEdited;
    std::function<void()> undoLastEdit;
    int assetDepth = 0;
};

} // namespace velmora
