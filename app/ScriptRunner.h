#pragma once
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/runtime.h"

// A script line that cannot run: names the line.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Runs lorvale's script commands against the running game.
class ScriptRunner {
public:
    ScriptRunner(engine::HeadlessDriver& driver, std::ostream& out) : driver_(driver), out_(out) {}

    // Runs every line; throws ScriptError on a bad line. Stops at "quit".
    void Run(std::istream& script);
    // Runs one line (1-based number for messages); false after "quit".
    bool RunLine(const std::string& line, int number);
    // One line of JSON describing the observable state.
    static std::string Dump();
    // The key names `key` accepts: the keys the game reads.
    static const std::vector<std::string>& KeyNames();

private:
    engine::HeadlessDriver& driver_;
    std::ostream& out_;
};
