/*
 * Stores each conversion postback in one shared in-process sink, overwriting the previous one and
 * raising a count of the calls received since the last reset.
 */
#include "game/services/KelLocalAttributionSink.h"

#include "engine/core/log.h"

KelLocalAttributionSink& KelLocalAttributionSink::instance() {
    static KelLocalAttributionSink sink;
    return sink;
}

void KelLocalAttributionSink::UpdatePostbackConversionValue(const std::string& apiKey, int value,
                                                            const std::string& coarseValue, bool lockWindow) {
    last = {apiKey, value, coarseValue, lockWindow};
    ++count;
}
