#include "data/CareerStore.h"

namespace quendara {

namespace {

thread_local CareerStore* current = nullptr;
// The thread's own store. Plain pointers with nothing to destroy: a
// database closed at exit, after the thread's store has gone, still reads
// them, and must read null rather than the store's old address (an
// object's fields are not to be read once it is destroyed).
thread_local CareerStore* own = nullptr;
thread_local bool ownGone = false;

// Destroys the thread's own store when the thread ends.
struct OwnStoreEnd {
    ~OwnStoreEnd() {
        CareerStore* store = own;
        // Null while the store closes, so what it closes parks nowhere.
        own = nullptr;
        ownGone = true;
        delete store;
    }
};

}  // namespace

CareerStore::CareerStore() : stagingDraw_(std::random_device{}()) {}

CareerStore::~CareerStore() {
    // Latest first: a cache made later may hold what an earlier one serves.
    while (!parts_.empty()) parts_.pop_back();
}

CareerStore& CareerStore::inUse() {
    if (current != nullptr) return *current;
    if (own == nullptr) {
        own = new CareerStore;
        // Asked again once the thread's end destroyed it (a static's
        // destructor): that one stays until the process ends.
        if (!ownGone) {
            thread_local OwnStoreEnd end;
            (void)end;
        }
    }
    return *own;
}

CareerStore* CareerStore::inUseIfAny() { return current != nullptr ? current : own; }

CareerStore::Use::Use(CareerStore& store) : previous_(current) { current = &store; }

CareerStore::Use::~Use() { current = previous_; }

}  // namespace quendara
