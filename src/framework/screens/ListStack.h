#pragma once

#include <algorithm>
#include <vector>

namespace velmora {

/// A stack over a list, bottom first, that can also be searched and edited in the middle.
template <class T>
class ListStack {
public:
    int Count() const { return static_cast<int>(contentList.size()); }
    void Push(T item) { contentList.push_back(std::move(item)); }
    /// The empty value when there is nothing.
    T Peek() const { return contentList.empty() ? T{} : contentList.back(); }
    T Pop() {
        if (contentList.empty())
            return T{};
        T top = std::move(contentList.back());
        contentList.pop_back();
        return top;
    }
    bool Contains(const T& item) const {
        return std::find(contentList.begin(), contentList.end(), item) != contentList.end();
    }
    void Remove(const T& item) {
        if (const auto found = std::find(contentList.begin(), contentList.end(), item); found != contentList.end())
            contentList.erase(found);
    }
    void Clear() { contentList.clear(); }
    const std::vector<T>& ToList() const { return contentList; }

private:
    std::vector<T> contentList;
};

} // namespace velmora
