/*
 * Stamps each record with the frame, appends it as one JSON line and keeps it in memory once the
 * write has succeeded.
 */
#include "game/services/analytics/AnalyticsSink.h"

#include <fstream>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/time.h"

AnalyticsSink::AnalyticsSink(std::string fileName, std::size_t maxBytes)
    : fileName_(std::move(fileName)), maxBytes_(maxBytes) {}

// Resolved on each call, so a changed data folder takes effect at the next write.
std::filesystem::path AnalyticsSink::Path() const {
    return engine::Paths::persistentDataPath() / "analytics" / fileName_;
}

void AnalyticsSink::Reset() {
    written_ = 0;
    failureLogged_ = false;
    last_.clear();
}

void AnalyticsSink::Write(nlohmann::ordered_json record) {
    record["frame"] = engine::Time::frameCount();
    const std::string line = record.dump() + "\n";
    const std::filesystem::path file = Path();
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    const auto size = std::filesystem::file_size(file, ec);
    // The new line counts too: with a limit of 100 bytes, a 90-byte file and a 20-byte line rotate
    // first. A missing file sets `ec` and skips this.
    if (!ec && size + line.size() > maxBytes_) {
        std::filesystem::path older = file;
        older += ".1";
        std::filesystem::rename(file, older, ec);
    }
    std::ofstream out(file, std::ios::app | std::ios::binary);
    out << line;
    out.flush();
    if (!out) {
        if (!failureLogged_) engine::Log::warning("The analytics record '" + file.string() + "' cannot be written");
        failureLogged_ = true;
        return;
    }
    ++written_;
    last_.push_back(std::move(record));
    while (last_.size() > LastKept) last_.pop_front();
}
