#pragma once
// Fresh engine and game state around each animal test, a seeded generator and
// a headless frame driver for the game clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "../GameFixture.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/runtime.h"
#include "game/animals/KelAnimalData.h"

namespace animaltest {

class AnimalTest : public ::testing::Test {
protected:
    void SetUp() override {
        gametest::resetGameState();
        engine::Random::global().seed(1234);
    }
    void TearDown() override { gametest::resetGameState(); }

    static std::shared_ptr<KelAnimalData> data(std::uint8_t health, std::uint8_t food, std::uint8_t hygiene,
                                               std::uint8_t fun, const std::string& name = "Rex") {
        return std::make_shared<KelAnimalData>(Species::Dog, name, health, food, hygiene, fun, 3, 3, 3, 3);
    }
    void seconds(double s) { driver.runSeconds(s); }

    engine::HeadlessDriver driver{60};
};

}  // namespace animaltest
