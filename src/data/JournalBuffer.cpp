/*
 * Registers an SQLite file layer that wraps the platform's default one and holds back small writes
 * to main rollback journals. xOpen pairs each SQLite file with a platform file and picks the
 * method table SQLite then calls through. xWrite gathers journal bytes in the file's buffer and
 * lists the file in the thread's pending list; flush writes them out and takes it off again. Calls
 * that depend on what is on disk flush first, either the journal's own bytes or those of the whole
 * thread, and then pass to the platform's method.
 */
#include "data/JournalBuffer.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace quendara {

namespace {

// Large enough for a round's journal, small enough not to matter.
constexpr sqlite3_int64 kMostBuffered = 8 << 20;

// The layer that was the default before install ran. Both the file methods' platform files and the
// wrappers near the end depend on it, so it is set before vfs is registered.
sqlite3_vfs* realVfs = nullptr;

// Lives in raw memory that SQLite allocates by vfs.szOsFile, so no constructor or destructor runs:
// xOpen sets each field and xClose frees buf. base must stay the first member, because self casts
// SQLite's pointer straight to this struct.
struct File {
    sqlite3_file base;
    sqlite3_file* real;     // the platform's file, just after this struct
    bool journal;           // writes gathered
    char* buf;              // gathered bytes, file offsets [start, start + size)
    sqlite3_int64 start;
    sqlite3_int64 size;
    sqlite3_int64 capacity;
};

// The journals of this thread holding gathered bytes. A connection is used
// on one thread only, so its journal and database files share the list.
thread_local std::vector<File*> pending;

// A file is listed exactly while it holds gathered bytes. Asking for one that is not listed does
// nothing, which xClose relies on after its flush.
void unlist(File* f) {
    auto it = std::find(pending.begin(), pending.end(), f);
    if (it != pending.end()) pending.erase(it);
}

int flush(File* f) {
    if (f->size == 0) return SQLITE_OK;
    const int size = static_cast<int>(f->size);
    const sqlite3_int64 start = f->start;
    // Emptied and unlisted before the first write, so that flushPending's loop ends even if a
    // write fails. The failure is reported once and the bytes are not tried again.
    f->size = 0;
    unlist(f);
    // The platform layer writes at most 128 KiB a call.
    constexpr int kChunk = 64 << 10;
    // 150000 bytes go out as 65536, 65536 and 18928, at start, start + 65536 and start + 131072.
    // The first failing chunk ends the loop.
    for (int done = 0; done < size; done += kChunk) {
        const int n = std::min(kChunk, size - done);
        if (const int rc = f->real->pMethods->xWrite(f->real, f->buf + done, n, start + done); rc != SQLITE_OK) return rc;
    }
    return SQLITE_OK;
}

// Before anything else of the thread reaches the disk, the journals do.
int flushPending() {
    int rc = SQLITE_OK;
    // Each flush removes its file from the list, so taking the last one until none is left ends. A
    // failure does not stop the other journals from going out; the first error is the one
    // returned.
    while (!pending.empty()) {
        const int r = flush(pending.back());
        if (rc == SQLITE_OK) rc = r;
    }
    return rc;
}

bool reserve(File* f, sqlite3_int64 need) {
    if (need <= f->capacity) return true;
    // Starts at 64 KiB and doubles, so a run of small appends seldom reallocates: a first need of
    // 70000 bytes gives 131072.
    sqlite3_int64 cap = std::max<sqlite3_int64>(f->capacity * 2, 64 << 10);
    while (cap < need) cap *= 2;
    char* grown = static_cast<char*>(sqlite3_realloc64(f->buf, static_cast<sqlite3_uint64>(cap)));
    // When sqlite3_realloc64 fails, the old buffer stays valid with its bytes, so the caller can
    // still flush it.
    if (grown == nullptr) return false;
    f->buf = grown;
    f->capacity = cap;
    return true;
}

File* self(sqlite3_file* p) { return reinterpret_cast<File*>(p); }

// Before a journal is read, sized or closed, its own gathered bytes go out.
int flushOwn(File* f) { return f->journal ? flush(f) : SQLITE_OK; }

int xClose(sqlite3_file* p) {
    File* f = self(p);
    const int rc = flushOwn(f);
    unlist(f);
    sqlite3_free(f->buf);
    f->buf = nullptr;
    // The platform file is closed even if the flush failed, or its handle would leak; the flush
    // error then takes precedence in the result.
    const int closed = f->real->pMethods ? f->real->pMethods->xClose(f->real) : SQLITE_OK;
    return rc != SQLITE_OK ? rc : closed;
}

int xRead(sqlite3_file* p, void* out, int n, sqlite3_int64 off) {
    File* f = self(p);
    if (const int rc = flushOwn(f); rc != SQLITE_OK) return rc;
    return f->real->pMethods->xRead(f->real, out, n, off);
}

int xWrite(sqlite3_file* p, const void* data, int n, sqlite3_int64 off) {
    File* f = self(p);
    // A database write must not overtake journal bytes still in memory, since a rollback needs the
    // old page on disk first. A journal write of 64 KiB or more gains nothing from gathering, so
    // it goes straight out, behind everything gathered earlier.
    if (!f->journal || n >= (64 << 10)) {
        if (const int rc = flushPending(); rc != SQLITE_OK) return rc;
        return f->real->pMethods->xWrite(f->real, data, n, off);
    }
    const sqlite3_int64 end = f->start + f->size;
    // A write wholly within the gathered range replaces bytes in place: with start 0 and size
    // 1000, 12 bytes at offset 0 change the buffer and leave size at 1000.
    if (f->size > 0 && off >= f->start && off + n <= end) {
        std::memcpy(f->buf + (off - f->start), data, static_cast<std::size_t>(n));
        return SQLITE_OK;
    }
    // The buffer holds one unbroken range, so a write that leaves a gap or only partly overlaps it
    // sends the old range out first and starts a new one. So does an append that would pass 8 MiB.
    if (f->size > 0 && (off != end || f->size + n > kMostBuffered)) {
        if (const int rc = flush(f); rc != SQLITE_OK) return rc;
    }
    // Without memory the journal still works, only unbuffered: older bytes go out first to keep
    // the order, then this write goes directly.
    if (!reserve(f, f->size + n)) {
        if (const int rc = flush(f); rc != SQLITE_OK) return rc;
        return f->real->pMethods->xWrite(f->real, data, n, off);
    }
    // Tested after the flush above, which may just have emptied the buffer; start then has to move
    // to the new offset and the file has to be listed again.
    if (f->size == 0) {
        f->start = off;
        pending.push_back(f);
    }
    std::memcpy(f->buf + f->size, data, static_cast<std::size_t>(n));
    f->size += n;
    return SQLITE_OK;
}

// Writes of this file or, for any other file, of the thread's journals.
int settle(File* f) { return f->journal ? flushOwn(f) : flushPending(); }

int xTruncate(sqlite3_file* p, sqlite3_int64 size) {
    File* f = self(p);
    if (const int rc = settle(f); rc != SQLITE_OK) return rc;
    return f->real->pMethods->xTruncate(f->real, size);
}

int xSync(sqlite3_file* p, int flags) {
    File* f = self(p);
    if (const int rc = settle(f); rc != SQLITE_OK) return rc;
    return f->real->pMethods->xSync(f->real, flags);
}

int xFileSize(sqlite3_file* p, sqlite3_int64* size) {
    File* f = self(p);
    if (const int rc = flushOwn(f); rc != SQLITE_OK) return rc;
    return f->real->pMethods->xFileSize(f->real, size);
}

int xLock(sqlite3_file* p, int level) { return self(p)->real->pMethods->xLock(self(p)->real, level); }

int xUnlock(sqlite3_file* p, int level) {
    File* f = self(p);
    // Another process may read the database once it is unlocked.
    if (!f->journal) {
        if (const int rc = flushPending(); rc != SQLITE_OK) return rc;
    }
    return f->real->pMethods->xUnlock(f->real, level);
}

int xCheckReservedLock(sqlite3_file* p, int* out) {
    return self(p)->real->pMethods->xCheckReservedLock(self(p)->real, out);
}

int xFileControl(sqlite3_file* p, int op, void* arg) {
    File* f = self(p);
    // Some control operations act on the platform file itself, so a journal's bytes have to be in
    // it beforehand.
    if (const int rc = flushOwn(f); rc != SQLITE_OK) return rc;
    return f->real->pMethods->xFileControl(f->real, op, arg);
}

int xSectorSize(sqlite3_file* p) { return self(p)->real->pMethods->xSectorSize(self(p)->real); }

int xDeviceCharacteristics(sqlite3_file* p) {
    return self(p)->real->pMethods->xDeviceCharacteristics(self(p)->real);
}

int xShmMap(sqlite3_file* p, int page, int size, int extend, void volatile** out) {
    return self(p)->real->pMethods->xShmMap(self(p)->real, page, size, extend, out);
}

int xShmLock(sqlite3_file* p, int offset, int n, int flags) {
    return self(p)->real->pMethods->xShmLock(self(p)->real, offset, n, flags);
}

void xShmBarrier(sqlite3_file* p) { self(p)->real->pMethods->xShmBarrier(self(p)->real); }

int xShmUnmap(sqlite3_file* p, int deleteFlag) {
    return self(p)->real->pMethods->xShmUnmap(self(p)->real, deleteFlag);
}

int xFetch(sqlite3_file* p, sqlite3_int64 off, int n, void** out) {
    return self(p)->real->pMethods->xFetch(self(p)->real, off, n, out);
}

int xUnfetch(sqlite3_file* p, sqlite3_int64 off, void* page) {
    return self(p)->real->pMethods->xUnfetch(self(p)->real, off, page);
}

// One table per version of the platform's methods, so SQLite never calls
// through to a method the platform's file lacks.
sqlite3_io_methods methodsFor(int version) {
    sqlite3_io_methods m{};
    m.iVersion = version;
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
    if (version >= 2) {
        m.xShmMap = xShmMap;
        m.xShmLock = xShmLock;
        m.xShmBarrier = xShmBarrier;
        m.xShmUnmap = xShmUnmap;
    }
    if (version >= 3) {
        m.xFetch = xFetch;
        m.xUnfetch = xUnfetch;
    }
    return m;
}

// Indexed by version - 1; SQLite reads iVersion to learn which members it may call.
const sqlite3_io_methods kMethods[] = {methodsFor(1), methodsFor(2), methodsFor(3)};

int xOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* p, int flags, int* outFlags) {
    File* f = self(p);
    // SQLite calls xClose on a file only if pMethods is set, so it stays null until the open has
    // fully succeeded.
    f->base.pMethods = nullptr;
    // The platform's file takes the extra bytes that install adds to szOsFile behind this struct.
    f->real = reinterpret_cast<sqlite3_file*>(f + 1);
    f->real->pMethods = nullptr;
    // Only the main database's rollback journal is gathered; write-ahead logs, temporary files and
    // the databases pass through.
    f->journal = (flags & SQLITE_OPEN_MAIN_JOURNAL) != 0;
    f->buf = nullptr;
    f->start = f->size = f->capacity = 0;
    const int rc = realVfs->xOpen(realVfs, name, f->real, flags, outFlags);
    if (f->real->pMethods == nullptr) return rc == SQLITE_OK ? SQLITE_CANTOPEN : rc;
    // The platform may set its methods and still report failure. SQLite will not close this file,
    // as base.pMethods is null, so it is closed here.
    if (rc != SQLITE_OK) {
        f->real->pMethods->xClose(f->real);
        return rc;
    }
    // A later version than 3 is offered as 3, the highest for which there is a table.
    const int version = std::clamp(f->real->pMethods->iVersion, 1, 3);
    f->base.pMethods = &kMethods[version - 1];
    return SQLITE_OK;
}

