#include "data/CareerStore.h"

namespace quendara {

CareerStore::CareerStore() = default;

CareerStore::~CareerStore() {
    // Latest first: a cache made later may hold what an earlier one serves.
    while (!parts_.empty()) parts_.pop_back();
}

}  // namespace quendara
