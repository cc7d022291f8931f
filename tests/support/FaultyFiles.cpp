/*
 * Puts a layer between SQLite and the platform's file system that passes calls on, but counts
 * writes and flushes and can make one of them fail. SQLite opens a file through xOpen, which sets
 * up the platform's file behind a File; later calls on it come through kMethods and are unwrapped
 * by realOf. The counts and the armed fault live in one State for the process, so FaultyFiles
 * objects share them. registerLayer must have run before any of these functions is called, as it
 * finds the platform's layer.
 */
#include "support/FaultyFiles.h"

#include <sqlite3.h>

#include <cstring>
#include <stdexcept>

#include "data/files/WriteMoments.h"

namespace quendara::test {

namespace {

struct State {
    sqlite3_vfs* real = nullptr;
    bool armed = false;
    FileFault kind = FileFault::Write;
    long at = 0;
    long writes = 0;
    long flushes = 0;
    bool failed = false;
};
State state;

// SQLite only knows the sqlite3_file it was given, so base must stay the first member for the
// casts between the two to hold.
struct File {
    sqlite3_file base;
    sqlite3_file* real;  // the platform's file, just after this struct
};

sqlite3_file* realOf(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

// True when this call is the one to fail.
bool fails(FileFault kind) {
    // Counts even when nothing is armed, so a test can first learn how many calls some work makes.
    // Only an exact match fails: with at = 3, calls 1 and 2 pass, 3 fails and 4 passes again.
    long& n = kind == FileFault::Write ? state.writes : state.flushes;
    ++n;
    if (!state.armed || state.kind != kind || n != state.at) return false;
    state.failed = true;
    return true;
}

int xClose(sqlite3_file* f) {
    // The methods are null when the platform's open set none, and then there is nothing to close.
    const int rc = realOf(f)->pMethods ? realOf(f)->pMethods->xClose(realOf(f)) : SQLITE_OK;
    return rc;
}
int xRead(sqlite3_file* f, void* p, int n, sqlite3_int64 off) {
    return realOf(f)->pMethods->xRead(realOf(f), p, n, off);
}
int xWrite(sqlite3_file* f, const void* p, int n, sqlite3_int64 off) {
    // Returns before the platform is called, so no byte of a failed write reaches the file.
    if (fails(FileFault::Write)) return SQLITE_IOERR_WRITE;
    return realOf(f)->pMethods->xWrite(realOf(f), p, n, off);
}
int xTruncate(sqlite3_file* f, sqlite3_int64 size) { return realOf(f)->pMethods->xTruncate(realOf(f), size); }
int xSync(sqlite3_file* f, int flags) {
    // Marked ahead of the real flush, so a process killed here has written its data but not yet
    // flushed it. A flush that is made to fail is marked as well.
    markWriteMoment(WriteMoment::Sync);
    if (fails(FileFault::Flush)) return SQLITE_IOERR_FSYNC;
    return realOf(f)->pMethods->xSync(realOf(f), flags);
}
int xFileSize(sqlite3_file* f, sqlite3_int64* size) { return realOf(f)->pMethods->xFileSize(realOf(f), size); }
int xLock(sqlite3_file* f, int l) { return realOf(f)->pMethods->xLock(realOf(f), l); }
int xUnlock(sqlite3_file* f, int l) { return realOf(f)->pMethods->xUnlock(realOf(f), l); }
int xCheckReservedLock(sqlite3_file* f, int* out) { return realOf(f)->pMethods->xCheckReservedLock(realOf(f), out); }
int xFileControl(sqlite3_file* f, int op, void* arg) { return realOf(f)->pMethods->xFileControl(realOf(f), op, arg); }
int xSectorSize(sqlite3_file* f) { return realOf(f)->pMethods->xSectorSize(realOf(f)); }
int xDeviceCharacteristics(sqlite3_file* f) { return realOf(f)->pMethods->xDeviceCharacteristics(realOf(f)); }

// Version 1: no shared memory or mapping (no write-ahead log here).
const sqlite3_io_methods kMethods = [] {
    sqlite3_io_methods m{};
    m.iVersion = 1;
    m.xClose = xClose;
    m.xRead = xRead;
    m.xWrite = xWrite;
    m.xTruncate = xTruncate;
    m.xSync = xSync;
    m.xFileSize = xFileSize;
    m.xLock = xLock;
    m.xUnlock = xUnlock;
    m.xCheckReservedLock = xCheckReservedLock;
    m.xFileControl = xFileControl;
    m.xSectorSize = xSectorSize;
    m.xDeviceCharacteristics = xDeviceCharacteristics;
    return m;
}();

int xOpen(sqlite3_vfs* vfs, const char* name, sqlite3_file* f, int flags, int* outFlags) {
    File* file = reinterpret_cast<File*>(f);
    // SQLite allocates szOsFile bytes for each file, and registerLayer asks for room for both
    // structs, so the platform's file starts right after ours.
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    // Cleared so that its methods read as null, which xClose tests, if the platform's open fails
    // before setting them.
    std::memset(file->real, 0, static_cast<std::size_t>(state.real->szOsFile));
    const int rc = state.real->xOpen(state.real, name, file->real, flags, outFlags);
    // Null methods tell SQLite that the open failed and that xClose must not be called.
    file->base.pMethods = rc == SQLITE_OK ? &kMethods : nullptr;
    (void)vfs;
    return rc;
}
int xDelete(sqlite3_vfs*, const char* name, int syncDir) { return state.real->xDelete(state.real, name, syncDir); }
int xAccess(sqlite3_vfs*, const char* name, int flags, int* out) {
    return state.real->xAccess(state.real, name, flags, out);
}
int xFullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
    return state.real->xFullPathname(state.real, name, n, out);
}
void* xDlOpen(sqlite3_vfs*, const char* name) { return state.real->xDlOpen(state.real, name); }
void xDlError(sqlite3_vfs*, int n, char* msg) { state.real->xDlError(state.real, n, msg); }
void (*xDlSym(sqlite3_vfs*, void* h, const char* sym))(void) { return state.real->xDlSym(state.real, h, sym); }
void xDlClose(sqlite3_vfs*, void* h) { state.real->xDlClose(state.real, h); }
int xRandomness(sqlite3_vfs*, int n, char* out) { return state.real->xRandomness(state.real, n, out); }
int xSleep(sqlite3_vfs*, int us) { return state.real->xSleep(state.real, us); }
int xCurrentTime(sqlite3_vfs*, double* t) { return state.real->xCurrentTime(state.real, t); }
int xGetLastError(sqlite3_vfs*, int n, char* out) { return state.real->xGetLastError(state.real, n, out); }

sqlite3_vfs vfs{};

void registerLayer(bool asDefault) {
    // Looked up once only. After registration the default may be this very layer, and taking it as
    // the real one would make each call forward to itself without end.
    if (!state.real) {
        sqlite3_initialize();
        state.real = sqlite3_vfs_find(nullptr);
        if (!state.real) throw std::runtime_error("no SQLite file layer");
        vfs.iVersion = 1;
        // Room for both structs: if File takes 16 bytes and the platform's file 120, SQLite
        // allocates 136.
        vfs.szOsFile = static_cast<int>(sizeof(File)) + state.real->szOsFile;
        vfs.mxPathname = state.real->mxPathname;
        vfs.zName = "quendara-faulty-test";
        vfs.xOpen = xOpen;
        vfs.xDelete = xDelete;
        vfs.xAccess = xAccess;
        vfs.xFullPathname = xFullPathname;
        vfs.xDlOpen = xDlOpen;
        vfs.xDlError = xDlError;
        vfs.xDlSym = xDlSym;
        vfs.xDlClose = xDlClose;
        vfs.xRandomness = xRandomness;
        vfs.xSleep = xSleep;
        vfs.xCurrentTime = xCurrentTime;
        vfs.xGetLastError = xGetLastError;
    }
    // Registering the same layer again is allowed and just sets whether it is the default.
    if (sqlite3_vfs_register(&vfs, asDefault ? 1 : 0) != SQLITE_OK) throw std::runtime_error("cannot register");
}

}  // namespace

FaultyFiles::FaultyFiles() { registerLayer(true); }

FaultyFiles::~FaultyFiles() {
    // Connections still open keep using this layer, so an armed fault left behind could strike
    // them later.
    disarm();
    sqlite3_vfs_register(state.real, 1);
}

void FaultyFiles::failAt(FileFault kind, long n) {
    state.armed = true;
    state.kind = kind;
    state.at = n;
    // Restarting the counts makes n relative to this call, whatever was written before. The first
    // call counts as 1, so an n of 0 never fails anything.
    state.writes = 0;
    state.flushes = 0;
    state.failed = false;
}

void FaultyFiles::disarm() { state.armed = false; }

long FaultyFiles::count(FileFault kind) const { return kind == FileFault::Write ? state.writes : state.flushes; }

bool FaultyFiles::failed() const { return state.failed; }

// Nothing is armed at the start, so the layer only counts and marks moments.
void installSyncMoments() { registerLayer(true); }

}  // namespace quendara::test
