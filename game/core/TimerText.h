#pragma once
#include <cstdint>
#include <string>

// What the game's countdowns show. The times they count to are dates of the wall
// clock, so a clock set back or forward by years would show waits of centuries or
// overflow the conversion to an integer: every countdown shows a clamped time.
namespace TimerText {

// The longest wait a countdown clock shows: 99:59:59.
constexpr std::int64_t LongestClockSeconds = 100 * 3600 - 1;

// Whole seconds `seconds` shows, from 0 up to `longest` (NaN shows 0).
std::int64_t ShownSeconds(double seconds, std::int64_t longest);

// "HH:MM:SS" of a wait of `seconds`: hours are not wrapped at a day, a past time
// shows 00:00:00 and a wait beyond LongestClockSeconds shows it.
std::string Clock(double seconds);

}  // namespace TimerText
