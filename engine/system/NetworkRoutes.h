#pragma once
// Reading the kernel's routing tables (/proc/net/route and /proc/net/ipv6_route), kept apart
// from the look at the live system so the parsing can be tested on given texts.
#include <string>
#include <string_view>
#include <vector>

namespace Engine::NetworkRoutes {

// Interfaces, loopback excluded, that carry a usable default route in either table.
std::vector<std::string> DefaultRouteInterfaces(std::string_view ipv4Table, std::string_view ipv6Table);

} // namespace Engine::NetworkRoutes
