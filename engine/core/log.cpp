#include "engine/core/log.h"

#include <algorithm>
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
    if (list.empty() && echo()) std::cerr << prefix(level) << message << '\n';
}

void Log::setEchoEnabled(bool enabled) { echo() = enabled; }
bool Log::echoEnabled() { return echo(); }

LogCapture::LogCapture() { captures().push_back(this); }
LogCapture::~LogCapture() {
    auto& list = captures();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

bool LogCapture::contains(const std::string& text, LogLevel level) const {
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
