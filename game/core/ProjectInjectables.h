#pragma once

// Ids of the project-wide container's bindings.
enum class ProjectInjectables {
    RuntimeDatabox = 0,
};
