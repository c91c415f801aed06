/*
 * Turns the text of the two routing tables into a list of interface names, IPv4 finds first, in
 * the order they appear. Each line is split at white space, rows with too few fields are skipped,
 * and the remaining rows of both tables face the same flag and loopback tests. The result depends
 * on the two texts alone.
 */
#include "engine/system/NetworkRoutes.h"

#include <algorithm>
#include <sstream>

namespace Engine::NetworkRoutes {

namespace {

constexpr unsigned long RouteUp = 0x0001;     // RTF_UP
constexpr unsigned long RouteReject = 0x0200; // RTF_REJECT: an "unreachable" route

bool IsLoopback(const std::string& name) {
    return name == "lo";
}

// An interface with a default route in both tables is listed once, at its first place.
void AddOnce(std::vector<std::string>& names, const std::string& name) {
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

unsigned long Hex(const std::string& text) {
    try {
        return std::stoul(text, nullptr, 16);
    } catch (const std::exception&) {
        // Unreadable or overflowing flags count as 0, which lacks RouteUp, so the row is passed
        // over instead of ending the parse.
        return 0;
    }
}

} // namespace

std::vector<std::string> DefaultRouteInterfaces(std::string_view ipv4Table, std::string_view ipv6Table) {
    std::vector<std::string> names;
    // Iface Destination Gateway Flags RefCnt Use Metric Mask ...; the first line is a heading.
    std::istringstream ipv4{std::string(ipv4Table)};
    std::string line;
    // Drops the heading. An empty table leaves the stream failed here, and the loop doesn't run.
    std::getline(ipv4, line);
    while (std::getline(ipv4, line)) {
        std::istringstream fields(line);
        std::string name, destination, gateway, flags, refs, use, metric, mask;
        if (!(fields >> name >> destination >> gateway >> flags >> refs >> use >> metric >> mask)) continue;
        unsigned long bits = Hex(flags);
        // The mask must be zero too: a zero destination with a longer mask covers only part of the
        // address space. Flags "0003" have the up bit and pass.
        if (destination == "00000000" && mask == "00000000" && (bits & RouteUp) && !(bits & RouteReject) &&
            !IsLoopback(name))
            AddOnce(names, name);
    }
    // destination prefix-length source source-length next-hop metric refs use flags iface; no heading.
    std::istringstream ipv6{std::string(ipv6Table)};
    while (std::getline(ipv6, line)) {
        std::istringstream fields(line);
        std::string destination, length, source, sourceLength, hop, metric, refs, use, flags, name;
        if (!(fields >> destination >> length >> source >> sourceLength >> hop >> metric >> refs >> use >>
              flags >> name))
            continue;
        unsigned long bits = Hex(flags);
        // Flags "00200200" carry the reject bit without the up bit, so such a row is dropped.
        if (destination == std::string(32, '0') && length == "00" && (bits & RouteUp) &&
            !(bits & RouteReject) && !IsLoopback(name))
            AddOnce(names, name);
    }
    return names;
}

} // namespace Engine::NetworkRoutes
