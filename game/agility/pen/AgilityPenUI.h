#pragma once
// What the pen's screens reach on every click: the screen controller, the pen, the audio.
class KelAgilityPenController;
class KelAudioController;
class KelChampionshipController;
class KelUIController;

namespace agility_pen_ui {
KelUIController* Ui();
KelAgilityPenController* Pen();
KelChampionshipController* Championship();
// The interface's click sound.
void Click();
}  // namespace agility_pen_ui
