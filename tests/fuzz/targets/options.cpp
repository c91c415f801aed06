// The program's command line: one argument per line of the input.
#include "engine/app/AppOptions.h"
#include "tests/fuzz/FuzzInput.h"

#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args;
    for (std::string_view arg : Fuzz::Split(Fuzz::Text(data, size), "\n", 64))
        args.emplace_back(arg);
    Engine::ParsedOptions parsed = Engine::CommandLine::Parse(args);
    const Engine::AppOptions& o = parsed.Options;
    if (parsed.Ok()) {
        // What the program goes on to use must be within what --help promises.
        if (o.WindowWidth < 64 || o.WindowHeight < 64 || o.WindowWidth > 16384 || o.WindowHeight > 16384)
            Fuzz::Broken("a window size outside 64..16384 was accepted");
        if (o.HeadlessFrames < 0 || o.HeadlessFrames > 10'000'000)
            Fuzz::Broken("a frame count outside 1..10000000 was accepted");
        if (o.ScreenshotPath && !o.Headless() && !o.Help) Fuzz::Broken("--screenshot was accepted alone");
    }
    return 0;
}
