#pragma once
// What every fuzz target shares: the input as text, its parts, and a scratch folder of the
// process where a target lays out the files a reader expects (a data folder, a store file).
//
// A target is one LLVMFuzzerTestOneInput. The same function runs under libFuzzer (clang builds
// with QUILLO_FUZZ) and under the replay program of the ordinary test build, which feeds it every
// seed and every input that once failed.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Fuzz {

// Parts of one input are separated by this line, which no JSON text can hold (a JSON string has
// no raw line breaks and "%%" is no JSON token).
constexpr std::string_view PartSeparator = "\n%%\n";

std::string_view Text(const uint8_t* data, size_t size);
// At most maxParts parts; the last one keeps any further separators.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator, size_t maxParts);

// Logs are swallowed (bad data is logged on purpose, over and over); they still reach the hooks.
void Quiet();

// A fresh folder of this process, removed when the process ends.
const std::filesystem::path& Scratch();
// Writes text to path inside the scratch folder (creating folders), replacing what was there.
void Write(const std::filesystem::path& path, std::string_view text);
// Empties the scratch folder.
void ClearScratch();

// Ends the run with a message when a reader broke a promise the fuzzer checks (libFuzzer and the
// replay both report an abort as a failed input).
[[noreturn]] void Broken(std::string_view what);

} // namespace Fuzz
