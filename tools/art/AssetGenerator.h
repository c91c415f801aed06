#pragma once
// Turns the committed sources (picture-set list, pixel icons, sound parameters) and the
// painters into the game's assets under one output folder. Same sources, same bytes.
#include <filesystem>
#include <string>
#include <vector>

namespace Vesk::Quillo::Art {

struct GeneratorOptions {
    std::filesystem::path Out;           // the build's data folder
    std::filesystem::path Source;        // the repository's data folder (art/ and audio/ inside)
    std::filesystem::path ContactSheets; // when set, overview sheets of everything are written there
    unsigned Threads = 0;                // 0: one per processor
};

class AssetGenerator {
public:
    explicit AssetGenerator(GeneratorOptions options);

    // Writes every asset and then the stamp file; returns the problems met (empty on success).
    std::vector<std::string> Run();

    // The stamp written last, so a build that was interrupted runs the generator again.
    static constexpr const char* StampName = "assets.stamp";

private:
    GeneratorOptions _options;
};

} // namespace Vesk::Quillo::Art
