#include "data/NameChecks.h"

#include <algorithm>

#include "data/FileNames.h"
#include "data/TextCodec.h"

namespace quendara {

bool isBlankName(std::string_view name) { return name.find_first_not_of(' ') == std::string_view::npos; }

std::optional<std::string> checkNameText(std::string_view name) {
    if (isBlankName(name)) {
        return "Please enter a name.";
    }
    for (const char ch : name) {
        const auto b = static_cast<unsigned char>(ch);
        if (b == '\r' || b == '\n') {
            return "The name cannot contain a line break.";
        }
        // Below space, DEL, and the five bytes that stand for C1 controls.
        if (b < 0x20 || b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D) {
            return "The name cannot contain control characters.";
        }
    }
    if (name.size() > kMaxNameLength) {
        return "The name is too long: at most " + std::to_string(kMaxNameLength) + " characters.";
    }
    return std::nullopt;
}

std::optional<std::string> checkPathComponent(std::string_view name) {
    if (auto problem = checkNameText(name)) {
        return problem;
    }
    if (name == "." || name == "..") {
        return "The name cannot be \".\" or \"..\".";
    }
    for (const char ch : name) {
        if (ch == '/' || ch == '\\') {
            return "The name cannot contain \"/\" or \"\\\".";
        }
    }
    return std::nullopt;
}

namespace {

// Device names other systems keep for themselves, with or without an
// ending: a career or list of that name could not be copied there.
bool isReservedDeviceName(std::string_view name) {
    std::string_view stem = name.substr(0, name.find('.'));
    while (!stem.empty() && stem.back() == ' ') stem.remove_suffix(1);
    for (const std::string_view reserved : {"con", "prn", "aux", "nul"}) {
        if (equalsNoCase(stem, reserved)) return true;
    }
    if (stem.size() == 4 && stem[3] >= '1' && stem[3] <= '9') {
        const std::string_view head = stem.substr(0, 3);
        return equalsNoCase(head, "com") || equalsNoCase(head, "lpt");
    }
    return false;
}

// Signs Windows keeps out of file names, and a name ending in a dot, which
// it silently shortens: a career or list so named could not move there.
constexpr std::string_view kWindowsForbidden = ":*?|<>\"";

// "<name>.tmp" and digits at the end: the shape of a working file.
bool endsLikeWorkingFile(std::string_view name) {
    const std::size_t digits = name.find_last_not_of("0123456789");
    if (digits == std::string_view::npos || digits + 1 == name.size()) return false;
    const std::string_view head = name.substr(0, digits + 1);
    return head.size() > 4 && equalsNoCase(head.substr(head.size() - 4), ".tmp");
}

}  // namespace

std::optional<std::string> checkNewName(std::string_view name) {
    if (auto problem = checkPathComponent(name)) {
        return problem;
    }
    if (name.front() == ' ' || name.back() == ' ') {
        return "The name cannot begin or end with a space.";
    }
    if (name.front() == '~' || endsLikeWorkingFile(name)) {
        return "The name cannot begin with \"~\" or end in \".tmp\" and digits: the game keeps those for its "
               "working files.";
    }
    // Hidden on this system, skipped by the game's lists, and the shape of
    // the working folders earlier versions left, which start-up removes.
    if (name.front() == '.') {
        return "The name cannot begin with \".\": such names are hidden, and the game keeps them for its working "
               "folders.";
    }
    if (isReservedDeviceName(name)) {
        return "The name \"" + std::string(name) +
               "\" is kept by the system for a device (like con, nul, aux, prn, com1 or lpt1); please choose "
               "another.";
    }
    if (name.find_first_of(kWindowsForbidden) != std::string_view::npos) {
        return "The name cannot contain any of : * ? | < > \" (other systems keep them out of file names).";
    }
    if (name.back() == '.') {
        return "The name cannot end with a dot (other systems drop it from file names).";
    }
    return std::nullopt;
}

std::optional<std::string> checkNewListName(std::string_view name) {
    if (auto problem = checkNewName(name)) return problem;
    if (equalsNoCase(name, kTemplatesFolder)) {
        return "\"" + std::string(name) +
               "\" is the game's own folder of list templates, which the editors do not show; please choose "
               "another name.";
    }
    return std::nullopt;
}

std::optional<std::string> checkCoachName(std::string_view name) {
    if (auto problem = checkNewName(name)) return problem;
    if (isCareerFileName(coachRecordFile(name))) {
        return "The coach's record would be kept as \"" + coachRecordFile(name) +
               "\", a name the career keeps for its own files; please choose another name.";
    }
    return std::nullopt;
}

namespace {

constexpr std::string_view kWesternOnly =
    "please use only letters, digits and the usual signs of Western European languages.";

// The bytes of the UTF-8 sequence starting at `at`: by its lead byte, cut
// short where a byte does not continue it; `whole` tells which.
std::size_t sequenceLength(std::string_view utf8, std::size_t at, bool& whole) {
    const auto lead = static_cast<unsigned char>(utf8[at]);
    const std::size_t want = lead < 0x80           ? 1
                             : (lead >> 5) == 0x6  ? 2
                             : (lead >> 4) == 0xE  ? 3
                             : (lead >> 3) == 0x1E ? 4
                                                   : 1;
    std::size_t n = 1;
    while (n < want && at + n < utf8.size() && (static_cast<unsigned char>(utf8[at + n]) & 0xC0) == 0x80) ++n;
    whole = n == want && (lead < 0x80 || want > 1);
    return n;
}

// "a", "a" and "b", "a", "b" and "c".
std::string quotedList(const std::vector<std::string>& items) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += i + 1 == items.size() ? " and " : ", ";
        out += "\"" + items[i] + "\"";
    }
    return out;
}

std::string cannotKeep(std::string_view utf8) {
    const auto chars = untypableCharacters(utf8);
    if (chars.empty()) return "characters the game's files cannot keep; ";
    return quotedList(chars) + ", which the game's files cannot keep; ";
}

}  // namespace

std::vector<std::string> untypableCharacters(std::string_view utf8) {
    std::vector<std::string> found;
    for (std::size_t at = 0; at < utf8.size();) {
        bool whole = false;
        const std::size_t n = sequenceLength(utf8, at, whole);
        std::string one(utf8.substr(at, n));
        at += n;
        if (whole && utf8ToCp1252Exact(one)) continue;
        // A broken sequence is named as the sign that stands for one.
        if (!whole) one = "\xEF\xBF\xBD";
        if (std::find(found.begin(), found.end(), one) == found.end()) found.push_back(std::move(one));
    }
    return found;
}

TypedName nameFromTyped(std::string_view utf8) {
    TypedName typed;
    const auto exact = utf8ToCp1252Exact(utf8);
    if (!exact) {
        typed.name = utf8ToCp1252(utf8);
        typed.problem = "The name holds " + cannotKeep(utf8) + std::string(kWesternOnly);
        return typed;
    }
    typed.name = *exact;
    typed.problem = checkNewName(typed.name);
    return typed;
}

std::string untypableMessage(std::string_view field, std::string_view typedUtf8) {
    return std::string(field) + " \"" + std::string(typedUtf8) + "\" holds characters the game's files cannot keep; " +
           std::string(kWesternOnly);
}

}  // namespace quendara