// These wrappers pass realVfs in place of their own first argument, because the platform's
// functions expect their own layer object there.
int xDelete(sqlite3_vfs*, const char* name, int syncDir) { return realVfs->xDelete(realVfs, name, syncDir); }
int xAccess(sqlite3_vfs*, const char* name, int flags, int* out) { return realVfs->xAccess(realVfs, name, flags, out); }
int xFullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
    return realVfs->xFullPathname(realVfs, name, n, out);
}
void* xDlOpen(sqlite3_vfs*, const char* name) { return realVfs->xDlOpen(realVfs, name); }
void xDlError(sqlite3_vfs*, int n, char* out) { realVfs->xDlError(realVfs, n, out); }
void (*xDlSym(sqlite3_vfs*, void* lib, const char* sym))(void) { return realVfs->xDlSym(realVfs, lib, sym); }
void xDlClose(sqlite3_vfs*, void* lib) { realVfs->xDlClose(realVfs, lib); }
int xRandomness(sqlite3_vfs*, int n, char* out) { return realVfs->xRandomness(realVfs, n, out); }
int xSleep(sqlite3_vfs*, int micros) { return realVfs->xSleep(realVfs, micros); }
int xCurrentTime(sqlite3_vfs*, double* out) { return realVfs->xCurrentTime(realVfs, out); }
int xGetLastError(sqlite3_vfs*, int n, char* out) {
    return realVfs->xGetLastError ? realVfs->xGetLastError(realVfs, n, out) : 0;
}
int xCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return realVfs->xCurrentTimeInt64(realVfs, out); }
int xSetSystemCall(sqlite3_vfs*, const char* name, sqlite3_syscall_ptr call) {
    return realVfs->xSetSystemCall(realVfs, name, call);
}
sqlite3_syscall_ptr xGetSystemCall(sqlite3_vfs*, const char* name) { return realVfs->xGetSystemCall(realVfs, name); }
const char* xNextSystemCall(sqlite3_vfs*, const char* name) { return realVfs->xNextSystemCall(realVfs, name); }

