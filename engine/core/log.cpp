/*
 * Routes a message either to the live captures or to standard error and the log file. The list of
 * captures, the echo switch, the least level and the file stream are process-wide state, held in
 * function-local statics that are built on first use. Captures register their own address on
 * construction and take it off on destruction.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <fstream>
#include <iostream>

namespace engine {
namespace {
std::vector<LogCapture*>& captures() {
    static std::vector<LogCapture*> list;
    return list;
}
bool& echo() {
    static bool enabled = true;
    return enabled;
}
LogLevel& least() {
    static LogLevel level = LogLevel::Info;
    return level;
}
std::ofstream& file() {
    static std::ofstream out;
    return out;
}
const char* prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "[warning] ";
        case LogLevel::Error: return "[error] ";
        default: return "[log] ";
    }
}
}  // namespace

void Log::info(const std::string& message) { write(LogLevel::Info, message); }
void Log::warning(const std::string& message) { write(LogLevel::Warning, message); }
void Log::error(const std::string& message) { write(LogLevel::Error, message); }

void Log::write(LogLevel level, const std::string& message) {
    auto& list = captures();
    for (LogCapture* capture : list) capture->records_.push_back({level, message});
    // One live capture is enough to silence both outputs. The level filter below applies to
    // standard error alone: with Warning as the least level, an Info message still goes to the
    // file.
    if (!list.empty() || !echo()) return;
    if (level >= least()) std::cerr << prefix(level) << message << '\n';
    if (std::ofstream& out = file(); out.is_open()) out << prefix(level) << message << std::endl;
}

void Log::setEchoEnabled(bool enabled) { echo() = enabled; }
bool Log::echoEnabled() { return echo(); }
void Log::setEchoLevel(LogLevel level) { least() = level; }
LogLevel Log::echoLevel() { return least(); }

bool Log::setFile(const std::filesystem::path& path) {
    std::ofstream& out = file();
    if (out.is_open()) out.close();
    // Drops error flags left by an earlier file, so they don't carry over to the next.
    out.clear();
    if (path.empty()) return true;
    out.open(path, std::ios::out | std::ios::trunc);
    return out.is_open();
}

LogCapture::LogCapture() { captures().push_back(this); }
LogCapture::~LogCapture() {
    auto& list = captures();
    // Looked up by address, so captures may end in any order.
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

bool LogCapture::contains(const std::string& text, LogLevel level) const {
    // An empty text is found in every message, so this then asks whether the level occurs at all.
    return std::any_of(records_.begin(), records_.end(), [&](const LogRecord& r) {
        return r.level == level && r.message.find(text) != std::string::npos;
    });
}
bool LogCapture::contains(const std::string& text) const {
    return std::any_of(records_.begin(), records_.end(),
                       [&](const LogRecord& r) { return r.message.find(text) != std::string::npos; });
}
int LogCapture::count(LogLevel level) const {
    return static_cast<int>(std::count_if(records_.begin(), records_.end(),
                                          [&](const LogRecord& r) { return r.level == level; }));
}

}  // namespace engine
