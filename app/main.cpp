/*
 * Parses the command line and hands valid options to GameApp with the standard streams; bad
 * options return 2, a help request 0.
 */
#include <iostream>

#include "app/GameApp.h"
#include "app/Options.h"

int main(int argc, char** argv) {
    std::string error;
    const auto options = Options::Parse(argc, argv, error);
    if (!options) {
        std::cerr << "lorvale: " << error << '\n' << Options::Usage();
        return 2;
    }
    if (options->help) {
        std::cout << Options::Usage();
        return 0;
    }
    return GameApp::Run(*options, std::cin, std::cout, std::cerr);
}
