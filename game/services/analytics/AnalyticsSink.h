#pragma once
#include <cstddef>
#include <deque>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

// One analytics service's record on this machine: every event it sends is one JSON line appended to its file
// under "analytics/" in the data folder. When the file grows past the size limit it becomes "<file>.1" (an older
// one is dropped) and a new file begins, so the records never fill the disk.
class AnalyticsSink {
public:
    explicit AnalyticsSink(std::string fileName, std::size_t maxBytes = 512 * 1024);

    // Appends `record` as one line (with the frame it was sent on); a file that cannot be written is logged once.
    void Write(nlohmann::ordered_json record);
    // The lines written since start, and the last ten of them.
    int Written() const { return written_; }
    const std::deque<nlohmann::ordered_json>& Last() const { return last_; }
    const std::string& FileName() const { return fileName_; }
    // The file in the current data folder.
    std::filesystem::path Path() const;
    // Forgets the counters (a new process in tests).
    void Reset();

    static constexpr std::size_t LastKept = 10;

private:
    std::string fileName_;
    std::size_t maxBytes_;
    int written_ = 0;
    bool failureLogged_ = false;
    std::deque<nlohmann::ordered_json> last_;
};
