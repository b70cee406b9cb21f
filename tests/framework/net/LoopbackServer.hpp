/*
 * Plays the remote end of a real TCP connection for socket tests, on a free port picked by the
 * system. The server already listens when its constructor returns, so a client may connect before
 * Accept is called. Accept stores the client socket that Send, Receive and PeerClosed then work
 * on, until CloseClient ends it.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <vector>

// A TCP server on 127.0.0.1 for socket tests: it accepts one client at a time and reads
// and writes raw bytes, with deadlines instead of sleeps.
class LoopbackServer {
public:
    LoopbackServer() {
        listen_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The port is still 0 here, which asks the system for any free one; getsockname below
        // reads back which it was. Tests therefore never compete for a fixed port.
        if (::bind(listen_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listen_, 4) != 0)
            throw std::runtime_error("cannot listen on loopback");
        socklen_t length = sizeof address;
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~LoopbackServer() {
        CloseClient();
        ::close(listen_);
    }

    int port() const { return port_; }

    bool Accept(std::chrono::milliseconds deadline = std::chrono::seconds(10)) {
        pollfd p{listen_, POLLIN, 0};
        // A timeout and a poll error both count as no client.
        if (::poll(&p, 1, static_cast<int>(deadline.count())) <= 0)
            return false;
        client_ = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
        // Without TCP_NODELAY small writes could be held back and merged, which would blur tests
        // that send a frame in pieces.
        int one = 1;
        ::setsockopt(client_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        return client_ >= 0;
    }

    void Send(const std::vector<std::uint8_t>& bytes) {
        size_t sent = 0;
        while (sent < bytes.size()) {
            // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a closed
            // peer into an error return instead of a signal that ends the test process.
            ssize_t n = ::send(client_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0)
                throw std::runtime_error("send to the client failed");
            sent += static_cast<size_t>(n);
        }
    }

    // Reads until `count` bytes have arrived or the deadline passes.
    std::vector<std::uint8_t> Receive(size_t count,
                                      std::chrono::milliseconds deadline = std::chrono::seconds(10)) {
        std::vector<std::uint8_t> out;
        auto until = std::chrono::steady_clock::now() + deadline;
        while (out.size() < count && std::chrono::steady_clock::now() < until) {
            pollfd p{client_, POLLIN, 0};
            // Polling in slices of 50 ms lets the loop look at the deadline regularly.
            if (::poll(&p, 1, 50) <= 0)
                continue;
            std::uint8_t buffer[4096];
            // Never asks for more than is still wanted, so later bytes stay in the socket for the
            // next call.
            ssize_t n = ::recv(client_, buffer, std::min(sizeof buffer, count - out.size()), 0);
            if (n <= 0)
                break;
            out.insert(out.end(), buffer, buffer + n);
        }
        // Shorter than requested if the deadline passed or the connection ended, so callers should
        // compare the content or size.
        return out;
    }

    // True when the client has closed its end (a read returns end of stream).
    bool PeerClosed(std::chrono::milliseconds deadline = std::chrono::seconds(10)) {
        auto until = std::chrono::steady_clock::now() + deadline;
        while (std::chrono::steady_clock::now() < until) {
            pollfd p{client_, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0)
                continue;
            std::uint8_t byte;
            // Pending data is read and thrown away on the way to the end of the stream. An error
            // such as a reset counts as closed as well.
            ssize_t n = ::recv(client_, &byte, 1, 0);
            if (n <= 0)
                return true;
        }
        return false;
    }

    void CloseClient() {
        if (client_ >= 0)
            ::close(client_);
        // Resetting the descriptor makes a second call harmless, as when the destructor follows an
        // explicit close.
        client_ = -1;
    }

private:
    int listen_ = -1;
    int client_ = -1;
    int port_ = 0;
};
