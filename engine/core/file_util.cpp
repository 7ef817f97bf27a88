/*
 * Replaces files through a freshly named temporary beside the target: create, write, flush, close,
 * rename, then flush the folder. Steps on the read and write paths first ask an optional
 * process-wide fault hook whether to fail with a chosen errno. The background writer queues jobs
 * under one mutex and runs the same atomic write on its own thread with the mutex released, so
 * handing in a job doesn't wait for the disk. Leftover temporaries are recognised by the name
 * pattern that the write gives them.
 */
#include "engine/core/file_util.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <system_error>

namespace engine {
namespace {

std::atomic<FileFaultHook> faultHook{nullptr};

// The error a step fails with: the hook's choice, else 0 (run the step).
int injected(FileStep step, const std::filesystem::path& file) {
    const FileFaultHook hook = faultHook.load(std::memory_order_acquire);
    return hook ? hook(step, file.c_str()) : 0;
}

std::string describe(const std::string& what, const std::filesystem::path& file, int err) {
    return what + " '" + file.string() + "': " + std::strerror(err);
}

void setError(std::string* error, std::string message) {
    if (error) *error = std::move(message);
}

// Writes every byte; false with errno set on failure.
bool writeAll(int fd, std::string_view bytes, const std::filesystem::path& file) {
    // The injected error goes through errno because the caller reads errno after a false result,
    // as it does for a real failed write.
    if (const int err = injected(FileStep::Write, file)) {
        errno = err;
        return false;
    }
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    // One write may take fewer bytes than asked: with 10 bytes and a return of 4, the next round
    // offers the remaining 6 from offset 4. Empty input skips the loop and leaves an empty file.
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// 64 random bits for a temporary name; the kernel's generator, else the clock.
std::uint64_t randomBits() {
    std::uint64_t bits = 0;
    if (::getrandom(&bits, sizeof bits, GRND_NONBLOCK) == static_cast<ssize_t>(sizeof bits)) return bits;
    static std::atomic<std::uint64_t> counter{0};
    const auto now = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return now * 0x9E3779B97F4A7C15ull ^ (static_cast<std::uint64_t>(::getpid()) << 32) ^ counter++;
}

// Sixteen hex digits, lowest four bits first: bits of 0x1F give ".tmp.f1" followed by fourteen
// zeros.
std::string temporarySuffix() {
    static constexpr char hex[] = "0123456789abcdef";
    std::uint64_t bits = randomBits();
    std::string suffix = ".tmp.";
    for (int i = 0; i < 16; ++i, bits >>= 4) suffix += hex[bits & 0xF];
    return suffix;
}

// Creates a new temporary file beside `target`; -1 with `err` set when none can be made.
int createTemporary(const std::filesystem::path& target, std::filesystem::path& tmp, int& err) {
    constexpr int kAttempts = 16;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        tmp = target;
        // Path += appends text without a separator, so "save.dat" becomes "save.dat.tmp." plus
        // digits, and the later rename stays within one folder.
        tmp += temporarySuffix();
        if ((err = injected(FileStep::Open, tmp)) != 0) {
            if (err == EEXIST) continue;
            return -1;
        }
        const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0) return fd;
        err = errno;
        // A taken name or an interrupted call uses up one attempt and gets a new suffix; other
        // errors end the loop at once. After sixteen tries `err` still holds the last reason.
        if (err != EEXIST && err != EINTR) return -1;
    }
    return -1;
}

// Flushes the folder holding `target`, so that a rename in it is on disk. Folders
// that cannot be flushed on some file systems (EINVAL) count as flushed.
int syncFolder(const std::filesystem::path& target) {
    std::filesystem::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    if (const int err = injected(FileStep::SyncFolder, folder)) return err;
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    int err = 0;
    if (::fsync(fd) != 0 && errno != EINVAL) err = errno;
    ::close(fd);
    return err;
}

}  // namespace

void setFileFaultHook(FileFaultHook hook) { faultHook.store(hook, std::memory_order_release); }

bool writeFileAtomic(const std::filesystem::path& target, std::string_view bytes, std::string* error) {
    if (target.empty() || !target.has_filename()) {
        setError(error, "cannot write '" + target.string() + "': not a file path");
        return false;
    }
    std::filesystem::path tmp;
    int err = 0;
    const int fd = createTemporary(target, tmp, err);
    if (fd < 0) {
        setError(error, describe("cannot create", tmp, err));
        return false;
    }
    // Shared exit for failures up to the rename. `code` is passed by value, so errno is taken
    // before close and unlink can overwrite it; `open` tells whether the descriptor still needs
    // closing.
    auto fail = [&](const std::string& what, const std::filesystem::path& file, int code, bool open) {
        if (open) ::close(fd);
        ::unlink(tmp.c_str());
        setError(error, describe(what, file, code));
        return false;
    };
    if (!writeAll(fd, bytes, tmp)) return fail("cannot write", tmp, errno, true);
    // The flush must come before the rename: otherwise a power loss could leave the target's name
    // on a file whose bytes hadn't reached the disk.
    if ((err = injected(FileStep::Sync, tmp)) != 0 || (::fsync(fd) != 0 && (err = errno) != 0))
        return fail("cannot flush", tmp, err, true);
    if ((err = injected(FileStep::Close, tmp)) != 0) return fail("cannot close", tmp, err, true);
    // Linux gives up the descriptor even when close fails; closing it again could hit one that
    // another thread has just been given.
    if (::close(fd) != 0) return fail("cannot close", tmp, errno, false);
    if ((err = injected(FileStep::Rename, target)) != 0 || (::rename(tmp.c_str(), target.c_str()) != 0 && (err = errno)))
        return fail("cannot replace", target, err, false);
    // The temporary name is gone by now, so a failure returns directly without the unlink. A false
    // result therefore doesn't prove that the target still has its old content.
    if ((err = syncFolder(target)) != 0) {
        // The new file is in place; only its durability is in doubt.
        setError(error, describe("cannot flush the folder of", target, err));
        return false;
    }
    return true;
}

