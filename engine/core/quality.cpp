/*
 * Keeps the quality level names, the current index and a pipeline name in one function-local
 * static that the accessors share. Level changes go through the clamp in setLevel, so the index
 * stays valid for levelName.
 */
#include "engine/core/quality.h"

#include <algorithm>

namespace engine {

namespace {

struct State {
    std::vector<std::string> names{"High", "Low"};
    int level = 0;
    std::string renderPipeline;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

const std::vector<std::string>& QualitySettings::names() { return state().names; }

void QualitySettings::setNames(std::vector<std::string> names) {
    if (names.empty()) return;
    state().names = std::move(names);
    // Clamps the kept index against the new list: level 2 of three names becomes 0 when one name
    // is left.
    setLevel(state().level);
}

int QualitySettings::level() { return state().level; }

const std::string& QualitySettings::levelName() { return state().names[static_cast<std::size_t>(state().level)]; }

void QualitySettings::setLevel(int level) {
    const int last = static_cast<int>(state().names.size()) - 1;
    state().level = std::clamp(level, 0, last);
}

const std::string& QualitySettings::renderPipeline() { return state().renderPipeline; }

void QualitySettings::setRenderPipeline(std::string name) { state().renderPipeline = std::move(name); }

void QualitySettings::reset() { state() = State{}; }

}  // namespace engine
