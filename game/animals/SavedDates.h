#pragma once
#include <optional>
#include <string>

#include "engine/core/date_time.h"

// The date texts of the history and photo records: written in one fixed form,
// read in that form and in the older culture-dependent forms.
namespace saveddates {

// "yyyy-MM-dd".
std::string FormatDay(const engine::DateTime& date);
// "yyyy-MM-dd", "d.M.yyyy", "yyyy/M/d", "M/d/yyyy" ("d/M/yyyy" when the first
// number cannot be a month); a local midnight, or none.
std::optional<engine::DateTime> ParseDay(const std::string& text);
// "yyyy-MM-ddTHH:mm:ss".
std::string FormatDateTime(const engine::DateTime& date);
// The form above, or an older day text followed by a blank and "H:mm:ss" with an
// optional " AM"/" PM"; a local time, or none.
std::optional<engine::DateTime> ParseDateTime(const std::string& text);

}  // namespace saveddates
