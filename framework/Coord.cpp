#include "framework/Coord.h"

#include "engine/core/Format.h"

#include <cmath>

namespace Vesk {

float Coord::Distance(Coord a, Coord b) {
    // Differences in 64 bits: far-apart cells must not overflow before the root is taken.
    const double dx = static_cast<double>(static_cast<int64_t>(b.x) - a.x);
    const double dy = static_cast<double>(static_cast<int64_t>(b.y) - a.y);
    return static_cast<float>(std::sqrt(dy * dy + dx * dx));
}

std::string Coord::ToString() const {
    return Engine::Format("Coord = X: {0}, Y: {1}", x, y);
}

namespace {

template <class Json> void WriteCoord(Json& json, const Coord& coord) {
    json = Json::object();
    json["x"] = coord.x;
    json["y"] = coord.y;
}

// Reading goes by key: a missing key keeps the value already there.
template <class Json> void ReadCoord(const Json& json, Coord& coord) {
    if (auto it = json.find("x"); it != json.end()) it->get_to(coord.x);
    if (auto it = json.find("y"); it != json.end()) it->get_to(coord.y);
}

} // namespace

void to_json(nlohmann::json& json, const Coord& coord) {
    WriteCoord(json, coord);
}
void to_json(nlohmann::ordered_json& json, const Coord& coord) {
    WriteCoord(json, coord);
}
void from_json(const nlohmann::json& json, Coord& coord) {
    ReadCoord(json, coord);
}
void from_json(const nlohmann::ordered_json& json, Coord& coord) {
    ReadCoord(json, coord);
}

} // namespace Vesk
