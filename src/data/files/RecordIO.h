#pragma once

// The one binary encoding of every record file: little-endian, no padding,
// strings as a 16-bit length and 8-bit text, dynamic lists with their
// descriptor, Variants as a type code and a value.

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/GameError.h"

namespace quendara {

// A record file that is missing, unreadable or damaged. The message names
// the file.
class RecordFileError : public GameError {
public:
    RecordFileError(const std::string& file, const std::string& what);
    const std::string& file() const { return file_; }

private:
    std::string file_;
};

// A dynamic list as the files hold it: nullopt when it was never sized.
template <class T>
using DynamicList = std::optional<std::vector<T>>;

// A Variant of the record files: Empty (nullopt) or String.
using VariantString = std::optional<std::string>;

class RecordWriter {
public:
    // Inline: a roster is written a field at a time, several times a week.
    void u8(std::uint8_t v) { put(v); }
    void i16(std::int16_t v) { put(v); }
    void u16(std::uint16_t v) { put(v); }
    void bool16(bool v) { i16(v ? -1 : 0); }
    void i32(std::int32_t v) { put(v); }
    void u64(std::uint64_t v) { put(v); }
    void f32(float v) { put(v); }
    void f64(double v) { put(v); }
    void date(double oleDate) { f64(oleDate); }
    // Throws std::length_error above 65535 bytes: the length would not fit.
    void str(const std::string& s);
    void variant(const VariantString& v);

    template <class T, class F>
    void dynamicList(const DynamicList<T>& list, F&& writeElement) {
        if (!list) {
            i16(0);
            return;
        }
        i16(1);
        i32(static_cast<std::int32_t>(list->size()));
        i32(0);
        for (const T& e : *list) {
            writeElement(*this, e);
        }
    }

    std::span<const std::uint8_t> bytes() const { return {room_.data(), used_}; }
    std::vector<std::uint8_t> take() {
        room_.resize(used_);
        used_ = 0;
        return std::move(room_);
    }
    // Room for this many bytes in all, so that a large record grows its
    // buffer once instead of doubling it again and again.
    void reserve(std::size_t bytes) {
        if (bytes > room_.size()) room_.resize(bytes);
    }

private:
    // The bytes written are the first `used_` of `room_`: a field is copied
    // into room already there, with no call to grow a vector by a few bytes.
    template <class T>
    void put(T v) {
        std::memcpy(at(sizeof(T)), &v, sizeof(T));
    }
    std::uint8_t* at(std::size_t n) {
        if (room_.size() - used_ < n) grow(n);
        std::uint8_t* p = room_.data() + used_;
        used_ += n;
        return p;
    }
    void grow(std::size_t n);

    std::vector<std::uint8_t> room_;
    std::size_t used_ = 0;
};

class RecordReader {
public:
    // fileName only labels errors.
    RecordReader(std::span<const std::uint8_t> bytes, std::string fileName);

    // Inline: a roster is read a field at a time, many times a week.
    std::uint8_t u8() { return fixed<std::uint8_t>("a byte"); }
    std::int16_t i16() { return fixed<std::int16_t>("an integer"); }
    std::uint16_t u16() { return fixed<std::uint16_t>("an integer"); }
    std::int16_t bool16() { return i16(); }
    std::int32_t i32() { return fixed<std::int32_t>("a long"); }
    std::uint64_t u64() { return fixed<std::uint64_t>("a 64-bit number"); }
    float f32() { return fixed<float>("a single"); }
    double f64() { return fixed<double>("a double"); }
    double date() { return f64(); }
    std::string str();
    VariantString variant();