std::optional<std::string> readFile(const std::filesystem::path& file, std::string* error, int* errorNumber) {
    const auto failWith = [&](const char* what, int err) -> std::optional<std::string> {
        setError(error, describe(what, file, err));
        if (errorNumber) *errorNumber = err;
        return std::nullopt;
    };
    if (const int err = injected(FileStep::Open, file)) return failWith("cannot open", err);
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return failWith("cannot open", errno);
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const int err = S_ISDIR(info.st_mode) ? EISDIR : errno ? errno : EINVAL;
        ::close(fd);
        return failWith("cannot read", err);
    }
    if (const int err = injected(FileStep::Read, file)) {
        ::close(fd);
        return failWith("cannot read", err);
    }
    std::string content;
    content.resize(static_cast<std::size_t>(info.st_size));
    std::size_t got = 0;
    for (;;) {
        // A zero-length read would look like end of file, so there must be room. A steady 100-byte
        // file also comes here: after 100 bytes the buffer grows to 4196, the next read returns 0,
        // and the string shrinks back to 100.
        if (got == content.size()) content.resize(content.size() + 4096);  // file grew meanwhile
        const ssize_t n = ::read(fd, content.data() + got, content.size() - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            ::close(fd);
            return failWith("cannot read", err);
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    content.resize(got);
    if (errorNumber) *errorNumber = 0;
    return content;
}

int removeStaleTemporaries(const std::filesystem::path& target) {
    std::filesystem::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    const std::string prefix = target.filename().string() + ".tmp.";
    std::error_code ec;
    // Paths are collected first and removed afterwards, since it is unspecified whether a
    // directory iterator notices entries removed during its walk.
    std::vector<std::filesystem::path> stale;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0 &&
            it->is_regular_file(ec))
            stale.push_back(it->path());
    }
    int removed = 0;
    for (const auto& file : stale)
        if (std::filesystem::remove(file, ec)) ++removed;
    return removed;
}

// ---- BackgroundFileWriter --------------------------------------------------

BackgroundFileWriter::~BackgroundFileWriter() {
    {
        // Setting the flag under the mutex keeps it from slipping in between the worker's check
        // and its sleep, where the wake-up would be lost.
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void BackgroundFileWriter::submit(const std::filesystem::path& target, std::string bytes) {
    {
        std::lock_guard lock(mutex_);
        const std::uint64_t number = ++status_.handedIn;
        bool replaced = false;
        // A waiting job for the same target keeps its place but takes the new bytes and number. A
        // job already being written has left the list, so its successor is appended. Paths are
        // compared as spelled: "a" and "./a" are two targets.
        for (Job& job : jobs_) {
            if (job.target == target) {
                job.bytes = std::move(bytes);
                job.number = number;
                replaced = true;
                break;
            }
        }
        if (!replaced) jobs_.push_back(Job{target, std::move(bytes), number});
        if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    }
    wake_.notify_one();
}

void BackgroundFileWriter::wait() {
    std::unique_lock lock(mutex_);
    // An empty list isn't enough: the worker takes a job out before writing it, and `writing_`
    // covers that time.
    idle_.wait(lock, [this] { return jobs_.empty() && !writing_; });
}

bool BackgroundFileWriter::busy() const {
    std::lock_guard lock(mutex_);
    return !jobs_.empty() || writing_;
}

BackgroundFileWriter::Status BackgroundFileWriter::status() const {
    std::lock_guard lock(mutex_);
    return status_;
}

void BackgroundFileWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
        if (jobs_.empty()) return;  // stopping, and everything is written
        Job job = std::move(jobs_.front());
        jobs_.erase(jobs_.begin());
        writing_ = true;
        lock.unlock();
        std::string error;
        const bool ok = writeFileAtomic(job.target, job.bytes, &error);
        lock.lock();
        writing_ = false;
        ++status_.finished;
        status_.lastFailed = !ok;
        // Numbers can finish out of order, hence the max: with A as 1 and B as 2 waiting, a new A
        // becomes 3 in the first place; A finishes as 3, then B as 2, and the value stays 3.
        if (ok) status_.lastWritten = std::max(status_.lastWritten, job.number);
        status_.error = ok ? std::string() : std::move(error);
        if (jobs_.empty()) idle_.notify_all();
    }
}

}  // namespace engine
