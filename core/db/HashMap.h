#pragma once
#include <QString>
#include <QStringView>
#include <absl/container/flat_hash_map.h>
#include <absl/hash/hash.h>
#include <absl/strings/string_view.h>
#include <cstddef>
#include <utility>

namespace talvern::db {

// The program's one hash map. Texts are keyed exactly (letter case counts); a QStringView finds a
// QString key without building a QString.

// Hashes a text's UTF-16 code units, so equal texts meet however they were made.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(QStringView text) const
    {
        const auto* bytes = reinterpret_cast<const char*>(text.utf16());
        return absl::Hash<absl::string_view>{}(
            absl::string_view(bytes, static_cast<std::size_t>(text.size()) * sizeof(char16_t)));
    }
};

struct TextEqual {
    using is_transparent = void;
    bool operator()(QStringView a, QStringView b) const { return a == b; }
};

template <class K, class V>
struct HashMapOf {
    using type = absl::flat_hash_map<K, V>;
};

template <class V>
struct HashMapOf<QString, V> {
    using type = absl::flat_hash_map<QString, V, TextHash, TextEqual>;
};

// Iteration order is unspecified: what is shown or printed in order comes from an ordered container.
template <class K, class V>
using HashMap = typename HashMapOf<K, V>::type;

// The value under the key, or the fallback when the map has none.
template <class Map, class Key>
typename Map::mapped_type valueOr(const Map& map, const Key& key, typename Map::mapped_type fallback = {})
{
    const auto it = map.find(key);
    return it == map.end() ? std::move(fallback) : it->second;
}

} // namespace talvern::db
