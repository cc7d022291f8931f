#pragma once

// Messages shared by the table editors.

#include <exception>
#include <string>

#include "editors/EditorMessage.h"

namespace quendara {

// A failed read or write: a plain box naming what failed.
inline EditorMessage failure(const std::exception& e) {
    return {EditorMessage::Icon::Critical, "", std::string("Error: ") + e.what()};
}

}  // namespace quendara
