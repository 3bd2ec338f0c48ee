#pragma once

#include "engine/ui/binding/Binder.h"

#include <array>

namespace velmora {

/// Switches one set of objects on and another off by the Or or the And of up to five view-model flags, each of which
/// may be inverted. An object in both sets is on whenever its set's turn comes. It lives on any element.
class MultiConditionBinder : public Binder {
public:
    enum class CompositeType { Or = 0, And = 1 };
    struct PathConfig {
        void Describe(Fields& fields);
        std::string path;
        bool valueInverse = false;
    };
    static constexpr size_t maxPaths = 5;

    void Describe(Fields& fields) override;
    bool Result() const;

    CompositeType type = CompositeType::Or;
    std::vector<PathConfig> paths;
    std::vector<Ref<SceneObject>> targets, inverseTargets;

protected:
    void Publish(PropertyTable& properties) override;
    void OnStart() override;

private:
    void SetPathValue(size_t index, bool value);
    void Apply();

    std::vector<std::pair<Ref<SceneObject>, size_t>> targetDictionary;
    std::vector<bool> state;
    std::array<bool, maxPaths> pathValues{};
};

} // namespace velmora
