#pragma once
#include <optional>
#include <string>

// Numbers read from the command line and from scripts. Each parser takes the
// whole text and refuses anything else: signs where none belongs, trailing
// characters, values that do not fit what they drive.
namespace Numbers {

// Frames the driver steps per simulated second.
inline constexpr int FramesPerSecond = 60;
// The longest duration in seconds that still fits a frame count.
double MaxSeconds();

// A count of frames from 0 to the largest int.
std::optional<int> Frames(const std::string& text);
// A duration from 0 to MaxSeconds().
std::optional<double> Seconds(const std::string& text);
// A finite coordinate that fits a float.
std::optional<float> Coordinate(const std::string& text);

}  // namespace Numbers
