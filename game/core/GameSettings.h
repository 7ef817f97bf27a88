#pragma once
#include <cstdint>
#include <string>

// Authored settings of the main scene, read from the resource "GameSettings".
struct GameSettings {
    std::int32_t saveEncryptionKey = 0x02A7;
    int targetSaveVersion = 1;
    bool debugModeEnabled = false;
    bool hireHelpEnabled = true;
    std::uint32_t hireHelpCost = 10;
    bool photoModeEnabled = true;
    bool developerMenuPasswordEnabled = true;
    std::string developerMenuPassword;
    // Whether the developer menu can be opened at all (off in the player's build).
    bool developerMenuEnabled = false;
    // The maker's privacy-policy page, opened from the options screen.
    std::string privacyPolicyUrl;
    // The version the options screen shows.
    std::string appVersion = "0.0.0";
    // Whether a returning player sees the what's-new screen after an update.
    bool displayNews = true;
    std::string initialDatabaseResource = "InitialDatabase";
    // Key of the game at the install-attribution service (32 upper-case letters and digits).
    std::string attributionApiKey;
    // Typed into the rename box and cancelled, grants gold coins and money (exact match; empty: never).
    std::string renameCheatWord;

    // The settings of the resource; the defaults above for what it lacks.
    static GameSettings Load();
};
