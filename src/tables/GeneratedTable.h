#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace velmora {

/// The rows of one generated table by key, enumerated in table order. It owns its rows for the whole run.
template <class Row>
class TableStore {
public:
    /// A key that is already there keeps its first row.
    void Add(Row row) {
        auto owned = std::make_unique<const Row>(std::move(row));
        if (byKey.emplace(owned->key, owned.get()).second)
            rows.push_back(std::move(owned));
    }

    const Row* Find(const std::string& key) const {
        const auto found = byKey.find(key);
        return found == byKey.end() ? nullptr : found->second;
    }
    size_t size() const { return rows.size(); }

    class Iterator {
    public:
        using Inner = typename std::vector<std::unique_ptr<const Row>>::const_iterator;

        explicit Iterator(Inner at) : inner(at) {}
        const Row& operator*() const { return **inner; }
        Iterator& operator++() {
            ++inner;
            return *this;
        }
        bool operator==(const Iterator&) const = default;

    private:
        Inner inner;
    };
    Iterator begin() const { return Iterator(rows.begin()); }
    Iterator end() const { return Iterator(rows.end()); }

private:
    std::vector<std::unique_ptr<const Row>> rows;
    std::unordered_map<std::string, const Row*> byKey;
};

/// A part of a joined key: a text, or a number written in plain decimal.
template <class Part>
concept KeyPart = std::convertible_to<const Part&, std::string_view> || std::integral<Part>;

template <KeyPart Part>
std::string KeyText(const Part& part) {
    if constexpr (std::integral<Part>)
        return std::to_string(part);
    else
        return std::string(std::string_view(part));
}

/// The frame that every generated table shares. A table is a plain row type that derives from this and defines
/// `static std::vector<Row> Rows()`, which makes its rows in table order. The store is filled on first use and never
/// changed again; rows are looked up by their key parts joined with ":".
template <class Row>
class GeneratedTable {
public:
    static const TableStore<Row>& Dic() {
        if (msIsInit)
            return msData;
        // Set first, so that a table whose filling reads itself is still filled once.
        msIsInit = true;
        for (Row& row : Row::Rows())
            msData.Add(std::move(row));
        return msData;
    }

    /// Null when no row has the joined key.
    template <KeyPart... Parts>
        requires(sizeof...(Parts) > 0)
    static const Row* Tem(const Parts&... parts) {
        std::string key;
        bool first = true;
        ((key += (std::exchange(first, false) ? "" : ":") + KeyText(parts)), ...);
        return Dic().Find(key);
    }

    /// The rows whose key begins with the parts as whole components, in table order.
    template <KeyPart... Parts>
    static std::vector<const Row*> Lis(const Parts&... parts) {
        std::string prefix;
        ((prefix += KeyText(parts) + ":"), ...);
        std::vector<const Row*> rows;
        for (const Row& row : Dic())
            if ((row.key + ":").starts_with(prefix))
                rows.push_back(&row);
        return rows;
    }

    static inline TableStore<Row> msData;
    static inline bool msIsInit = false;
};

} // namespace velmora