    // minElementBytes: the fewest bytes one element can take, so that a
    // count larger than the bytes left is refused before anything is sized.
    template <class T, class F>
    DynamicList<T> dynamicList(std::size_t minElementBytes, F&& readElement) {
        const std::int16_t dims = i16();
        if (dims == 0) {
            return std::nullopt;
        }
        if (dims != 1) {
            fail("list with " + std::to_string(dims) + " dimensions");
        }
        const std::int32_t count = i32();
        const std::int32_t lower = i32();
        if (count < 0) {
            fail("negative list count");
        }
        if (lower != 0) {
            fail("list lower bound " + std::to_string(lower));
        }
        const std::size_t minBytes = minElementBytes == 0 ? 1 : minElementBytes;
        if (static_cast<std::size_t>(count) > remaining() / minBytes) {
            fail("list count " + std::to_string(count) + " exceeds the bytes left");
        }
        std::vector<T> items;
        items.reserve(static_cast<std::size_t>(count));
        for (std::int32_t i = 0; i < count; ++i) {
            items.push_back(readElement(*this));
        }
        return items;
    }

    std::size_t remaining() const { return bytes_.size() - pos_; }
    std::size_t position() const { return pos_; }
    const std::string& fileName() const { return fileName_; }
    [[noreturn]] void fail(const std::string& what) const;

private:
    void need(std::size_t n, const char* what) {
        if (remaining() < n) endsInside(what);
    }
    [[noreturn]] void endsInside(const char* what) const;
    template <class T>
    T fixed(const char* what) {
        need(sizeof(T), what);
        T v;
        std::memcpy(&v, bytes_.data() + pos_, sizeof(T));
        pos_ += sizeof(T);
        return v;
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
    std::string fileName_;
};

// Reads a whole file. A missing file is an error; nothing is created.
std::vector<std::uint8_t> readFileBytes(const std::filesystem::path& path);

// Writes a temporary file in the same folder, flushes it to disk and
// renames it over the old one: a crash leaves the old file or the new.
void writeFileAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
void writeFileAtomic(const std::filesystem::path& path, const std::string& text);
// The same, leaving the folder's flush to the caller: a batch of files in a
// few folders then pays one flush per folder (syncFolder) instead of one per
// file. Until the caller flushes, a power cut may lose the rename.
void writeFileAtomicUnsynced(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// A batch of files replaced as writeFileAtomic does, each flushed and each
// folder flushed, but every file written before any is flushed and every
// rename done before any folder is flushed: the file system then commits
// the batch in a few flushes instead of two per file. Files are renamed in
// order; on a failure the ones not yet renamed are left as they were. A
// file already holding its bytes is not written again (its folder is still
// flushed).
// `renamed`, when given, is called with each file's index once it is in
// place (or left alone), in order, before the folders are flushed: a file
// renamed after another is never seen without it after a crash of the
// process, and a caller's list of the files covers a power cut until then.
struct FileBytes {
    std::filesystem::path file;
    std::span<const std::uint8_t> bytes;
    // Known to differ from what the file holds: written without reading
    // the file first to compare.
    bool changed = false;
};
void writeFilesAtomic(const std::vector<FileBytes>& files, const std::function<void(std::size_t)>& renamed = {});

// Which files of such a batch already hold their bytes and are left alone:
// not one `changed`, nor one the batch names twice.
std::vector<bool> filesInPlace(const std::vector<FileBytes>& files);

// The first half of such a batch: each file's bytes written under a fresh
// name `nameFor` makes beside it, all flushed, and their folders flushed,
// so the written files outlast a power cut under those names. Returns them
// in order; on a failure none is left.
std::vector<std::filesystem::path> writeFilesBeside(const std::vector<FileBytes>& files,
                                                    std::filesystem::path (*nameFor)(const std::filesystem::path&));

// The second half: each `from` renamed onto its `to` in order (an empty
// `from` is a file already in place), `renamed` called with each index,
// then the folders flushed.
struct RenameStep {
    std::filesystem::path from;
    std::filesystem::path to;
};
void renameFilesInOrder(const std::vector<RenameStep>& steps, const std::function<void(std::size_t)>& renamed = {});

}  // namespace quendara
