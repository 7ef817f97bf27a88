#pragma once

// The advisor messages.
enum class Message {
    HelpAnimal = 0,
    ReadyForAdoption = 1,
    UpgradeShelter = 2,
    RateGame = 3,
    Null = 4,
    TrainForAgilityChampionship = 5,
};

// Who tells an advisor message.
enum class Character {
    ShelterWoman = 0,
    Policewoman = 1,
    OfficeLady = 2,
    ConstructionWorker = 3,
    None = 4,
};
