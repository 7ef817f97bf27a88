/*
 * Builds a tool from its basic values; other fields keep their header defaults.
 */
#include "game/care/KelTool.h"

#include <utility>

KelTool::KelTool(std::string id, std::string name, bool unlocked, std::int32_t cost, ::Currency currency)
    : _id(std::move(id)), _name(std::move(name)), _cost(cost), _currency(currency), _unlocked(unlocked) {}
