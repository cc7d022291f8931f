/*
 * Parses stored text into a position, keeping unrecognised text in other_, which text() then
 * returns as a view into the object.
 */
#include "data/StoredPosition.h"

namespace quendara {

StoredPosition StoredPosition::fromText(std::string_view text) {
    StoredPosition s;
    s.position_ = parsePosition(text);
    if (!s.position_) s.other_ = text;
    return s;
}

std::string_view StoredPosition::text() const {
    return position_ ? positionName(*position_) : std::string_view(other_);
}

}  // namespace quendara
