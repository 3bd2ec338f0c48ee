/*
 * Turns a JSON document into a loose tree of objects in two passes. The first builds each object,
 * from a clone if it names a template, lays the JSON's own values over it, queues its components
 * and goes on to its children. The second reads the queued components' fields once the whole tree
 * stands. The queue holds raw pointers into both the tree and the JSON, so both must outlive the
 * second pass.
 */
#include "engine/scene/SceneReader.h"

#include "engine/scene/Component.h"
#include "engine/scene/ContentReader.h"
#include "engine/scene/ObjectTemplate.h"

#include <fmt/core.h>

#include <cctype>

namespace velmora {
namespace {

/// Makes all the objects and components first and reads the components' fields afterwards, so that a reference may
/// point anywhere in the file.
class TreeReader {
public:
    explicit TreeReader(const Content::Document& document) : place(PlaceOf(document)) {}

    std::unique_ptr<SceneObject> ReadObject(const Json& json, const std::string& parentPath, Layer parentLayer) {
        const std::string path = PathOf(json, parentPath);
        ContentReader reader(json, place + path, nullptr);
        AssetRef<ObjectTemplate> source;
        reader("template", source);
        auto object = source ? source->Root().CloneLoose() : std::make_unique<SceneObject>();
        // Objects that the template left on the default layer follow the parent, and those on
        // another layer keep it. Fill comes later, so that a "layer" field can still override
        // this.
        SpreadLayer(*object, Layer(), parentLayer);
        Fill(*object, reader, path);
        return object;
    }

    /// A child whose name the object already has, from its template, changes that child.
    void ReadChildren(SceneObject& object, JsonReader& reader, std::string_view key, const std::string& path) {
        if (!reader.EnterField(key))
            return;
        size_t count = 0;
        reader.List(count);
        // Only children present before the list is read count as inherited. Without a template,
        // two entries named "Coin" make two objects: the second finds the first at index 0, which
        // is not below the count of 0.
        const int inherited = object.ChildCount();
        for (const Json& json : reader.Current()) {
            const std::string childPath = PathOf(json, path);
            SceneObject* existing = NameOf(json).empty() ? nullptr : object.Find(NameOf(json));
            // A name that is a path, such as "Pop/PopRoot", reaches a deeper object. Its parent is
            // not this object, so it is changed in place whatever its index.
            if (existing && (existing->Parent() != &object || existing->SiblingIndex() < inherited)) {
                ContentReader childReader(json, place + childPath, nullptr);
                Fill(*existing, childReader, childPath);
            } else {
                object.Adopt(ReadObject(json, path, object.layer));
            }
        }
        reader.Leave();
    }

    void ReadComponentFields() {
        for (const auto& [component, json, where] : unread) {
            ContentReader reader(*json, where, &component->Object());
            reader.BeginRecord();
            bool enabled = component->IsEnabled();
            reader("enabled", enabled);
            component->SetEnabled(enabled);
            component->Describe(reader);
            reader.EndRecord();
        }
    }

private:
    struct UnreadComponent {
        Component* component;
        const Json* json;
        std::string where;
    };

    static std::string NameOf(const Json& json) {
        const auto name = json.find("name");
        return name != json.end() && name->is_string() ? name->get<std::string>() : "";
    }

    static std::string PathOf(const Json& json, const std::string& parentPath) {
        return parentPath + "/" + NameOf(json);
    }

    /// Objects are on their parent's layer unless they have one of their own.
    static void SpreadLayer(SceneObject& root, Layer from, Layer to) {
        if (from != to)
            root.Walk([&](SceneObject& object) { object.layer = object.layer == from ? to : object.layer; });
    }

    void Fill(SceneObject& object, ContentReader& reader, const std::string& path) {
        reader.BeginRecord();
        // Must come before the children, which take this object's layer as their parent's.
        ReadOwnFields(object, reader);
        for (const auto& member : reader.Current().items())
            if (std::isupper(static_cast<unsigned char>(member.key()[0])))
                AddComponents(object, reader, member.key());
        ReadChildren(object, reader, "children", path);
        reader.EndRecord();
    }

    static void ReadOwnFields(SceneObject& object, Fields& fields) {
        std::string name = object.name;
        bool active = object.IsActiveSelf();
        Layer layer = object.layer;
        Vec3 position = object.LocalPosition();
        // Optional, so that an absent rotation leaves the quaternion untouched instead of passing
        // it through Euler angles and back.
        std::optional<Vec3> rotation;
        Vec3 scale = object.LocalScale();
        fields("name", name);
        fields("tag", object.tag);
        fields("active", active);
        fields("layer", layer);
        fields("position", position);
        fields("rotation", rotation);
        fields("scale", scale);

        // A path that singled out a descendant is cut to its last part, "Pop/PopRoot" to
        // "PopRoot". Without a slash, npos + 1 wraps to 0 and the whole name stays.
        object.name = name.substr(name.rfind('/') + 1);
        object.SetActive(active);
        // The object must still have its old layer here, since the walk moves only objects that
        // are on it.
        SpreadLayer(object, object.layer, layer);
        object.SetLocalPosition(position);
        object.SetLocalScale(scale);
        if (rotation)
            object.SetLocalEuler(*rotation);
    }

    /// The nth entry changes the template's nth component of that type, if it has one.
    void AddComponents(SceneObject& object, JsonReader& reader, const std::string& typeName) {
        const ComponentType* type = ComponentType::Find(typeName);
        reader.EnterField(typeName);
        if (!type)
            reader.Fail("there is no such component");
        // Collected before anything is added, so that new components do not count as inherited.
        // With two inherited and three entries, the first two entries change those and the third
        // adds one.
        std::vector<Component*> inherited;
        for (const auto& component : object.Components())
            if (&component->Type() == type)
                inherited.push_back(component.get());

        const Json& json = reader.Current();
        const size_t count = json.is_array() ? json.size() : 1;
        for (size_t index = 0; index < count; ++index) {
            Component* component = index < inherited.size() ? inherited[index] : &object.Add(*type);
            unread.push_back({component, json.is_array() ? &json[index] : &json, reader.Where()});
        }
        reader.Leave();
    }

    std::string place;
    std::vector<UnreadComponent> unread;
};

} // namespace

std::unique_ptr<SceneObject> ReadObjectTree(const Content::Document& document) {
    TreeReader tree(document);
    std::unique_ptr<SceneObject> root = tree.ReadObject(*document.json, "", Layer());
    tree.ReadComponentFields();
    return root;
}

std::unique_ptr<SceneObject> ReadScene(const Content::Document& document) {
    auto holder = std::make_unique<SceneObject>();
    TreeReader tree(document);
    ContentReader reader(document);
    reader.BeginRecord();
    // ReadChildren returns quietly when the key is absent, so a scene without "objects" has to be
    // caught here.
    reader.Require(reader.Current().contains("objects"), "objects", "is missing");
    tree.ReadChildren(*holder, reader, "objects", "");
    reader.EndRecord();
    tree.ReadComponentFields();
    return holder;
}

} // namespace velmora
