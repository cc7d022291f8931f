#include "data/files/RecordIO.h"

#include "data/files/FileHolds.h"
#include "data/files/Staging.h"
#include "data/files/WriteMoments.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <bit>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <thread>

namespace quendara {

static_assert(std::endian::native == std::endian::little, "record files are little-endian");

RecordFileError::RecordFileError(const std::string& file, const std::string& what)
    : GameError(file + ": " + what), file_(file) {}

void RecordWriter::str(const std::string& s) {
    if (s.size() > 0xFFFF) {
        throw std::length_error("string of " + std::to_string(s.size()) + " bytes is too long for a record");
    }
    u16(static_cast<std::uint16_t>(s.size()));
    if (!s.empty()) std::memcpy(at(s.size()), s.data(), s.size());
}

void RecordWriter::grow(std::size_t n) { room_.resize(std::max({room_.size() * 2, used_ + n, std::size_t{64}})); }

void RecordWriter::variant(const VariantString& v) {
    if (!v) {
        i16(0);
        return;
    }
    i16(8);
    str(*v);
}

RecordReader::RecordReader(std::span<const std::uint8_t> bytes, std::string fileName)
    : bytes_(bytes), fileName_(std::move(fileName)) {}

void RecordReader::fail(const std::string& what) const {
    throw RecordFileError(fileName_, "damaged file (" + what + " at byte " + std::to_string(pos_) + ")");
}

void RecordReader::endsInside(const char* what) const { fail(std::string("file ends inside ") + what); }

std::string RecordReader::str() {
    const std::uint16_t n = u16();
    need(n, "a string");
    std::string s(reinterpret_cast<const char*>(bytes_.data() + pos_), n);
    pos_ += n;
    return s;
}

VariantString RecordReader::variant() {
    const std::int16_t type = i16();
    if (type == 0) {
        return std::nullopt;
    }
    if (type != 8) {
        fail("variant of type " + std::to_string(type));
    }
    return str();
}

std::vector<std::uint8_t> readFileBytes(const std::filesystem::path& path) {
    // Read whole at its size: a stream copied byte by byte was most of the
    // cost of reading a club's roster, read several times a week.
    // Not blocking: a pipe by the file's name must fail the check below, not
    // wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        throw RecordFileError(path.string(),
                              errno == ENOENT || errno == ENOTDIR ? "file not found" : "cannot open file");
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        throw RecordFileError(path.string(), "file not found");
    }
    std::vector<std::uint8_t> bytes(st.st_size > 0 ? static_cast<std::size_t>(st.st_size) : 0);
    std::size_t done = 0;
    std::uint8_t more[4096];
    for (;;) {
        // Past the size read at the start, the file grew: read on to its end.
        const bool past = done == bytes.size();
        std::uint8_t* into = past ? more : bytes.data() + done;
        const ssize_t n = ::read(fd, into, past ? sizeof more : bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            throw RecordFileError(path.string(), "cannot read file");
        }
        if (n == 0) break;
        if (past) bytes.insert(bytes.end(), more, more + n);
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    bytes.resize(done);
    return bytes;
}

void writeFileAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    writeFileAtomicUnsynced(path, bytes);
    // Without this the rename may not survive a power cut.
    syncFolder(path.has_parent_path() ? path.parent_path() : std::filesystem::path("."));
}

void writeFileAtomicUnsynced(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    namespace fs = std::filesystem;
    const fs::path tmp = stagingPath(path);
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        throw RecordFileError(path.string(), std::string("cannot write file: ") + std::strerror(errno));
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            ::close(fd);
            std::error_code ignore;
            fs::remove(tmp, ignore);
            throw RecordFileError(path.string(), std::string("cannot write file: ") + std::strerror(err));
        }
        done += static_cast<std::size_t>(n);
    }
    int err = 0;
    // Named so that a kill test can stand between the flush and the rename.
    markWriteMoment(WriteMoment::Sync);
    if (::fsync(fd) != 0) err = errno;
    if (::close(fd) != 0 && err == 0) err = errno;
    if (err != 0) {
        std::error_code ignore;
        fs::remove(tmp, ignore);
        throw RecordFileError(path.string(), std::string("cannot flush file: ") + std::strerror(err));
    }
    markWriteMoment(WriteMoment::Write);
    markWriteMoment(WriteMoment::Rename);
    std::error_code ec;
    fs::rename(tmp, path, ec);
    if (ec) {
        std::error_code ignore;
        fs::remove(tmp, ignore);
        throw RecordFileError(path.string(), "cannot replace file: " + ec.message());
    }
}

