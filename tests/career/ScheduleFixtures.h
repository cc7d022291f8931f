#pragma once

#include <string>
#include <vector>

namespace quendara::test {

// The league's eighteen clubs by nickname.
inline std::vector<std::string> eighteenClubs() {
    return {"Blues", "Bombers",   "Bulldogs", "Cats",    "Crows", "Demons", "Dockers", "Eagles", "Giants",
            "Hawks", "Kangaroos", "Lions",    "Magpies", "Power", "Saints", "Suns",    "Swans",  "Tigers"};
}

// The uniform that makes random(high, 1) give `value`.
inline double drawOf(int value, int high) { return (value - 1 + 0.5) / high; }

}  // namespace quendara::test
