// Every sound the game plays by index exists as a short, audible 16-bit mono WAV, and no two
// of them are the same recording.
#include "tests/assets/AssetFiles.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <string_view>

namespace {

using Testing::DataDir;
using Testing::ReadBytes;

// The game's sound indexes, in order.
constexpr std::array<std::string_view, 34> AudioTypes = {
    "Correct", "Wrong",         "Drop",      "Fall",          "Ice",          "Poff",
    "Hammer",  "Hide",          "Smash",     "Rocket",        "Dynamite",     "Blop",
    "Magic",   "Dice",          "Whistle",   "Wooden",        "Rainbow",      "Jail",
    "Wood",    "Vault",         "Stone",     "StoneDestruct", "JailDestruct", "DefaultDestruct",
    "Success", "Failure",       "Earn",      "DoorOpen",      "Slide",        "Electricity",
    "Jelly",   "JellyDestruct", "JellyMove", "Notify"};

// Builds a little-endian value from the four bytes at at, which must all exist. Each char passes
// through uint8_t first, since a negative char would smear its sign over the higher bytes. Bytes
// 44 AC 00 00 (hex) give 0xAC44 = 44100.
uint32_t U32(const std::string& b, size_t at) {
    return static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8 |
           static_cast<uint8_t>(b[at + 2]) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24;
}
uint16_t U16(const std::string& b, size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}

struct Wav {
    uint16_t Format = 0, Channels = 0, Bits = 0;
    uint32_t Rate = 0;
    std::vector<int16_t> Samples;
    // Counts one sample per moment, which holds for mono. A zero Rate gives 0 instead of a
    // division by zero.
    double Seconds() const { return Rate ? static_cast<double>(Samples.size()) / Rate : 0; }
};

// The plain 44-byte header the generator writes: RIFF, fmt, data.
std::optional<Wav> ReadWav(const std::filesystem::path& path) {
    std::string b = ReadBytes(path);
    // The size test must come first: compare throws on a position past the end, and U16 and U32
    // index without checks. A file that could not be opened arrives as an empty string and also
    // ends here.
    if (b.size() < 44 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 8, "WAVEfmt ") != 0 ||
        b.compare(36, 4, "data") != 0)
        return std::nullopt;
    Wav wav;
    wav.Format = U16(b, 20);
    wav.Channels = U16(b, 22);
    wav.Rate = U32(b, 24);
    wav.Bits = U16(b, 34);
    uint32_t bytes = U32(b, 40);
    // The RIFF size leaves out its own first 8 bytes: 1000 bytes of samples need 1036 here and a
    // file of 1044. A truncated file or an extra chunk after the data is refused, so the memcpy
    // never reads past the file.
    if (U32(b, 4) != 36 + bytes || b.size() != 44 + bytes) return std::nullopt;
    wav.Samples.resize(bytes / 2);
    std::memcpy(wav.Samples.data(), b.data() + 44, bytes);
    return wav;
}

class SoundAssetTest : public ::testing::TestWithParam<std::string_view> {};

TEST_P(SoundAssetTest, IsShortAudibleMonoPcm) {
    auto path = DataDir() / "sounds" / (std::string(GetParam()) + ".wav");
    ASSERT_TRUE(std::filesystem::exists(path)) << path;
    auto wav = ReadWav(path);
    ASSERT_TRUE(wav) << path << " is not a plain PCM WAV";
    EXPECT_EQ(wav->Format, 1);
    EXPECT_EQ(wav->Channels, 1);
    EXPECT_EQ(wav->Bits, 16);
    EXPECT_EQ(wav->Rate, 44100u);
    EXPECT_GT(wav->Seconds(), 0.04);
    EXPECT_LE(wav->Seconds(), 1.6) << "effects stay short";
    // Held as an int so that a sample of -32768 counts as 32768 and fails the clipping limit, as
    // 32767 does.
    int peak = 0;
    for (int16_t s : wav->Samples)
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_GT(peak, 8000) << "too quiet to hear";
    EXPECT_LT(peak, 32767) << "clipped";
    // No click at the end: the last samples are near silence.
    EXPECT_LT(std::abs(static_cast<int>(wav->Samples.back())), 600);
}

// The sound's name becomes the test's suffix, so it may hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(EveryAudioType, SoundAssetTest, ::testing::ValuesIn(AudioTypes),
                         [](const auto& info) { return std::string(info.param); });

TEST(SoundAssets, NoTwoSoundsAreTheSameRecording) {
    // Keyed by the whole file's bytes: emplace refuses a second equal key and returns the earlier
    // entry, which lets the message name both sounds.
    std::map<std::string, std::string> seen;
    for (auto name : AudioTypes) {
        std::string bytes = ReadBytes(DataDir() / "sounds" / (std::string(name) + ".wav"));
        auto [it, fresh] = seen.emplace(bytes, std::string(name));
        EXPECT_TRUE(fresh) << name << " equals " << it->second;
    }
}

TEST(SoundAssets, IndexListsTheSoundsInIndexOrderAndTheMusicLoop) {
    auto index = nlohmann::json::parse(ReadBytes(DataDir() / "sounds" / "index.json"));
    const auto& sounds = index.at("Sounds");
    // More entries are allowed after the effects, such as the music loop; the order is fixed only
    // for the names in AudioTypes.
    ASSERT_GE(sounds.size(), AudioTypes.size());
    for (size_t i = 0; i < AudioTypes.size(); ++i) {
        EXPECT_EQ(sounds[i].at("Name"), std::string(AudioTypes[i]));
        EXPECT_EQ(sounds[i].at("Index"), static_cast<int>(i));
    }
    // The background music: a loop of its own, longer than any effect.
    auto music = ReadWav(DataDir() / "sounds" / "Music.wav");
    ASSERT_TRUE(music);
    EXPECT_GT(music->Seconds(), 8);
    // Music may stand anywhere in the list, but one entry must meet all three conditions. The &&
    // stops at another name, so Loop is not looked up in the other entries, where at would throw
    // if it were absent.
    bool listed = false;
    for (const auto& s : sounds)
        listed |= s.at("Name") == "Music" && s.at("Loop") == true && s.at("Index") == -1;
    EXPECT_TRUE(listed);
}

} // namespace
