#pragma once

#include <string>

namespace velmora {

/// An item model whose entry view the list binder names after it, so that tests, tools and scenes can find the entry.
class NameableViewItem {
public:
    virtual ~NameableViewItem() = default;
    virtual std::string NameableName() const = 0;
};

/// An item model that learns its position in the collection view that shows it, after every refresh.
class CollectionViewItem {
public:
    virtual ~CollectionViewItem() = default;
    virtual int GetIndex() const = 0;
    virtual void SetIndex(int index) = 0;
};

} // namespace velmora
