#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Tracked.h"

namespace velmora {

/// Data that many objects share: a mesh, a material, a level. It lives while an `AssetRef` holds it, or until it is
/// destroyed by hand. Loaded assets are mutable, and a change shows to all who hold them.
///
/// A type is read from JSON through `Describe`, unless it has `static AssetRef<T> Import(std::string_view resource)`,
/// which answers null when there is no such file and throws when the file is bad.
class Asset : public Tracked, public std::enable_shared_from_this<Asset> {
public:
    Asset();
    ~Asset() override;

    virtual void Describe(Fields& /*fields*/) {}
    /// Runs once the authored fields have been read.
    virtual void OnLoaded() {}

    /// Releases what the asset holds, and turns every reference to it null.
    void Destroy();
    /// Destroys those that are left, such as the ones that statics hold, while the devices still exist.
    static void DestroyAll();

    std::string name;     ///< The last part of the resource path, for a loaded asset.
    std::string resource; ///< Empty unless it was loaded by path.

protected:
    /// Frees device memory early. The destructor must not depend on this having run.
    virtual void OnRelease() {}
};

/// Shares the ownership of an asset, compares by identity, and reads as null once the asset is destroyed.
template <class T>
class AssetRef {
public:
    AssetRef() = default;
    AssetRef(std::nullptr_t) {}
    explicit AssetRef(std::shared_ptr<Asset> shared) : asset(std::move(shared)) {}
    AssetRef(T* target) : asset(target ? target->shared_from_this() : nullptr) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    AssetRef(const AssetRef<U>& other) : asset(other.Shared()) {}

    T* Get() const { return *this ? static_cast<T*>(asset.get()) : nullptr; }
    T& operator*() const {
        if (!*this)
            ThrowNullReference(TypeName<T>());
        return static_cast<T&>(*asset);
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return asset && asset->IsAlive(); }
    bool operator==(const AssetRef& other) const { return asset == other.asset || (!*this && !other); }

    /// Null unless the asset is a `U`.
    template <class U>
    AssetRef<U> As() const {
        return dynamic_cast<U*>(Get());
    }
    std::shared_ptr<Asset> Shared() const { return *this ? asset : nullptr; }

private:
    std::shared_ptr<Asset> asset;
};

template <class T, class... Args>
AssetRef<T> MakeAsset(Args&&... args) {
    return AssetRef<T>(std::make_shared<T>(std::forward<Args>(args)...));
}

/// How assets of one type come to be: `import` if it is set, else `make` and then the fields.
struct AssetType {
    template <class T>
    static const AssetType& Of() {
        static constexpr AssetType type = [] {
            AssetType result{TypeName<T>()};
            if constexpr (requires { T::Import(std::string_view()); })
                result.import = [](std::string_view resource) { return T::Import(resource).Shared(); };
            else
                result.make = [] { return MakeAsset<T>().Shared(); };
            return result;
        }();
        return type;
    }

    std::string_view name;
    std::shared_ptr<Asset> (*import)(std::string_view resource) = nullptr;
    std::shared_ptr<Asset> (*make)() = nullptr;
};

/// Authored as a resource path, or as the asset's own fields written in place.
template <class T>
void Visit(Fields& fields, AssetRef<T>& reference) {
    std::shared_ptr<Asset> asset = reference.Shared();
    fields.Resource(asset, AssetType::Of<T>());
    reference = AssetRef<T>(std::move(asset));
}

} // namespace velmora
