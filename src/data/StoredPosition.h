#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/Position.h"

namespace quendara {

// A player's position as the record files hold it. Most are one of the six
// positions; the rest ("-1", "", "Inter" and whatever an import brought) are
// kept as written so that a record reads and writes back byte for byte, and
// so that "-1" and "" stay apart where the coach compares them.
class StoredPosition {
public:
    StoredPosition() = default;  // the empty text
    StoredPosition(Position position) : position_(position) {}

    static StoredPosition fromText(std::string_view text);

    const std::optional<Position>& position() const { return position_; }
    std::string_view text() const;

    // Equal when their stored texts are equal.
    bool operator==(const StoredPosition&) const = default;
    bool operator==(Position position) const { return position_ == position; }

private:
    std::optional<Position> position_;
    std::string other_;  // the text, only when it names no position
};

}  // namespace quendara
