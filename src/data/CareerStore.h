#pragma once

// What a running career keeps between its steps, owned by it and gone with
// it: the database connections kept open between opens, the decoded roster
// lists, and the caches of the layers above (an archive's games, a game
// table), each made on first use.
//
// A career hands its store to each step in the step's context, and a step
// hands it on to the roster reads, database opens and caches that should
// keep what they read; what is not handed a store reads afresh. Two
// careers, or a career and an editor, in one process never push each
// other's kept connections or lists out.
//
//   CareerStore store;                          // the career's
//   Database db(&store, file);                  // a step's open
//   auto& games = store.kept<ArchivesKept>();

#include <memory>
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
    Parts parts_;
};

}  // namespace quendara
