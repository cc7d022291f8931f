#pragma once

// What a running career keeps between its steps, owned by it and gone with
// it: the database connections kept open between opens, the decoded roster
// lists, the draw of staged file names, and the caches of the layers above
// (an archive's games, a game table), each made on first use.
//
// A career hands its store to each step in the step's context, and the
// step runs with it put in use on the thread (CareerStore::Use); the roster
// reads, database opens and caches of that step are then its store's,
// however deep they sit. Two careers, or a career and an editor, in one
// process never push each other's kept connections or lists out. Work with
// no store put in use (a tool, a test) is served by a store of the
// thread's own, gone when the thread ends; a database still open then
// closes its connection without it.
//
//   CareerStore store;                    // the career's
//   { CareerStore::Use use(store); ... }  // its step
//   auto& games = store.kept<ArchivesKept>();

#include <memory>
#include <random>
#include <typeindex>
#include <utility>
#include <vector>

namespace quendara {

class CareerStore {
public:
    CareerStore();
    ~CareerStore();
    CareerStore(const CareerStore&) = delete;
    CareerStore& operator=(const CareerStore&) = delete;

    // Digits of staged file names: drawn apart from the game's generator,
    // whose draws a replay counts.
    std::mt19937& stagingDraw() { return stagingDraw_; }

    // The store's one T (default-constructed on first use): the kept
    // connections, the roster lists and the caches of the layers above,
    // which the store cannot name. A T with `kClosesLast` (the kept
    // connections) outlives every other part: what the others hold may
    // hold connections.
    template <class T>
    T& kept() {
        auto& parts = closesLast<T>() ? lastParts_ : parts_;
        const std::type_index type(typeid(T));
        for (auto& [t, object] : parts)
            if (t == type) return *static_cast<T*>(object.get());
        auto made = std::make_shared<T>();
        T& out = *made;
        parts.emplace_back(type, std::move(made));
        return out;
    }

    // The store in use on this thread: the innermost Use alive here, else
    // the thread's own (made on first ask).
    static CareerStore& inUse();
    // The same, null when none is in use and the thread's own was never made.
    static CareerStore* inUseIfAny();

    // Puts a store in use on this thread until it ends; uses nest.
    class Use {
    public:
        explicit Use(CareerStore& store);
        ~Use();
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;

    private:
        CareerStore* previous_;
    };

private:
    using Parts = std::vector<std::pair<std::type_index, std::shared_ptr<void>>>;

    template <class T>
    static constexpr bool closesLast() {
        if constexpr (requires { T::kClosesLast; })
            return T::kClosesLast;
        else
            return false;
    }

    // Declared first, so that it closes last.
    Parts lastParts_;
    std::mt19937 stagingDraw_;
    Parts parts_;
};

}  // namespace quendara