// Static, because SQLite keeps the pointer after registration rather than a copy.
sqlite3_vfs vfs{};

bool install() {
    // Has to come before registering: afterwards the default is this very layer, and its calls
    // would forward to themselves without end.
    realVfs = sqlite3_vfs_find(nullptr);
    if (realVfs == nullptr) return false;
    // Members beyond the platform's own version may not exist in its struct, so the version is
    // capped and the later wrappers are set only where it has them.
    vfs.iVersion = std::min(realVfs->iVersion, 3);
    vfs.szOsFile = static_cast<int>(sizeof(File)) + realVfs->szOsFile;
    vfs.mxPathname = realVfs->mxPathname;
    vfs.zName = "quendara-journal-buffer";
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
    if (vfs.iVersion >= 2) vfs.xCurrentTimeInt64 = xCurrentTimeInt64;
    if (vfs.iVersion >= 3) {
        vfs.xSetSystemCall = xSetSystemCall;
        vfs.xGetSystemCall = xGetSystemCall;
        vfs.xNextSystemCall = xNextSystemCall;
    }
    return sqlite3_vfs_register(&vfs, 1) == SQLITE_OK;
}

}  // namespace

bool installJournalBuffer() {
    // The static runs install once, even with several threads calling, and keeps its result, so a
    // failure is not retried.
    static const bool installed = install();
    return installed;
}

long long bufferedJournalBytes() {
    long long n = 0;
    for (const File* f : pending) n += f->size;
    return n;
}

}  // namespace quendara
