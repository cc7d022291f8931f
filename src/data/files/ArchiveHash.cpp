#include "data/files/ArchiveHash.h"

#include <bit>
#include <cstring>
#include <fstream>
#include <vector>

namespace quendara {

std::uint64_t archiveHash(std::span<const std::uint8_t> bytes) {
    // Words mixed as a 64-bit hash mixes them, in four lanes that the
    // processor runs side by side: checking twenty archives costs a small
    // part of opening one.
    constexpr std::uint64_t kOdd1 = 0x9E3779B185EBCA87ull, kOdd2 = 0xC2B2AE3D27D4EB4Full;
    const auto mix = [&](std::uint64_t h, std::uint64_t w) { return std::rotl(h ^ (w * kOdd2), 31) * kOdd1; };
    const auto word = [&](std::size_t at) {
        std::uint64_t w;
        std::memcpy(&w, bytes.data() + at, sizeof w);
        return w;
    };
    std::uint64_t lane[4] = {kOdd1, kOdd2, ~kOdd1, ~kOdd2};
    std::size_t i = 0;
    for (; i + 32 <= bytes.size(); i += 32) {
        for (std::size_t l = 0; l < 4; ++l) lane[l] = mix(lane[l], word(i + 8 * l));
    }
    std::uint64_t h = bytes.size() * kOdd1;
    for (const std::uint64_t l : lane) h = mix(h, l);
    for (; i + 8 <= bytes.size(); i += 8) h = mix(h, word(i));
    for (; i < bytes.size(); ++i) h = mix(h, bytes[i]);
    h ^= h >> 33;
    h *= kOdd2;
    h ^= h >> 29;
    return h;
}

std::optional<FileContent> databaseContent(const std::filesystem::path& file) {
    constexpr std::size_t kSlice = std::size_t{1} << 18;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> slice(kSlice);
    FileContent c;
    while (in) {
        in.read(reinterpret_cast<char*>(slice.data()), static_cast<std::streamsize>(slice.size()));
        const auto got = static_cast<std::size_t>(in.gcount());
        if (got == 0) break;
        if (c.size == 0) {
            for (const std::size_t field : {std::size_t{24}, std::size_t{40}, std::size_t{92}})
                if (got >= field + 4) std::memset(slice.data() + field, 0, 4);
        }
        c.size += got;
        c.hash = std::rotl(c.hash, 17) ^ archiveHash(std::span(slice).first(got));
    }
    if (in.bad()) return std::nullopt;
    return c;
}

}  // namespace quendara
