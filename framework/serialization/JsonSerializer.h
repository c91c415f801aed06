#pragma once
#include "framework/serialization/ISerializer.h"

namespace Vesk::Serialization {

class JsonSerializer : public ISerializer {
public:
    std::string WriteText(const Engine::Json& value) const override;
    std::optional<Engine::Json> ReadText(std::string_view text) const override;
};

} // namespace Vesk::Serialization
