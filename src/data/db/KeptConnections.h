#pragma once

// Connections, and objects holding open connections (a results connection
// with its files attached and its prepared statements), kept from one use
// to the next by the store that owns them (CareerStore) while a
// DatabaseReuse scope on it is alive, and closed when the last such scope
// ends. An object is handed back only while each of its files is still the
// one it opened (not renamed over since). Each store keeps its own: one
// career's opens never push another's, or an editor's, out.

#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "data/files/FileStamp.h"

namespace quendara {

class CareerStore;
struct DatabaseConnection;

class KeptConnections {
public:
    // Its store closes it after every other part.
    static constexpr bool kClosesLast = true;

    KeptConnections();
    ~KeptConnections();
    KeptConnections(const KeptConnections&) = delete;
    KeptConnections& operator=(const KeptConnections&) = delete;

    // True while a DatabaseReuse scope on this one is alive in this process,
    // on the thread that began it.
    bool active() const;
    // Null once this one is gone: a connection hands itself back only to
    // the kept connections of the store it was opened in, if still there.
    std::weak_ptr<KeptConnections*> handle() const { return self_; }

    // Kept while active; otherwise released here.
    void keep(std::string key, const std::vector<std::filesystem::path>& files, std::shared_ptr<void> object);
    // The object kept under `key` when its files are unchanged, else null
    // (and the stale one released).
    std::shared_ptr<void> take(const std::string& key, const std::vector<std::filesystem::path>& files);

    // An idle connection of `path` as it was opened (`flags`), or null.
    std::unique_ptr<DatabaseConnection> takeParked(const std::string& path, const FileIdentity& id, int flags);
    // Kept for the next open of the same file; the oldest goes beyond a bound.
    void park(std::string path, const FileIdentity& id, int flags, std::unique_ptr<DatabaseConnection> conn);

    // Closes what is kept idle now, on the thread keeping it; the scopes
    // stay open and keep again from here.
    void letGo();

private:
    friend class DatabaseReuse;
    void begin();
    void end();
    void closeAll();

    struct Parked;
    struct KeptObject;
    std::shared_ptr<KeptConnections*> self_;
    int depth_ = 0;
    pid_t pid_ = 0;
    std::thread::id thread_;
    std::vector<Parked> parked_;
    std::vector<KeptObject> kept_;
};

// keep and take on a store's kept connections; with no store nothing is kept.
bool keepingOpen(CareerStore* store);
void keepOpen(CareerStore* store, std::string key, const std::vector<std::filesystem::path>& files,
              std::shared_ptr<void> object);
std::shared_ptr<void> takeKept(CareerStore* store, const std::string& key,
                               const std::vector<std::filesystem::path>& files);
// Closes what a store keeps idle (none: nothing).
void letGoOfKept(CareerStore* store);

}  // namespace quendara
