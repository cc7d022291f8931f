#pragma once

// A record file's layout written once: a table of its stored fields in file
// order, each with its name, the member it fills and how the files hold it.
// Writing and reading both walk that one table, so the two directions cannot
// drift apart, and the smallest size a record takes follows from it.
//
// A record type R is described by a specialisation
//     template <> struct RecordFields<R> {
//         static constexpr std::tuple fields{field<&R::a>("a"), ...};
//     };
// and is then written with writeFields and read with readFields. A member's
// type picks how it is held (StoredAs); a field may name another way, such
// as StoredDate.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/StoredFlag.h"
#include "data/files/RecordIO.h"

namespace quendara {

// How a value of type T is held: `write`, `read` (into a value in place),
// and the least it takes: `fixedBytes` of numbers, `strings` (two bytes each
// when empty) and `lists` (two bytes each when never sized).
template <class T>
struct StoredAs;

template <class Record>
struct RecordFields;

template <class T>
concept DescribedRecord = requires {
    RecordFields<T>::fields;
};

// The fewest bytes a value of type T takes in a file.
template <class T>
inline constexpr std::size_t storedMinBytes =
    StoredAs<T>::fixedBytes + 2 * StoredAs<T>::strings + 2 * StoredAs<T>::lists;

// One stored field: the member it fills, how it is held (Codec), its name.
template <auto Member, class Codec>
struct Field {
    std::string_view name;
    using As = Codec;
    static constexpr auto member = Member;
};

template <class>
struct MemberOf;
template <class R, class T>
struct MemberOf<T R::*> {
    using Record = R;
    using Type = T;
};

template <auto Member, class Codec = StoredAs<typename MemberOf<decltype(Member)>::Type>>
constexpr Field<Member, Codec> field(std::string_view name) {
    return {name};
}

namespace detail {

template <class R>
using FieldsOf = std::remove_cv_t<decltype(RecordFields<R>::fields)>;
template <class R, std::size_t I>
using FieldAt = std::tuple_element_t<I, FieldsOf<R>>;

// Walked by the fields' types alone: what a field does is all in its type,
// so the table's objects are never passed at run time.
template <class R, std::size_t... I>
void writeEach(RecordWriter& w, const R& record, std::index_sequence<I...>) {
    (FieldAt<R, I>::As::write(w, record.*FieldAt<R, I>::member), ...);
}

template <class R, std::size_t... I>
void readEach(RecordReader& r, R& record, std::index_sequence<I...>) {
    (FieldAt<R, I>::As::read(r, record.*FieldAt<R, I>::member), ...);
}

}  // namespace detail

// Every field of a record, in file order.
template <DescribedRecord R>
void writeFields(RecordWriter& w, const R& record) {
    detail::writeEach(w, record, std::make_index_sequence<std::tuple_size_v<detail::FieldsOf<R>>>{});
}

// In place and in file order: a cut file leaves the fields after the cut as
// they were when it throws.
template <DescribedRecord R>
void readFields(RecordReader& r, R& record) {
    detail::readEach(r, record, std::make_index_sequence<std::tuple_size_v<detail::FieldsOf<R>>>{});
}

namespace detail {

template <class R, class F, std::size_t... I>
void visitEach(const R& record, F& f, std::index_sequence<I...>) {
    (f(std::get<I>(RecordFields<R>::fields).name, record.*FieldAt<R, I>::member), ...);
}

}  // namespace detail

// f(name, value) for every field of a record, in file order.
template <DescribedRecord R, class F>
void forEachField(const R& record, F&& f) {
    detail::visitEach(record, f, std::make_index_sequence<std::tuple_size_v<detail::FieldsOf<R>>>{});
}

namespace detail {

template <class T>
struct StoredNumber {
    static constexpr std::size_t fixedBytes = sizeof(T);
    static constexpr std::size_t strings = 0;
    static constexpr std::size_t lists = 0;
};

// What a record's fields take at the least, added up.
template <class Fields, class = std::make_index_sequence<std::tuple_size_v<Fields>>>
struct FieldSums;
template <class Fields, std::size_t... I>
struct FieldSums<Fields, std::index_sequence<I...>> {
    static constexpr std::size_t fixedBytes = (std::size_t{0} + ... + std::tuple_element_t<I, Fields>::As::fixedBytes);
    static constexpr std::size_t strings = (std::size_t{0} + ... + std::tuple_element_t<I, Fields>::As::strings);
    static constexpr std::size_t lists = (std::size_t{0} + ... + std::tuple_element_t<I, Fields>::As::lists);
};

// One element of a list, read into a value of its own.
template <class T>
T readElement(RecordReader& r) {
    T v{};
    StoredAs<T>::read(r, v);
    return v;
}

}  // namespace detail

template <>
struct StoredAs<std::uint8_t> : detail::StoredNumber<std::uint8_t> {
    static void write(RecordWriter& w, std::uint8_t v) { w.u8(v); }
    static void read(RecordReader& r, std::uint8_t& v) { v = r.u8(); }
};

template <>
struct StoredAs<std::int16_t> : detail::StoredNumber<std::int16_t> {
    static void write(RecordWriter& w, std::int16_t v) { w.i16(v); }
    static void read(RecordReader& r, std::int16_t& v) { v = r.i16(); }
};

template <>
struct StoredAs<float> : detail::StoredNumber<float> {
    static void write(RecordWriter& w, float v) { w.f32(v); }
    static void read(RecordReader& r, float& v) { v = r.f32(); }
};

template <>
struct StoredAs<double> : detail::StoredNumber<double> {
    static void write(RecordWriter& w, double v) { w.f64(v); }
    static void read(RecordReader& r, double& v) { v = r.f64(); }
};

// An OLE date, held as a double.
struct StoredDate : detail::StoredNumber<double> {
    static void write(RecordWriter& w, double v) { w.date(v); }
    static void read(RecordReader& r, double& v) { v = r.date(); }
};

// A yes/no flag, held as -1/0.
template <>
struct StoredAs<bool> : detail::StoredNumber<std::int16_t> {
    static void write(RecordWriter& w, bool v) { w.i16(storedFlag(v)); }
    static void read(RecordReader& r, bool& v) { v = flagOf(r.i16()); }
};

template <>
struct StoredAs<std::string> {
    static constexpr std::size_t fixedBytes = 0;
    static constexpr std::size_t strings = 1;
    static constexpr std::size_t lists = 0;
    static void write(RecordWriter& w, const std::string& v) { w.str(v); }
    static void read(RecordReader& r, std::string& v) { v = r.str(); }
};

// A fixed array: its elements one after another.
template <class T, std::size_t N>
struct StoredAs<std::array<T, N>> {
    static constexpr std::size_t fixedBytes = N * StoredAs<T>::fixedBytes;
    static constexpr std::size_t strings = N * StoredAs<T>::strings;
    static constexpr std::size_t lists = N * StoredAs<T>::lists;
    static void write(RecordWriter& w, const std::array<T, N>& a) {
        for (const T& v : a) StoredAs<T>::write(w, v);
    }
    static void read(RecordReader& r, std::array<T, N>& a) {
        for (T& v : a) StoredAs<T>::read(r, v);
    }
};

// A dynamic list with its descriptor, nullopt when never sized.
template <class T>
struct StoredAs<DynamicList<T>> {
    static constexpr std::size_t fixedBytes = 0;
    static constexpr std::size_t strings = 0;
    static constexpr std::size_t lists = 1;
    static void write(RecordWriter& w, const DynamicList<T>& list) { w.dynamicList(list, StoredAs<T>::write); }
    static void read(RecordReader& r, DynamicList<T>& list) {
        list = r.dynamicList<T>(storedMinBytes<T>, detail::readElement<T>);
    }
};

// A dynamic list whose empty vector stands for one never sized: the files
// never hold a sized list without elements.
template <class T>
struct StoredAs<std::vector<T>> {
    static constexpr std::size_t fixedBytes = 0;
    static constexpr std::size_t strings = 0;
    static constexpr std::size_t lists = 1;
    static void write(RecordWriter& w, const std::vector<T>& list) {
        if (list.empty()) {
            w.i16(0);
            return;
        }
        w.i16(1);
        w.i32(static_cast<std::int32_t>(list.size()));
        w.i32(0);
        for (const T& v : list) StoredAs<T>::write(w, v);
    }
    static void read(RecordReader& r, std::vector<T>& list) {
        auto sized = r.dynamicList<T>(storedMinBytes<T>, detail::readElement<T>);
        if (sized) {
            list = std::move(*sized);
        } else {
            list.clear();
        }
    }
};

// A described record nested in another, or as a list's element.
template <DescribedRecord R>
struct StoredAs<R> : detail::FieldSums<detail::FieldsOf<R>> {
    static void write(RecordWriter& w, const R& v) { writeFields(w, v); }
    static void read(RecordReader& r, R& v) { readFields(r, v); }
};

}  // namespace quendara
