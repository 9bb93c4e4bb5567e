#pragma once
#include <QByteArrayView>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

namespace talvern::db {

// Rows read from a table kept packed: each field as its size in two bytes, then its bytes, written
// into blocks of their own that never move, so a row is written once and its address stays good
// while the blocks live. A month of a million vouchers takes about 150 bytes a row.
struct PackedRows {
    static constexpr std::size_t BlockSize = std::size_t(1) << 20;
    static constexpr qsizetype MostFieldBytes = 0xffff;

    std::vector<std::unique_ptr<char[]>> blocks;

    // Room for `size` bytes.
    char* take(std::size_t size)
    {
        if (size > room_) {
            room_ = std::max(size, BlockSize);
            blocks.push_back(std::make_unique_for_overwrite<char[]>(room_));
            at_ = blocks.back().get();
        }
        char* out = at_;
        at_ += size;
        room_ -= size;
        return out;
    }

    // Writes a row's fields (each as much as is kept) in one place, after `head` bytes that the caller
    // fills at the address returned; the fields start at that address + head.
    char* putRow(std::span<const QByteArrayView> fields, std::size_t head = 0)
    {
        std::size_t size = head;
        for (const QByteArrayView field : fields)
            size += room(kept(field));
        char* row = take(size);
        char* to = row + head;
        for (const QByteArrayView field : fields)
            put(to, kept(field));
        return row;
    }

    // The part of a field that is kept, and the room it takes.
    static QByteArrayView kept(QByteArrayView field) { return field.first(std::min(field.size(), MostFieldBytes)); }
    static std::size_t room(QByteArrayView kept) { return 2 + std::size_t(kept.size()); }

    // Writes a kept field at `to` and moves past it.
    static void put(char*& to, QByteArrayView kept)
    {
        const auto n = static_cast<std::uint16_t>(kept.size());
        *to++ = static_cast<char>(n & 0xff);
        *to++ = static_cast<char>(n >> 8);
        if (n > 0)  // an empty field's view may hold no storage at all
            std::memcpy(to, kept.data(), n);
        to += n;
    }

    // Reads the field at `at` and moves past it.
    static QByteArrayView next(const char*& at)
    {
        const int size = static_cast<unsigned char>(at[0]) | (static_cast<unsigned char>(at[1]) << 8);
        const QByteArrayView field(at + 2, size);
        at += 2 + size;
        return field;
    }

private:
    char* at_ = nullptr;
    std::size_t room_ = 0;
};

} // namespace talvern::db
