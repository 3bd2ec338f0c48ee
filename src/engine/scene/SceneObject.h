#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Tracked.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Layer.h"

namespace velmora {

/// Whether a search looks into objects that are switched off.
enum class Inactive { Skip, Include };

/// A named node of the scene: a pose, components, and children. Its parent owns it; those at the top level belong to
/// the `World` and go with the scene unless they are kept. Hold one as a `Ref<SceneObject>`.
class SceneObject final : public Tracked {
public:
    /// A loose object, in which nothing runs until it is adopted into the world. Game code uses `Create`.
    explicit SceneObject(std::string objectName = {});
    ~SceneObject() override;

    /// An empty object at its parent's origin and on its layer; at the top level without a parent.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    /// Copies the object, its children and their authored fields under `newParent`, keeping the local pose. References
    /// among the originals point to the copies.
    SceneObject& Clone(SceneObject* newParent = nullptr);
    std::unique_ptr<SceneObject> CloneLoose();

    /// Destroys the object and its children at the frame's end.
    void Destroy();
    /// Destroys it at once. The memory stays until the frame's end, so a component may do this to its own object.
    void DestroyNow();
    /// Lets the top-level object that this one is under outlive scene loads.
    void KeepAcrossScenes();

    void SetActive(bool active);
    bool IsActiveSelf() const { return activeSelf; }
    /// Whether it and all its ancestors are switched on, and in the world.
    bool IsActive() const { return activeInWorld; }

    /// Null at the top level.
    SceneObject* Parent() const { return parent && !parent->isStage ? parent : nullptr; }
    /// Moves it under another object, or to the top level, keeping its local pose.
    void SetParent(SceneObject* newParent);
    void SetParentKeepingWorldPose(SceneObject* newParent);
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    /// Not to be walked while children come or go.
    std::span<const std::unique_ptr<SceneObject>> Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    SceneObject& Child(int index) const { return *children.at(static_cast<size_t>(index)); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// True for the object itself too.
    bool IsUnder(const SceneObject& ancestor) const;
    /// Changes whenever any object is added, removed, reordered or switched, or gains or loses a component.
    static uint64_t HierarchyVersion() { return hierarchyVersion; }

    /// A child by name, or a descendant by a path such as "Pop/PopRoot"; switched off or not.
    SceneObject* Find(std::string_view path);
    /// The first accepted object whose path ends in `path`: searched level by level at and below this object, then
    /// below its parent, and so on outward. "." is this object and ".." its parent.
    SceneObject* FindNearest(std::string_view path, const std::function<bool(SceneObject&)>& accept);
    /// The names from the top level down, joined by slashes.
    std::string FullPath() const;
    /// Calls `visit` on the object and its descendants, parents first. It must not add or remove objects.
    template <class Visitor>
    void Walk(Visitor&& visit, Inactive inactive = Inactive::Include) {
        visit(*this);
        for (const auto& child : children)
            if (child->activeSelf || inactive == Inactive::Include)
                child->Walk(visit, inactive);
    }

    /// On an active object the component is created and enabled before this returns.
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(ComponentType::Of<T>()));
    }
    Component& Add(const ComponentType& type);
    std::span<const std::unique_ptr<Component>> Components() const { return components; }
    /// The first component that is a `T`, which may also be an interface.
    template <class T>
    T* Get() const {
        for (const auto& component : components)
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }
    template <class T>
    T& GetOrAdd() {
        T* existing = Get<T>();
        return existing ? *existing : Add<T>();
    }
    /// Looks on the object itself first, then depth first.
    template <class T>
    T* GetInChildren(Inactive inactive = Inactive::Skip) const {
        T* match = Get<T>();
        for (auto child = children.begin(); !match && child != children.end(); ++child)
            if ((*child)->activeSelf || inactive == Inactive::Include)
                match = (*child)->GetInChildren<T>(inactive);
        return match;
    }
    template <class T>
    std::vector<T*> GetAllInChildren(Inactive inactive = Inactive::Skip) {
        std::vector<T*> matches;
        const auto collect = [&matches](SceneObject& object) {
            for (const auto& component : object.components)
                if (T* match = dynamic_cast<T*>(component.get()))
                    matches.push_back(match);
        };
        Walk(collect, inactive);
        return matches;
    }
    /// Looks on the object itself first, then upward.
    template <class T>
    T* GetInParents() const {
        T* match = Get<T>();
        return match || !parent ? match : parent->GetInParents<T>();
    }
    /// Gives each of its components `OnMessage`, if the object is active.
    void Send(std::string_view message, std::string_view argument);

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEuler() const { return EulerAngles(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    void ResetLocalPose();

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    Vec3 WorldEuler() const { return EulerAngles(Rotation()); }
    /// Exact unless a rotated object lies under an uneven scale.
    Vec3 WorldScale() const { return parent ? parent->WorldScale() * localScale : localScale; }
    Vec3 Right() const { return Rotation() * axisX; }
    Vec3 Up() const { return Rotation() * axisY; }
    Vec3 Forward() const { return Rotation() * axisZ; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void LookAt(Vec3 point, Vec3 up = axisY) { SetRotation(LookRotation(point - Position(), up)); }
    void RotateAround(Vec3 point, Vec3 axis, float degrees);

    const Mat4& WorldMatrix() const;
    /// Changes whenever the world pose may have, so that followers can skip objects at rest.
    uint32_t PoseVersion() const;
    Vec3 PointToWorld(Vec3 point) const { return MultiplyPoint(WorldMatrix(), point); }
    /// An axis that is scaled to nothing gives 0.
    Vec3 PointToLocal(Vec3 point) const;
    Vec3 DirectionToWorld(Vec3 direction) const { return Rotation() * direction; }
    Vec3 DirectionToLocal(Vec3 direction) const { return glm::conjugate(Rotation()) * direction; }

    /// Puts the object and all below it on a layer.
    void SetLayerOfTree(Layer newLayer);

    std::string name;
    std::string tag;
    Layer layer;

private:
    friend class Component;
    friend class World;

    std::unique_ptr<SceneObject> Detach();
    void EnterWorld();
    void RefreshActivity();
    void SpreadActivity(std::vector<Ref<Component>>& changed);
    void InvalidatePose();
    static void DestroyAll(const std::vector<Ref<SceneObject>>& objects);

    static inline uint64_t hierarchyVersion = 0;

    SceneObject* parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;

    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1.f};
    mutable Mat4 worldMatrix{1.f};
    mutable Quat worldRotation;
    mutable uint32_t poseVersion = 0;
    mutable bool poseStale = true;

    bool activeSelf = true;
    bool inWorld = false;
    bool activeInWorld = false;
    bool isStage = false; ///< The world's hidden root.
    bool kept = false;
    bool dying = false;
};

/// A reference to an object or to one of its components is authored as the object's name or path; see `FindNearest`.
template <class T>
void Visit(Fields& fields, Ref<T>& reference) {
    Tracked* target = reference.Get();
    fields.Link(target, [](SceneObject& object) -> Tracked* {
        if constexpr (std::is_same_v<T, SceneObject>)
            return &object;
        else
            return object.Get<T>();
    });
    reference = static_cast<T*>(target);
}

} // namespace velmora
