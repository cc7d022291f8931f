/*
 * Writes a message as readable text with its icon by name and its title and text in quotes.
 */
#include "editors/EditorMessage.h"

#include <array>
#include <iomanip>
#include <ostream>
#include <string_view>

namespace quendara {

void PrintTo(const EditorMessage& m, std::ostream* os) {
    // Indexed by the enumerator's value, so the order must follow Icon.
    static constexpr std::array<std::string_view, 4> kIcons = {"None", "Information", "Exclamation", "Critical"};
    *os << "{icon: " << kIcons[static_cast<std::size_t>(m.icon)] << ", title: " << std::quoted(m.title)
        << ", text: " << std::quoted(m.text) << "}";
}

}  // namespace quendara