namespace {
// Runs f(0..n-1) on a few threads at once. Flushes issued side by side are
// committed by the file system's journal together, where one after another
// each waits for a commit of its own. f must not throw.
template <class F>
void flushSideBySide(std::size_t n, F&& f) {
    constexpr std::size_t kMaxThreads = 4;
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < n; i = next++) f(i);
    };
    std::vector<std::thread> threads;
    for (std::size_t t = 1; t < std::min(n, kMaxThreads); ++t) {
        try {
            threads.emplace_back(work);
        } catch (const std::system_error&) {
            break;  // the threads there are (or this one) do the rest
        }
    }
    work();
    for (std::thread& t : threads) t.join();
}

struct StagedBatch {
    std::vector<std::filesystem::path> tmps;
    std::vector<int> fds;
    std::size_t renamed = 0;  // the first `renamed` are no longer the batch's
    ~StagedBatch() {
        for (int fd : fds) {
            if (fd >= 0) ::close(fd);
        }
        for (std::size_t i = renamed; i < tmps.size(); ++i) {
            std::error_code ignore;
            std::filesystem::remove(tmps[i], ignore);
        }
    }
};

// A fresh file under a name `nameFor` makes: never one a leftover already
// holds, which may be another batch's.
int openFresh(const std::filesystem::path& file, StagedBatch& batch,
              std::filesystem::path (*nameFor)(const std::filesystem::path&)) {
    for (int tries = 0;; ++tries) {
        std::filesystem::path name = nameFor(file);
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0) {
            batch.tmps.push_back(std::move(name));
            batch.fds.push_back(fd);
            return fd;
        }
        if (errno != EEXIST || tries == 16)
            throw RecordFileError(file.string(), std::string("cannot write file: ") + std::strerror(errno));
    }
}

// Writes every file under a name beside it, every one written before any is
// flushed, then flushes them side by side. The batch removes them unless
// they are renamed or taken.
void writeStaged(StagedBatch& batch, const std::vector<FileBytes>& files,
                 std::filesystem::path (*nameFor)(const std::filesystem::path&)) {
    for (const FileBytes& f : files) {
        const int fd = openFresh(f.file, batch, nameFor);
        std::size_t done = 0;
        while (done < f.bytes.size()) {
            const ssize_t n = ::write(fd, f.bytes.data() + done, f.bytes.size() - done);
            if (n < 0) {
                if (errno == EINTR) continue;
                throw RecordFileError(f.file.string(), std::string("cannot write file: ") + std::strerror(errno));
            }
            done += static_cast<std::size_t>(n);
        }
    }
    std::vector<int> flushErrors(files.size(), 0);
    flushSideBySide(files.size(), [&](std::size_t i) {
        if (::fsync(batch.fds[i]) != 0) flushErrors[i] = errno;
    });
    for (std::size_t i = 0; i < files.size(); ++i) {
        int err = flushErrors[i];
        if (::close(batch.fds[i]) != 0 && err == 0) err = errno;
        batch.fds[i] = -1;
        if (err != 0)
            throw RecordFileError(files[i].file.string(), std::string("cannot flush file: ") + std::strerror(err));
        markWriteMoment(WriteMoment::Write);
    }
}

void addFolderOf(std::vector<std::filesystem::path>& folders, const std::filesystem::path& file) {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
}

