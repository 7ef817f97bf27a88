#pragma once

// Published once when a clean minigame is built.
struct CleanMinigameStartEvent {};
