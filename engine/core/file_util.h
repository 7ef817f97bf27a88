#pragma once
// Whole-file reads, atomic whole-file writes and a background writer for them.
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine {

/// A step of reading or writing a file, as a fault hook sees it.
enum class FileStep {
    Open,        ///< opening the file to read, or creating the temporary file
    Read,        ///< reading the file's bytes
    Write,       ///< writing the temporary file's bytes
    Sync,        ///< flushing the temporary file to disk
    Close,       ///< closing the temporary file
    Rename,      ///< renaming the temporary file over the target
    SyncFolder,  ///< flushing the folder, so that the rename survives a power loss
};

/// Called before each step with the file it concerns. Returning 0 lets the step
/// run; an errno value makes the step fail with that error instead. Meant for
/// tests that inject disk errors; may be called from the background writer.
using FileFaultHook = int (*)(FileStep step, const char* file);

/// Sets the fault hook (null: none). Set it while no write is under way.
void setFileFaultHook(FileFaultHook hook);

/// Writes `bytes` to `target` atomically: the bytes go to a new temporary file in
/// the same folder (a random name beginning with the target's name and ".tmp.",
/// created exclusively, another name tried when one exists), which is flushed to
/// disk and renamed over the target; then the folder is flushed. On any failure
/// before the rename the previous target stays intact, the temporary file is
/// removed, the result is false and `error` (when given) says what went wrong.
/// Safe to call from any thread.
bool writeFileAtomic(const std::filesystem::path& target, std::string_view bytes,
                     std::string* error = nullptr);

/// The whole content of a regular file, or nullopt when it cannot be read
/// (missing, a folder, no permission, a disk error...); `error` (when given) then
/// says why and `errorNumber` (when given) holds the errno value (ENOENT when the
/// file does not exist, EISDIR for a folder).
std::optional<std::string> readFile(const std::filesystem::path& file, std::string* error = nullptr,
                                    int* errorNumber = nullptr);

/// Removes the temporary files that writes of `target` left behind when the
/// process was killed (`target`'s name + ".tmp." + anything, in its folder).
/// Returns how many were removed. Call it before writing `target` in a process.
int removeStaleTemporaries(const std::filesystem::path& target);

/// Writes files with `writeFileAtomic` on a thread of its own, one at a time in
/// the order they were handed in. A write handed in for a file whose previous
/// write has not started yet replaces it, so the newest bytes always win and an
/// older state never lands after a newer one. Its members may be called from one
/// thread at a time (the owner's).
class BackgroundFileWriter {
public:
    /// Outcome of the writes finished so far.
    struct Status {
        std::uint64_t finished = 0;  ///< writes carried out (failed ones included)
        bool lastFailed = false;     ///< whether the last finished write failed
        std::string error;           ///< what went wrong with it, when it failed
        std::uint64_t handedIn = 0;  ///< writes handed in so far; the n-th one is write number n
        std::uint64_t lastWritten = 0;  ///< number of the newest write that reached its file (0: none)
    };

    /// A writer without a thread; the thread starts with the first write.
    BackgroundFileWriter() = default;
    /// Carries out every write handed in, then stops the thread.
    ~BackgroundFileWriter();
    BackgroundFileWriter(const BackgroundFileWriter&) = delete;             ///< not copyable
    BackgroundFileWriter& operator=(const BackgroundFileWriter&) = delete;  ///< not copyable

    /// Hands `bytes` for `target` to the writer and returns at once.
    void submit(const std::filesystem::path& target, std::string bytes);
    /// Blocks until every write handed in has been carried out.
    void wait();
    /// Whether a write is waiting or under way.
    bool busy() const;
    /// The outcome of the writes finished so far.
    Status status() const;

private:
    struct Job {
        std::filesystem::path target;
        std::string bytes;
        std::uint64_t number = 0;
    };
    void run();

    mutable std::mutex mutex_;
    std::condition_variable wake_;  // a job came in, or the writer stops
    std::condition_variable idle_;  // the writer ran out of jobs
    std::vector<Job> jobs_;
    bool writing_ = false;
    bool stop_ = false;
    Status status_;
    std::thread thread_;
};

}  // namespace engine
