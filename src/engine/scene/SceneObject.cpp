/*
 * Holds the scene tree, in which parents own their children and activity and poses flow downwards.
 * Adopt and Detach are the two ends of a move: one links a tree in, brings it into the world and
 * refreshes its activity, the other hands it back to the caller. Hooks may change the tree, so
 * flags are settled before hooks are called, and hooks are called from snapshots of references.
 * World poses are computed on demand and cached until something above or on the object changes.
 */
#include "engine/scene/SceneObject.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"

#include <utility>

namespace velmora {
namespace {

// An axis scaled to zero has no inverse, so it yields 0 rather than infinity: (4, 6, 8) by (2, 0,
// 4) gives (2, 0, 2).
Vec3 DivideOrZero(Vec3 value, Vec3 divisor) {
    for (int axis = 0; axis < 3; ++axis)
        value[axis] = divisor[axis] == 0.f ? 0.f : value[axis] / divisor[axis];
    return value;
}

// "a/b/c" gives "a" and "b/c"; "a" gives "a" and an empty rest.
std::pair<std::string_view, std::string_view> SplitFirst(std::string_view path) {
    const size_t slash = path.find('/');
    return {path.substr(0, slash), slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1)};
}

/// A snapshot, for calling hooks that may change the tree.
std::vector<Ref<Component>> ComponentsBelow(SceneObject& root) {
    const std::vector<Component*> components = root.GetAllInChildren<Component>(Inactive::Include);
    return {components.begin(), components.end()};
}

} // namespace

SceneObject::SceneObject(std::string objectName) : name(std::move(objectName)) {}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    SceneObject& holder = parent ? *parent : World::Stage();
    SceneObject& object = holder.Adopt(std::make_unique<SceneObject>(std::move(name)));
    object.layer = holder.layer;
    return object;
}

SceneObject& SceneObject::Clone(SceneObject* newParent) {
    return (newParent ? *newParent : World::Stage()).Adopt(CloneLoose());
}

// Only queues the object, which stays usable until the world deals with the queue.
void SceneObject::Destroy() {
    World::Current().doomedObjects.emplace_back(this);
}

void SceneObject::DestroyNow() {
    DestroyAll({this});
}

void SceneObject::DestroyAll(const std::vector<Ref<SceneObject>>& objects) {
    std::vector<Ref<SceneObject>> leaving;
    for (const Ref<SceneObject>& object : objects)
        if (object && !std::exchange(object->dying, true))
            leaving.push_back(object);

    // Everyone says goodbye before anyone is gone. A second round meets whatever the goodbyes created.
    for (int round = 0; round < 2; ++round)
        for (const Ref<SceneObject>& object : leaving)
            for (const Ref<Component>& component : object ? ComponentsBelow(*object) : std::vector<Ref<Component>>())
                if (component)
                    component->Retire();

    // An object listed together with its parent may have expired with it, and is then skipped.
    for (const Ref<SceneObject>& object : leaving) {
        SceneObject* root = object.Get();
        if (!root)
            continue;
        root->Walk([](SceneObject& each) {
            each.activeInWorld = false;
            each.Expire();
            for (const auto& component : each.components)
                component->Expire();
        });
        // The tree is handed to the world instead of being freed here, so a component can destroy
        // its own object and still return from its method.
        World::Current().remains.push_back(root->Detach());
    }
}

void SceneObject::KeepAcrossScenes() {
    if (SceneObject* above = Parent())
        above->KeepAcrossScenes();
    else
        kept = true;
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(activeSelf, active) != active)
        RefreshActivity();
}

// Flags are spread over the whole tree before the first hook runs, so a hook sees its parents and
// children in their new state.
void SceneObject::RefreshActivity() {
    ++hierarchyVersion;
    std::vector<Ref<Component>> changed;
    SpreadActivity(changed);
    for (const Ref<Component>& component : changed)
        if (component)
            component->FollowObject();
}

