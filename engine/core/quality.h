#pragma once
// Graphics quality: the named levels, the current one and the name of the
// render-pipeline settings in use. Nothing is drawn headless; the values are kept.
#include <string>
#include <vector>

namespace engine {

/// Quality levels (all static).
class QualitySettings {
public:
    /// The level names, best first (default {"High", "Low"}).
    static const std::vector<std::string>& names();
    /// Replaces the level names (at least one; an empty list is refused) and re-clamps the level.
    static void setNames(std::vector<std::string> names);
    /// The current level, an index into `names()` (default 0).
    static int level();
    /// Name of the current level.
    static const std::string& levelName();
    /// Sets the level, clamped to [0, names().size() - 1].
    static void setLevel(int level);
    /// Name of the render-pipeline settings in use ("" when none was set).
    static const std::string& renderPipeline();
    /// Sets the render-pipeline settings by name; only stored.
    static void setRenderPipeline(std::string name);
    /// Back to {"High", "Low"}, level 0, no render pipeline (tests).
    static void reset();
};

}  // namespace engine
