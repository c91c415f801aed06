#pragma once
// UTF-8 helpers for texts edited and wrapped by code point rather than by byte.
#include <string>
#include <string_view>

namespace Engine::Utf8 {

std::u32string Decode(std::string_view utf8);
std::string Encode(std::u32string_view codePoints);
size_t Length(std::string_view utf8);

} // namespace Engine::Utf8
