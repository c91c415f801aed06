#pragma once
// The game's sounds, synthesised from data/audio/sounds.json: a few voices per sound (sine,
// triangle, square, saw or noise), each with an envelope, optional frequency glide, FM, an
// arpeggio of notes or a note sequence, and simple filters. Output is 16-bit mono PCM.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Vesk::Quillo::Art {

constexpr int SoundSampleRate = 44100;

struct SoundSpec {
    std::string Name;
    int Index = -1;    // position in the game's sound list; -1 for the music, which has none
    bool Loop = false; // a loop's tails wrap around to its start so it repeats without a click
    nlohmann::ordered_json Source;
};

// Reads and checks the list: the game's sounds first, by name in index order, then any extra
// (looping) pieces such as the background music. Throws with what is wrong.
std::vector<SoundSpec> ReadSounds(const std::filesystem::path& path);

std::vector<int16_t> Synthesize(const SoundSpec& sound);
void WriteWav(const std::filesystem::path& path, const std::vector<int16_t>& samples, int sampleRate);

} // namespace Vesk::Quillo::Art
