/*
 * Asks getaddrinfo for a host's IPv4 stream addresses and returns the first, or nothing when the
 * lookup fails.
 */
#include "framework/net/ClientSocket/HostResolver.hpp"

#include <netdb.h>
#include <sys/socket.h>

namespace GameLib::Net::ClientSocket {

std::optional<in_addr> ResolveWithSystem(const std::string& host) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || !found)
        return std::nullopt;
    // Copied out before freeaddrinfo releases the list it points into.
    in_addr address = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr;
    freeaddrinfo(found);
    return address;
}

}  // namespace GameLib::Net::ClientSocket
