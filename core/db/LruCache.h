#pragma once
#include "core/db/HashMap.h"
#include <QString>
#include <cstdint>

namespace talvern::db {

// A small map from text to value that forgets the least recently used entry beyond its capacity.
// Values are meant to be shared pointers, so an evicted entry lives on with whoever still holds it.
template <typename V>
class LruCache {
public:
    explicit LruCache(qsizetype capacity) : capacity_(capacity) {}

    V* find(const QString& key)
    {
        auto it = map_.find(key);
        if (it == map_.end())
            return nullptr;
        it->second.used = ++clock_;
        return &it->second.value;
    }

    V& insert(const QString& key, V value)
    {
        if (size() >= capacity_ && !map_.contains(key))
            evictOldest();
        Entry& e = map_[key];
        e.value = std::move(value);
        e.used = ++clock_;
        return e.value;
    }

    void clear() { map_.clear(); }
    qsizetype size() const { return static_cast<qsizetype>(map_.size()); }

private:
    struct Entry {
        V value{};
        std::uint64_t used = 0;
    };

    void evictOldest()
    {
        auto oldest = map_.begin();
        for (auto it = map_.begin(); it != map_.end(); ++it) {
            if (it->second.used < oldest->second.used)
                oldest = it;
        }
        if (oldest != map_.end())
            map_.erase(oldest);
    }

    HashMap<QString, Entry> map_;
    std::uint64_t clock_ = 0;
    qsizetype capacity_;
};

} // namespace talvern::db
