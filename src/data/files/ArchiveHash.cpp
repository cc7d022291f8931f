#include "data/files/ArchiveHash.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <fstream>
#include <vector>

namespace quendara {

namespace {

// Words mixed as a 64-bit hash mixes them, in four lanes that the processor
// runs side by side: checking twenty archives costs a small part of opening
// one.
constexpr std::uint64_t kOdd1 = 0x9E3779B185EBCA87ull, kOdd2 = 0xC2B2AE3D27D4EB4Full;

std::uint64_t mix(std::uint64_t h, std::uint64_t w) { return std::rotl(h ^ (w * kOdd2), 31) * kOdd1; }

std::uint64_t word(const std::uint8_t* at) {
    std::uint64_t w;
    std::memcpy(&w, at, sizeof w);
    return w;
}

}  // namespace

ArchiveHasher::ArchiveHasher() : lane_{kOdd1, kOdd2, ~kOdd1, ~kOdd2} {}

void ArchiveHasher::block(const std::uint8_t* at) {
    for (std::size_t l = 0; l < 4; ++l) lane_[l] = mix(lane_[l], word(at + 8 * l));
}

void ArchiveHasher::add(std::span<const std::uint8_t> bytes) {
    size_ += bytes.size();
    std::size_t i = 0;
    if (tailSize_ > 0) {
        const std::size_t taken = std::min(bytes.size(), tail_.size() - tailSize_);
        std::memcpy(tail_.data() + tailSize_, bytes.data(), taken);
        tailSize_ += taken;
        i = taken;
        if (tailSize_ < tail_.size()) return;
        block(tail_.data());
        tailSize_ = 0;
    }
    for (; i + 32 <= bytes.size(); i += 32) block(bytes.data() + i);
    tailSize_ = bytes.size() - i;
    if (tailSize_ > 0) std::memcpy(tail_.data(), bytes.data() + i, tailSize_);
}

std::uint64_t ArchiveHasher::finish() const {
    std::uint64_t h = size_ * kOdd1;
    for (const std::uint64_t l : lane_) h = mix(h, l);
    std::size_t i = 0;
    for (; i + 8 <= tailSize_; i += 8) h = mix(h, word(tail_.data() + i));
    for (; i < tailSize_; ++i) h = mix(h, tail_[i]);
    h ^= h >> 33;
    h *= kOdd2;
    h ^= h >> 29;
    return h;
}

std::uint64_t archiveHash(std::span<const std::uint8_t> bytes) {
    ArchiveHasher h;
    h.add(bytes);
    return h.finish();
}

namespace {

// Hands `each` the file's bytes a slice at a time, with the bytes read
// before it, so that a few readers side by side hold little of a file;
// false when the file cannot be read.
template <class Each>
bool eachSlice(const std::filesystem::path& file, Each&& each) {
    constexpr std::size_t kSlice = std::size_t{1} << 18;
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::vector<std::uint8_t> slice(kSlice);
    std::uint64_t before = 0;
    while (in) {
        in.read(reinterpret_cast<char*>(slice.data()), static_cast<std::streamsize>(slice.size()));
        const auto got = static_cast<std::size_t>(in.gcount());
        if (got == 0) break;
        each(std::span(slice).first(got), before);
        before += got;
    }
    return !in.bad();
}

}  // namespace

std::optional<FileContent> databaseContent(const std::filesystem::path& file) {
    FileContent c;
    const bool read = eachSlice(file, [&](std::span<std::uint8_t> slice, std::uint64_t before) {
        if (before == 0) {
            for (const std::size_t field : {std::size_t{24}, std::size_t{40}, std::size_t{92}})
                if (slice.size() >= field + 4) std::memset(slice.data() + field, 0, 4);
        }
        c.size += slice.size();
        c.hash = std::rotl(c.hash, 17) ^ archiveHash(slice);
    });
    if (!read) return std::nullopt;
    return c;
}

std::optional<FileContent> fileContent(const std::filesystem::path& file) {
    ArchiveHasher hasher;
    FileContent c;
    const bool read = eachSlice(file, [&](std::span<std::uint8_t> slice, std::uint64_t) {
        c.size += slice.size();
        hasher.add(slice);
    });
    if (!read) return std::nullopt;
    c.hash = hasher.finish();
    return c;
}

}  // namespace quendara
