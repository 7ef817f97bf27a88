#include "game/ui/KelUIController.h"

// The championship entry confirmation comes with the pen's screens; until then opening it only logs.
void KelUIController::ShowGoToChampionshipView(const std::string&, Species, const std::string&, int, int, int, bool, bool,
                                               std::function<void()>, std::function<void(int)>) {
    NotBuiltYet("ShowGoToChampionshipView");
}
void KelUIController::BackFromGoToChampionshipView() { NotBuiltYet("BackFromGoToChampionshipView"); }
void KelUIController::HideGoToChampionshipView() { NotBuiltYet("HideGoToChampionshipView"); }
void KelUIController::BackFromTrainForAgilityChampionshipView() { NotBuiltYet("BackFromTrainForAgilityChampionshipView"); }