// Stops where nothing changes, as what lies below depends on this flag and its own switches.
// Without a parent only the stage is active, which keeps loose trees asleep.
void SceneObject::SpreadActivity(std::vector<Ref<Component>>& changed) {
    const bool active = activeSelf && (parent ? parent->activeInWorld : isStage);
    if (std::exchange(activeInWorld, active) == active)
        return;
    for (const auto& component : components)
        changed.emplace_back(component.get());
    for (const auto& child : children)
        child->SpreadActivity(changed);
}

// The local pose is kept, so the object may move in the world. Activity is not refreshed between
// Detach and Adopt, so a move from one active parent to another calls no enable or disable hooks.
void SceneObject::SetParent(SceneObject* newParent) {
    SceneObject& holder = newParent ? *newParent : World::Stage();
    if (holder.IsUnder(*this))
        Log::Error("{} cannot be put under itself", FullPath());
    else if (parent && parent != &holder)
        holder.Adopt(Detach());
}

void SceneObject::SetParentKeepingWorldPose(SceneObject* newParent) {
    // Read before the move, which changes them. An object of world scale 2 put under a parent of
    // scale 4 gets a local scale of 0.5.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    SetParent(newParent);
    SetPosition(position);
    SetRotation(rotation);
    SetLocalScale(newParent ? DivideOrZero(scale, newParent->WorldScale()) : scale);
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    SceneObject& adopted = *children.emplace_back(std::move(child));
    adopted.parent = this;
    adopted.InvalidatePose();
    // `OnBuilt` comes first, since RefreshActivity may go on to create the components. An object
    // already in the world is not built again when it moves.
    if (inWorld && !adopted.inWorld)
        adopted.EnterWorld();
    adopted.RefreshActivity();
    return adopted;
}

void SceneObject::EnterWorld() {
    // The whole tree is marked before any hook runs. A component that a hook adds is then built by
    // Add, and as it is not in the snapshot it is built once.
    Walk([](SceneObject& object) { object.inWorld = true; });
    for (const Ref<Component>& component : ComponentsBelow(*this))
        if (component)
            component->Call(&Component::OnBuilt);
}

// Needs a parent. The pointer is moved out before its slot is erased, or erasing would destroy the
// object. Activity flags stay as they were until the tree is adopted again.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto place = parent->children.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    std::exchange(parent, nullptr)->children.erase(place);
    ++hierarchyVersion;
    return self;
}

int SceneObject::SiblingIndex() const {
    if (!parent)
        return 0;
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

// The index counts the siblings without this object: moving A to 2 in A, B, C gives B, C, A. It
// goes back in without Adopt, because neither pose nor activity changes.
void SceneObject::SetSiblingIndex(int index) {
    SceneObject* holder = parent;
    if (!holder)
        return;
    std::unique_ptr<SceneObject> self = Detach();
    parent = holder;
    holder->children.insert(holder->children.begin() + Clamp(index, 0, holder->ChildCount()), std::move(self));
}

bool SceneObject::IsUnder(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsUnder(ancestor));
}

SceneObject* SceneObject::Find(std::string_view path) {
    if (path.empty())
        return this;
    const auto [first, rest] = SplitFirst(path);
    if (first == ".")
        return Find(rest);
    if (first == "..")
        return parent ? parent->Find(rest) : nullptr;
    // Siblings may share a name, so a dead end goes on to the next: with two children "Arm",
    // "Arm/Hand" finds the hand in the second if the first has none.
    for (const auto& child : children)
        if (SceneObject* found = child->name == first ? child->Find(rest) : nullptr)
            return found;
    return nullptr;
}

// Searches this object's tree breadth first, then its parent's and so on upwards, so closer
// matches win. The branch just searched is skipped on the way up. A path that starts with "." or
// ".." names one place and is not searched for.
SceneObject* SceneObject::FindNearest(std::string_view path, const std::function<bool(SceneObject&)>& accept) {
    const auto [first, rest] = SplitFirst(path);
    if (first == "." || first == "..") {
        SceneObject* found = Find(path);
        return found && accept(*found) ? found : nullptr;
    }
    const SceneObject* searched = nullptr;
    for (SceneObject* scope = this; scope; searched = std::exchange(scope, scope->parent)) {
        std::vector<SceneObject*> queue{scope};
        for (size_t next = 0; next < queue.size(); ++next) {
            SceneObject& object = *queue[next];
            if (SceneObject* found = object.name == first ? object.Find(rest) : nullptr; found && accept(*found))
                return found;
            for (const auto& child : object.children)
                if (child.get() != searched)
                    queue.push_back(child.get());
        }
    }
    return nullptr;
}

