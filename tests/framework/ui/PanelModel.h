/*
 * Serves tests as a data source whose values they set directly and whose command they can count
 * and forbid. `Publish` ties each member to the property name that binding paths use, as in
 * "PanelModel.Go", and the setters pass that same name to `Set`.
 */
#pragma once

#include "engine/ui/binding/BindingTrigger.h"
#include "engine/ui/binding/Command.h"
#include "engine/ui/binding/ViewModel.h"
#include "framework/input/BindingInputGetter.h"

namespace velmora {

/// A view model with one property of each kind that the framework's binders read, registered as "PanelModel" when
/// it is created.
class PanelModel : public ViewModel {
public:
    void SetShow(bool value) { Set(show, value, "Show"); }
    void SetIndex(int value) { Set(index, value, "Index"); }
    void SetName(std::string value) { Set(name, std::move(value), "Name"); }
    void SetPoint(Vec3 value) { Set(point, value, "Point"); }

    BindingInputGetter channel;
    int runs = 0;
    bool allowed = true;
    // The condition reads `allowed` afresh whenever it is asked. Changing the field sends no
    // notice, so a follower notices only by asking again.
    Command go{[this] { ++runs; }, [this] { return allowed; }};
    BindingTrigger cue;
    bool show = false;
    bool open = false;
    int index = -1;
    float amount = 0.f;
    std::string name;
    Vec3 point{};
    std::array<bool, 5> flags{};

protected:
    void OnCreate() override { RegisterSource(); }
    void Publish(PropertyTable& properties) override {
        properties.Read("Channel", [this] { return &channel; });
        properties.Read("Go", [this] { return &go; });
        properties.Read("Cue", [this] { return &cue; });
        properties.Field("Show", show);
        properties.Field("Open", open);
        properties.Field("Index", index);
        properties.Field("Amount", amount);
        properties.Field("Name", name);
        properties.Field("Point", point);
        // Gives "Flag0" to "Flag4", one property for each array element.
        for (size_t i = 0; i < flags.size(); ++i)
            properties.Field("Flag" + std::to_string(i), flags[i]);
    }
};

} // namespace velmora
