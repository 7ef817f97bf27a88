#pragma once

// Published on the messenger for every link of the game's scheme that reaches the game.
struct DeepLinkActivatedEvent {};
