#include "data/CareerStore.h"

namespace quendara {

namespace {

thread_local CareerStore* current = nullptr;
// Reads null while its store is being destroyed (unique_ptr lets go
// first), so what that store closes on the way parks nowhere.
thread_local std::unique_ptr<CareerStore> own;

}  // namespace

CareerStore::CareerStore() : stagingDraw_(std::random_device{}()) {}

CareerStore::~CareerStore() {
    // Latest first: a cache made later may hold what an earlier one serves.
    while (!parts_.empty()) parts_.pop_back();
}

CareerStore& CareerStore::inUse() {
    if (current != nullptr) return *current;
    if (!own) own = std::make_unique<CareerStore>();
    return *own;
}

CareerStore* CareerStore::inUseIfAny() { return current != nullptr ? current : own.get(); }

CareerStore::Use::Use(CareerStore& store) : previous_(current) { current = &store; }

CareerStore::Use::~Use() { current = previous_; }

}  // namespace quendara
