#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quendara {

// Text in the game's files is Windows-1252; the logic keeps those bytes.
// These convert at the edges (forms, file names).

// Every byte maps: the five bytes 1252 leaves undefined become the C1
// controls of the same value, as Windows maps them.
std::string cp1252ToUtf8(std::string_view cp1252);

// Characters 1252 cannot hold, and broken UTF-8, become '?'.
std::string utf8ToCp1252(std::string_view utf8);

// The same, but nullopt when any character would be lost: for names, where
// two different names must not become the same "??".
std::optional<std::string> utf8ToCp1252Exact(std::string_view utf8);

// ASCII lower case, for lookups that ignore case as the databases do.
std::string lowerAscii(std::string text);

}  // namespace quendara
