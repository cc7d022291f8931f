#pragma once

// The parallel lists of the game table files: each member of a record is a
// dynamic list with a blank element 0 and the entries at 1..n.

#include <cstddef>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "data/files/RecordIO.h"

namespace quendara {

template <class T, class Entry, class Get, class Put>
void writeBlankFirstList(RecordWriter& w, const std::vector<Entry>& entries, Get get, Put put) {
    w.i16(1);
    w.i32(static_cast<std::int32_t>(entries.size() + 1));
    w.i32(0);
    put(w, T{});
    for (const Entry& e : entries) {
        put(w, static_cast<T>(get(e)));
    }
}

inline constexpr std::size_t noTable = std::numeric_limits<std::size_t>::max();

template <class T>
std::optional<std::size_t> listSize(const DynamicList<T>& l) {
    if (!l) return std::nullopt;
    return l->size();
}

// n from the list that holds the count; every other list must have the
// same bounds. noTable when no list was ever sized.
template <class T>
std::size_t tableEntryCount(const RecordReader& r, const DynamicList<T>& countList,
                            std::initializer_list<std::optional<std::size_t>> others) {
    if (!countList) {
        for (const auto& o : others) {
            if (o) r.fail("lists of a table sized unevenly");
        }
        return noTable;
    }
    if (countList->empty()) r.fail("list without its blank first element");
    const std::size_t size = countList->size();
    for (const auto& o : others) {
        if (!o || *o != size) r.fail("lists of a table sized unevenly");
    }
    return size - 1;
}

}  // namespace quendara
