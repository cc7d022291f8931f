#include "tables/DelimitedText.h"

namespace quendara {

namespace {
bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\n' || c == '\r'; }
}  // namespace

std::vector<std::string> readDelimitedItems(const std::string& text) {
    std::vector<std::string> items;
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        while (i < n && isBlank(text[i])) ++i;
        std::string item;
        if (i < n && text[i] == '"') {
            ++i;
            while (i < n && text[i] != '"') item += text[i++];
            if (i < n) ++i;  // closing quote
            // Anything up to the delimiter after a quoted item is dropped.
            while (i < n && text[i] != ',' && !isLineEnd(text[i])) ++i;
        } else {
            while (i < n && text[i] != ',' && !isLineEnd(text[i])) item += text[i++];
            while (!item.empty() && isBlank(item.back())) item.pop_back();
        }
        items.push_back(std::move(item));
        if (i < n && text[i] == ',') {
            ++i;
            // A comma at the very end of a line leaves no item after it.
            if (i < n && isLineEnd(text[i])) {
                if (text[i] == '\r' && i + 1 < n && text[i + 1] == '\n') ++i;
                ++i;
            }
        } else if (i < n) {
            if (text[i] == '\r' && i + 1 < n && text[i + 1] == '\n') ++i;
            ++i;
        }
    }
    return items;
}

}  // namespace quendara
