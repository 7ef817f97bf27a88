#pragma once
#include <nlohmann/json.hpp>

// The dump's fields of the consent screen, the analytics records, the reminders, the open dialog, the content
// bundles and the deep links.
class PlatformInspector {
public:
    static void AddTo(nlohmann::ordered_json& dump);
};
