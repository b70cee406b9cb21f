#pragma once

#include <netinet/in.h>

#include <functional>
#include <optional>
#include <string>

namespace GameLib::Net::ClientSocket {

// Turns a host name or dotted address into an IPv4 address, or none when it does not
// resolve. Injectable, so tests of unresolvable names do not depend on the machine's resolver.
using HostResolver = std::function<std::optional<in_addr>(const std::string& host)>;

// The system resolver (getaddrinfo, IPv4 only).
std::optional<in_addr> ResolveWithSystem(const std::string& host);

}  // namespace GameLib::Net::ClientSocket
