/*
 * Converts text between Windows-1252 and UTF-8. Decoding maps each byte to a code point and writes
 * it as UTF-8; encoding decodes and checks each sequence, then looks up its byte, with "?" for
 * what is malformed or has none. utf8ToCp1252Exact runs both directions to detect such losses.
 */
#include "data/TextCodec.h"

#include <cstdint>

namespace quendara {

namespace {

// Code points of bytes 0x80..0x9F; the rest of the upper half is Latin-1.
constexpr char32_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98
};

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        // Three bytes suffice, as the callers pass only bytes and kHigh entries, all below
        // 0x10000. 0x20AC becomes E2 82 AC.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

char toCp1252(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
        return static_cast<char>(cp);
    }
    // Code points 0x80 to 0x9F come here too, since those bytes mean other characters: U+0081 is
    // in the table and keeps its value, U+0080 is not and gives "?".
    for (int i = 0; i < 32; ++i) {
        if (kHigh[i] == cp) return static_cast<char>(0x80 + i);
    }
    return '?';
}

}  // namespace

std::string cp1252ToUtf8(std::string_view cp1252) {
    std::string out;
    out.reserve(cp1252.size());
    for (const char ch : cp1252) {
        // char may be signed; without the cast, upper-half bytes could be negative and the table
        // index wrong.
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80) {
            out += ch;
        } else if (b < 0xA0) {
            appendUtf8(out, kHigh[b - 0x80]);
        } else {
            appendUtf8(out, b);
        }
    }
    return out;
}

std::string utf8ToCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    const std::size_t n = utf8.size();
    while (i < n) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x80) {
            out += static_cast<char>(b);
            ++i;
            continue;
        }
        int len = 0;
        char32_t cp = 0;
        char32_t min = 0;
        if ((b & 0xE0) == 0xC0) {
            len = 2, cp = b & 0x1F, min = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            len = 3, cp = b & 0x0F, min = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            len = 4, cp = b & 0x07, min = 0x10000;
        } else {
            out += '?';  // a stray continuation byte or an invalid lead
            ++i;
            continue;
        }
        int got = 1;
        // Stops at the first byte that is not a continuation, leaving it to be read afresh: E2 82
        // 41 gives "?A".
        while (got < len && i + got < n && (static_cast<unsigned char>(utf8[i + got]) & 0xC0) == 0x80) {
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + got]) & 0x3F);
            ++got;
        }
        if (got < len) {  // cut short: one '?' for the broken sequence
            out += '?';
            i += got;
            continue;
        }
        i += len;
        // min rejects overlong forms: C0 AF decodes to 0x2F, below 0x80, so it gives "?" and not
        // "/". Surrogates and values past 0x10FFFF are refused too.
        const bool bad = cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF);
        out += bad ? '?' : toCp1252(cp);
    }
    return out;
}

std::optional<std::string> utf8ToCp1252Exact(std::string_view utf8) {
    std::string out = utf8ToCp1252(utf8);
    // A "?" put in for a lost character converts back as "?" and differs from the input, while a
    // "?" already in the text matches.
    if (cp1252ToUtf8(out) != utf8) {
        return std::nullopt;
    }
    return out;
}

std::string lowerAscii(std::string text) {
    for (char& c : text) {
        // Bytes above 0x7F stay as they are, so multi-byte UTF-8 sequences survive intact.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

}  // namespace quendara
