/*
 * Draws fields as ImGui widgets while an object describes itself. EnterField or EnterItem pushes a
 * level whose label the next widget shows, and Leave pops it; the two must pair up only when
 * entering answered true. An edit records its label and how to undo it, which lets a later Require
 * take it back.
 */
#include "authoring/host/PanelFields.h"

#include "engine/core/Log.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

#include <imgui.h>
#include <imgui_stdlib.h>

namespace velmora {
namespace {

/// How far the panel follows assets inside assets, so that a cycle of references cannot hang it.
constexpr int deepestAsset = 3;
constexpr float dragSpeed = 0.005f;

} // namespace

void PanelFields::Command(std::string_view name, const std::function<void()>& run) {
    if (ImGui::Button(std::string(name).c_str()))
        pressed.push_back(run);
}

void PanelFields::Require(bool condition, std::string_view name, std::string_view problem) {
    // Only the field just edited is put back. A value that was already unfit before the edit is
    // left alone and gives no warning.
    if (condition || name != lastEdited || !undoLastEdit)
        return;
    undoLastEdit();
    undoLastEdit = nullptr;
    Log::Warning("{}: {}", name, problem);
}

bool PanelFields::EnterField(std::string_view name) {
    // Inside a closed list nothing is shown, and nothing is entered.
    if (!levels.empty() && !levels.back().open)
        return false;
    levels.push_back({std::string(name)});
    ImGui::PushID(levels.back().label.c_str());
    return true;
}

bool PanelFields::EnterItem(size_t index) {
    if (!levels.empty() && !levels.back().open)
        return false;
    levels.push_back({fmt::format("[{}]", index)});
    ImGui::PushID(static_cast<int>(index));
    return true;
}

void PanelFields::Leave() {
    // The tree was opened after the ID was pushed, so it closes first. TreePop may be called only
    // for a node that was open.
    if (levels.back().tree)
        ImGui::TreePop();
    ImGui::PopID();
    levels.pop_back();
}

const char* PanelFields::Label() const {
    return levels.empty() ? "" : levels.back().label.c_str();
}

template <class T>
void PanelFields::Edited(T& value, T before) {
    changed = true;
    lastEdited = levels.empty() ? std::string() : levels.back().label;
    // The undo refers to the value itself, so Require must come while that value still exists.
    undoLastEdit = [&value, before] { value = before; };
}

void PanelFields::Value(bool& value) {
    const bool before = value;
    if (ImGui::Checkbox(Label(), &value))
        Edited(value, before);
}

void PanelFields::Value(int& value) {
    const int before = value;
    if (ImGui::InputInt(Label(), &value))
        Edited(value, before);
}

void PanelFields::Value(float& value) {
    const float before = value;
    // Equal limits of 0 mean no limits in ImGui. Dragging 100 pixels changes the value by 0.5.
    if (ImGui::DragFloat(Label(), &value, dragSpeed, 0.f, 0.f, "%.4f"))
        Edited(value, before);
}

void PanelFields::Value(std::string& value) {
    const std::string before = value;
    // ImGui reports each change to the text as it is typed, so an undo goes back one change, not
    // to the text before typing began.
    if (ImGui::InputText(Label(), &value))
        Edited(value, before);
}

void PanelFields::Value(Color& value) {
    const Color before = value;
    // ImGui reads and writes four floats from this address, so r, g, b and a must lie next to each
    // other in Color.
    if (ImGui::ColorEdit4(Label(), &value.r))
        Edited(value, before);
}

void PanelFields::Tuple(std::span<float> values) {
    // The span only views the numbers that the widget is about to overwrite, so the old ones need
    // a copy of their own.
    const std::vector<float> before(values.begin(), values.end());
    if (!ImGui::DragScalarN(Label(), ImGuiDataType_Float, values.data(), static_cast<int>(values.size()), dragSpeed))
        return;
    changed = true;
    lastEdited = Label();
    undoLastEdit = [values, before] { std::copy(before.begin(), before.end(), values.begin()); };
}

void PanelFields::Choice(int& value, std::span<const std::string_view> names) {
    // An index outside the names, such as -1 for nothing chosen, shows as "?".
    const std::string current(value >= 0 && static_cast<size_t>(value) < names.size()
                                  ? names[static_cast<size_t>(value)]
                                  : std::string_view("?"));
    if (!ImGui::BeginCombo(Label(), current.c_str()))
        return;
    for (size_t index = 0; index < names.size(); ++index) {
        // An empty name is not offered but keeps its place: with "A", "" and "C", choosing "C"
        // gives 2.
        if (names[index].empty())
            continue;
        if (ImGui::Selectable(std::string(names[index]).c_str(), static_cast<int>(index) == value)) {
            const int before = value;
            value = static_cast<int>(index);
            Edited(value, before);
        }
    }
    ImGui::EndCombo();
}

void PanelFields::Link(Tracked*& target, LinkPicker /*pick*/) {
    // Casting a null target gives null both times, which shows as "none". The link is shown but
    // cannot be changed here.
    const auto* object = dynamic_cast<SceneObject*>(target);
    const auto* component = dynamic_cast<Component*>(target);
    const std::string shown = object ? object->name : component ? component->Object().name : "none";
    ImGui::LabelText(Label(), "%s", shown.c_str());
}

void PanelFields::Resource(std::shared_ptr<Asset>& asset, const AssetType& type) {
    const std::string shown = !asset ? "none" : !asset->resource.empty() ? asset->resource : asset->name;
    // Three assets can be opened one inside another; a fourth shows only its name and type.
    if (!asset || assetDepth >= deepestAsset) {
        ImGui::LabelText(Label(), "%s (%s)", shown.c_str(), std::string(type.name).c_str());
        return;
    }
    if (!ImGui::TreeNode(Label(), "%s: %s", Label(), shown.c_str()))
        return;
    ++assetDepth;
    asset->Describe(*this);
    --assetDepth;
    ImGui::TreePop();
}

bool PanelFields::List(size_t& size) {
    // List works on the level already entered for it, so there must be one. Closing the node makes
    // EnterField and EnterItem refuse what is inside; the size is shown but never changed.
    Level& level = levels.back();
    level.open = ImGui::TreeNode(Label(), "%s (%zu)", Label(), size);
    level.tree = level.open;
    return false;
}

} // namespace velmora