std::string SceneObject::FullPath() const {
    return Parent() ? parent->FullPath() + "/" + name : name;
}

Component& SceneObject::Add(const ComponentType& type) {
    Component& component = *components.emplace_back(type.make());
    // Owner and type must be set before any hook, as Call and FollowObject use them. On an active
    // object in the world, `OnBuilt`, `OnCreate` and `OnEnable` have run by the time this returns.
    component.owner = this;
    component.componentType = &type;
    ++hierarchyVersion;
    if (inWorld)
        component.Call(&Component::OnBuilt);
    component.FollowObject();
    return component;
}

void SceneObject::Send(std::string_view message, std::string_view argument) {
    // The size and activity are read anew each time: a handler may add components, which then get
    // the message too, or switch the object off, which ends the round.
    for (size_t index = 0; index < components.size() && IsActive(); ++index) {
        Component& component = *components[index];
        Log::Guard(component.Type().name, [&] { component.OnMessage(message, argument); });
    }
}

void SceneObject::SetLocalPosition(Vec3 position) {
    // Setting the same value again leaves the cached pose and its version alone.
    if (std::exchange(localPosition, position) != position)
        InvalidatePose();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    if (std::exchange(localRotation, rotation) != rotation)
        InvalidatePose();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale, scale) != scale)
        InvalidatePose();
}

void SceneObject::ResetLocalPose() {
    SetLocalPosition({});
    SetLocalRotation({});
    SetLocalScale(1.f);
}

Quat SceneObject::Rotation() const {
    // Called for its effect, which is to bring `worldRotation` up to date.
    WorldMatrix();
    return worldRotation;
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->PointToLocal(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    // The conjugate undoes a rotation only at unit length, so normalizing here keeps small errors
    // from building up over many turns.
    SetLocalRotation(glm::normalize(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation));
}

void SceneObject::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = AngleAxis(degrees, axis);
    // Half a turn about the Y axis through (1, 0, 0) takes an object from (3, 0, 0) to (-1, 0, 0):
    // its offset of 2 becomes -2.
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

const Mat4& SceneObject::WorldMatrix() const {
    if (std::exchange(poseStale, false)) {
        const Mat4 local = Trs(localPosition, localRotation, localScale);
        // The parent's matrix must be asked for first, since that also refreshes the
        // `worldRotation` read on the next line.
        worldMatrix = parent ? parent->WorldMatrix() * local : local;
        worldRotation = parent ? parent->worldRotation * localRotation : localRotation;
        ++poseVersion;
    }
    return worldMatrix;
}

uint32_t SceneObject::PoseVersion() const {
    // Counts a pending change before answering. Several changes between two calls raise the
    // version once.
    WorldMatrix();
    return poseVersion;
}

// Undoes the poses from the topmost parent down, each as position, rotation, then scale. For an
// unrotated object at (1, 0, 0) with scale 2, the point (5, 0, 0) becomes (2, 0, 0). No matrix is
// inverted, so a zero scale still gives a finite result.
Vec3 SceneObject::PointToLocal(Vec3 point) const {
    const Vec3 inParent = parent ? parent->PointToLocal(point) : point;
    return DivideOrZero(glm::conjugate(localRotation) * (inParent - localPosition), localScale);
}

// This shortcut holds because WorldMatrix refreshes the parents before the object, so nothing is
// fresh below something stale.
void SceneObject::InvalidatePose() {
    // Below a stale object everything is stale already.
    if (std::exchange(poseStale, true))
        return;
    for (const auto& child : children)
        child->InvalidatePose();
}

void SceneObject::SetLayerOfTree(Layer newLayer) {
    Walk([newLayer](SceneObject& object) { object.layer = newLayer; });
}

} // namespace velmora
