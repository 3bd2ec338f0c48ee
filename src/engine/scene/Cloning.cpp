/*
 * Clones a tree in two passes. CopyStructure first builds the objects and components, noting in a
 * map which copy stands for which original. FieldCopier then carries each component's authored
 * fields over through `Describe`. Values wait for the second pass because a link may point to
 * something later in the tree, whose copy must exist by then. The result has no parent and is
 * outside the world, so no component hook has run on it.
 */
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

#include <unordered_map>
#include <variant>

namespace velmora {
namespace {

using Counterparts = std::unordered_map<Tracked*, Tracked*>;

/// Copies authored fields by walking the source's list to record them, and then the copy's to play them back.
class FieldCopier final : public Fields {
public:
    explicit FieldCopier(const Counterparts& copiesByOriginal) : copies(copiesByOriginal) {}

    // Both components must be of the same type and describe their fields in the same order, since
    // values are matched by position alone. Fields of 3 and 0.5 leave the tape as [3, 0.5], and
    // playback takes entry 0 and then entry 1.
    void Copy(Component& source, Component& copy) {
        tape.clear();
        playhead.reset();
        source.Describe(*this);
        playhead = 0;
        copy.Describe(*this);
    }

    bool EnterField(std::string_view /*name*/) override { return true; }
    void Value(bool& value) override { Pass(value); }
    void Value(int& value) override { Pass(value); }
    void Value(float& value) override { Pass(value); }
    void Value(std::string& value) override { Pass(value); }
    void Value(Color& value) override { Pass(value); }
    void Tuple(std::span<float> values) override {
        for (float& value : values)
            Pass(value);
    }
    void Choice(int& value, std::span<const std::string_view> /*names*/) override { Pass(value); }
    void Link(Tracked*& target, LinkPicker /*pick*/) override {
        Pass(target);
        // Links are swapped during playback only, so the source keeps its own. A target outside
        // the cloned tree, or null, is not in the map and is carried over as it is.
        if (const auto copy = copies.find(target); playhead && copy != copies.end())
            target = copy->second;
    }
    void Resource(std::shared_ptr<Asset>& asset, const AssetType& /*type*/) override { Pass(asset); }
    bool List(size_t& size) override {
        Pass(size);
        return false;
    }
    void Keys(std::vector<std::string>& keys) override { Visit(*this, keys); }
    void Presence(bool& present) override { Pass(present); }

private:
    template <class T>
    void Pass(T& value) {
        // Each entry is read once and can be moved out. Playback that asks for more values than
        // were recorded, or for another type, throws instead of filling in a wrong value.
        if (playhead)
            value = std::get<T>(std::move(tape.at((*playhead)++)));
        else
            tape.emplace_back(std::in_place_type<T>, value);
    }

    const Counterparts& copies;
    std::vector<std::variant<bool, int, size_t, float, std::string, Color, Tracked*, std::shared_ptr<Asset>>> tape;
    std::optional<size_t> playhead; ///< None while recording.
};

// A loose object is never active, so switching it on or adding components here calls no hooks.
// Each original is entered in the map along with its copy, children included.
std::unique_ptr<SceneObject> CopyStructure(SceneObject& source, Counterparts& copies) {
    auto copy = std::make_unique<SceneObject>(source.name);
    copies[&source] = copy.get();
    copy->tag = source.tag;
    copy->layer = source.layer;
    copy->SetActive(source.IsActiveSelf());
    copy->SetLocalPosition(source.LocalPosition());
    copy->SetLocalRotation(source.LocalRotation());
    copy->SetLocalScale(source.LocalScale());
    for (const auto& component : source.Components()) {
        Component& twin = copy->Add(component->Type());
        twin.SetEnabled(component->IsEnabled());
        copies[component.get()] = &twin;
    }
    for (const auto& child : source.Children())
        copy->Adopt(CopyStructure(*child, copies));
    return copy;
}

} // namespace

std::unique_ptr<SceneObject> SceneObject::CloneLoose() {
    Counterparts copies;
    std::unique_ptr<SceneObject> copy = CopyStructure(*this, copies);
    FieldCopier copier(copies);
    // Components on switched-off objects are included, or their copies would keep the values from
    // their constructors.
    for (Component* component : GetAllInChildren<Component>(Inactive::Include))
        copier.Copy(*component, static_cast<Component&>(*copies.at(component)));
    return copy;
}

} // namespace velmora