void flushFolders(const std::vector<std::filesystem::path>& folders) {
    std::vector<int> folderErrors(folders.size(), 0);
    flushSideBySide(folders.size(), [&](std::size_t i) { folderErrors[i] = syncFolderError(folders[i]); });
    for (std::size_t i = 0; i < folders.size(); ++i)
        if (folderErrors[i] != 0)
            throw RecordFileError(folders[i].string(),
                                  std::string("cannot flush the folder: ") + std::strerror(folderErrors[i]));
}

}  // namespace

bool fileHolds(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat st {};
    bool same = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<std::size_t>(st.st_size) == bytes.size();
    // Compared a piece at a time: a roster file is asked about many times a
    // week, and a copy of it each time was a buffer to allocate and clear.
    std::uint8_t piece[16384];
    std::size_t done = 0;
    while (same && done < bytes.size()) {
        const ssize_t n = ::read(fd, piece, std::min(sizeof piece, bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            same = false;
        } else {
            same = std::memcmp(piece, bytes.data() + done, static_cast<std::size_t>(n)) == 0;
            done += static_cast<std::size_t>(n);
        }
    }
    ::close(fd);
    return same;
}

std::vector<bool> filesInPlace(const std::vector<FileBytes>& files) {
    std::vector<bool> left(files.size(), false);
    for (std::size_t i = 0; i < files.size(); ++i) {
        const FileBytes& f = files[i];
        // A file the batch names twice is judged by its earlier version, not
        // by the disk: each version is written in its turn.
        bool twice = false;
        for (std::size_t k = 0; k < files.size() && !twice; ++k) twice = k != i && files[k].file == f.file;
        left[i] = !f.changed && !twice && fileHolds(f.file, f.bytes);
    }
    return left;
}

void writeFilesAtomic(const std::vector<FileBytes>& all, const std::function<void(std::size_t)>& renamed) {
    namespace fs = std::filesystem;
    std::vector<fs::path> folders;
    // A week rewrites many files that did not change (a club's record with
    // the same log): those cost neither a flush nor a rename.
    std::vector<FileBytes> files;
    const std::vector<bool> left = filesInPlace(all);
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (left[i])
            addFolderOf(folders, all[i].file);
        else
            files.push_back(all[i]);
    }
    StagedBatch batch;
    writeStaged(batch, files, stagingPath);
    std::size_t i = 0;
    for (std::size_t k = 0; k < all.size(); ++k) {
        if (!left[k]) {
            markWriteMoment(WriteMoment::Rename);
            std::error_code ec;
            fs::rename(batch.tmps[i], files[i].file, ec);
            if (ec) throw RecordFileError(files[i].file.string(), "cannot replace file: " + ec.message());
            batch.renamed = i + 1;
            addFolderOf(folders, files[i].file);
            ++i;
        }
        if (renamed) renamed(k);
    }
    flushFolders(folders);
}

std::vector<std::filesystem::path> writeFilesBeside(const std::vector<FileBytes>& files,
                                                    std::filesystem::path (*nameFor)(const std::filesystem::path&)) {
    StagedBatch batch;
    writeStaged(batch, files, nameFor);
    std::vector<std::filesystem::path> folders;
    for (const FileBytes& f : files) addFolderOf(folders, f.file);
    flushFolders(folders);
    batch.renamed = batch.tmps.size();
    return std::move(batch.tmps);
}

void renameFilesInOrder(const std::vector<RenameStep>& steps, const std::function<void(std::size_t)>& renamed) {
    namespace fs = std::filesystem;
    std::vector<fs::path> folders;
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const RenameStep& s = steps[k];
        if (!s.from.empty()) {
            markWriteMoment(WriteMoment::Rename);
            std::error_code ec;
            fs::rename(s.from, s.to, ec);
            if (ec) throw RecordFileError(s.to.string(), "cannot replace file: " + ec.message());
        }
        addFolderOf(folders, s.to);
        if (renamed) renamed(k);
    }
    flushFolders(folders);
}

void writeFileAtomic(const std::filesystem::path& path, const std::string& text) {
    writeFileAtomic(path,
                    std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace quendara
