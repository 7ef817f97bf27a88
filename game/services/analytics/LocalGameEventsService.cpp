/*
 * Shapes design and progression events into JSON records that all leave through Send. An event
 * raised before both switches are on is lost, whichever of the two is missing.
 */
#include "game/services/analytics/LocalGameEventsService.h"

void LocalGameEventsService::Send(nlohmann::ordered_json record) {
    if (initialized_ && enabled_) sink_.Write(std::move(record));
}

void LocalGameEventsService::DesignEvent(const std::string& name) {
    nlohmann::ordered_json r;
    r["design"] = name;
    Send(std::move(r));
}

void LocalGameEventsService::DesignEvent(const std::string& name, double value) {
    nlohmann::ordered_json r;
    r["design"] = name;
    r["value"] = value;
    Send(std::move(r));
}

void LocalGameEventsService::ProgressionEvent(ProgressionStatus status, const std::string& progression) {
    nlohmann::ordered_json r;
    // Any status other than Start is written as "Complete".
    r["progression"] = status == ProgressionStatus::Start ? "Start" : "Complete";
    r["name"] = progression;
    Send(std::move(r));
}

void LocalGameEventsService::Reset() {
    sink_.Reset();
    initialized_ = enabled_ = false;
}
