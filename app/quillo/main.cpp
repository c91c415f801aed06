// The game's program: the boot scene, then the game scene with its screens (the tutorial on a
// first run, the menu after it). The options are the engine's command line; a pointer script
// plays the game without a person at the mouse.
#include "engine/app/App.h"
#include "engine/app/AppOptions.h"
#include "game/hud/boot/GameBoot.h"
#include "game/hud/boot/GameWithHud.h"

#include <iostream>

int main(int argc, char** argv) {
    Engine::ParsedOptions parsed = Engine::CommandLine::Parse(argc, argv);
    if (!parsed.Ok()) {
        std::cerr << "quillo: " << parsed.Error << "\n\n" << Engine::CommandLine::Usage("quillo");
        return 2;
    }
    if (parsed.Options.Help) {
        std::cout << Engine::CommandLine::Usage("quillo") << "\n" << Vesk::Quillo::GameWithHud::KeysHelp();
        return 0;
    }
    Vesk::Quillo::GameBoot::Options boot;
    if (parsed.Options.PointerScript) {
        std::string error;
        boot.Script = Vesk::Quillo::PointerScript::Load(*parsed.Options.PointerScript, error);
        if (!boot.Script) {
            std::cerr << "quillo: --pointer-script: " << error << ".\n";
            return 2;
        }
    }
    return Engine::App::Run(parsed.Options, [boot] { Vesk::Quillo::GameBoot::Start(boot); });
}
