// Generates the game's sprites, picture sets and sounds into the build's data folder.
#include "tools/art/AssetGenerator.h"

#include <SDL2/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#ifndef QUILLO_SOURCE_DATA_DIR
// The fallback for a build that defines no path; "data" is relative, so it resolves against the
// folder the program is started from. It has to stay a string literal, because Usage joins it with
// its neighbours at compile time.
#define QUILLO_SOURCE_DATA_DIR "data"
#endif

namespace {

const char* Usage =
    "Usage: quillo-assets --out <dir> [--source <dir>] [--contact-sheets <dir>] [--threads <n>]\n"
    "\n"
    "Draws the sprites, picture sets and sounds of Quillo from the committed sources.\n"
    "  --out <dir>             the data folder to write into (sprites/, picturesets/, sounds/)\n"
    "  --source <dir>          the repository's data folder (default: " QUILLO_SOURCE_DATA_DIR ")\n"
    "  --contact-sheets <dir>  also write overview pictures of everything drawn\n"
    "  --threads <n>           worker threads (default: one per processor)\n"
    "  --help                  this text\n";

} // namespace

int main(int argc, char** argv) {
    Vesk::Quillo::Art::GeneratorOptions options;
    options.Source = QUILLO_SOURCE_DATA_DIR;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Takes the argument after the current option and moves the loop's own i past it, so the
        // loop never reads a value as an option. With no argument left it ends the program with
        // status 2 and does not return.
        auto value = [&]() -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "quillo-assets: %s needs a value\n%s", arg.c_str(), Usage);
                std::exit(2);
            }
            return argv[++i];
        };
        if (arg == "--help" || arg == "-h") {
            std::fputs(Usage, stdout);
            return 0;
        } else if (arg == "--out") {
            options.Out = value();
        } else if (arg == "--source") {
            options.Source = value();
        } else if (arg == "--contact-sheets") {
            options.ContactSheets = value();
        } else if (arg == "--threads") {
            const char* text = value();
            char* end = nullptr;
            long n = std::strtol(text, &end, 10);
            // The end pointer refuses trailing text such as "8x"; an empty value stops at its
            // terminator with n at 0 and fails the lower bound.
            if (*end != '\0' || n < 1 || n > 256) {
                std::fprintf(stderr, "quillo-assets: --threads wants a number from 1 to 256, not %s\n", text);
                return 2;
            }
            options.Threads = static_cast<unsigned>(n);
        } else {
            std::fprintf(stderr, "quillo-assets: unknown option %s\n%s", arg.c_str(), Usage);
            return 2;
        }
    }
    if (options.Out.empty()) {
        std::fprintf(stderr, "quillo-assets: --out is required\n%s", Usage);
        return 2;
    }
    // Zero asks for no subsystem, so neither video nor audio is started here.
    if (SDL_Init(0) != 0) {
        std::fprintf(stderr, "quillo-assets: SDL could not start: %s\n", SDL_GetError());
        return 1;
    }
    auto problems = Vesk::Quillo::Art::AssetGenerator(options).Run();
    for (const auto& problem : problems)
        std::fprintf(stderr, "quillo-assets: %s\n", problem.c_str());
    SDL_Quit();
    // Status 1 stands for SDL not starting or for reported problems, 2 for a refused command line.
    return problems.empty() ? 0 : 1;
}
