#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "framework/net/ClientSocket/HostResolver.hpp"

namespace GameLib::Net::ClientSocket {

// One TCP connection to the game server. Operations are called on the main thread; the
// connect, send and receive completions run on this socket's own I/O thread, which calls
// the three callbacks there. Status changes reach the game as events posted to the main
// thread: "GameSocketConnectSuccess" (by the client), "GameSocketConnectFail" (any failed
// operation, data: this socket) and "GameSocketDisconnectSuccess" (a disconnect, or the
// peer closing the connection, data: this socket).
class GameSocket final {
public:
    using Bytes = std::vector<std::uint8_t>;
    static constexpr int kReceiveSize = 1024;

    GameSocket();
    GameSocket(std::string ip, std::int32_t port);
    ~GameSocket();
    GameSocket(const GameSocket&) = delete;
    GameSocket& operator=(const GameSocket&) = delete;

    void connect();
    // Closes any current connection, resolves the host (a failure posts the fail event),
    // and starts a new connection on a new socket. A pending connect it replaces is ignored.
    void connect(const std::string& ip, std::int32_t port);
    // Starts a disconnect of the connected socket; not connected is an error to the caller.
    void disconnect(bool reuseSocket);
    // Closes the socket in any state; a connection that was up is shut down both ways.
    void close();
    // Queues the whole array; the I/O thread writes it out completely, in order.
    void sendMsg(Bytes byteData);

    // Called on the I/O thread. OnReciveEvent's bytes are valid only during the call.
    std::function<void()> OnConnectEvent;
    std::function<void(const std::uint8_t* bytes, std::int32_t count)> OnReciveEvent;
    std::function<void(std::int32_t count)> OnSendEvent;

    // I/O thread or main thread: drops the current connection and posts the fail event. The
    // client uses it when the byte stream makes no sense.
    void abortConnection();

    void setResolver(HostResolver resolver) { resolver_ = std::move(resolver); }
    // Test seam: runs on the I/O thread when a connect has completed at the socket level,
    // before it is accepted as current; a test can hold it to order two connects.
    void setConnectCompletionSeam(std::function<void(std::uint64_t attempt)> seam) {
        seam_ = std::move(seam);
    }

    bool isConnected() const;

private:
    enum class State { None, Connecting, Connected };

    void post(std::string_view eventName);
    void retireLocked();
    void wake();
    void ioLoop();
    void completeConnect(int fd, std::uint64_t attempt);
    void receiveOn(int fd, std::uint64_t attempt);
    void writeOn(int fd, std::uint64_t attempt);
    void disconnectOn(int fd, std::uint64_t attempt);

    std::string _ip;
    std::int32_t _port = 0;
    std::array<std::uint8_t, kReceiveSize> data{};
    HostResolver resolver_ = ResolveWithSystem;
    std::function<void(std::uint64_t)> seam_;

    mutable std::mutex mutex_;
    int fd_ = -1;
    State state_ = State::None;
    std::uint64_t attempt_ = 0;  // bumped by every connect and close: stale completions see a change
    std::deque<Bytes> sendQueue_;
    std::size_t sendOffset_ = 0;
    bool disconnectRequested_ = false;
    std::vector<int> retired_;  // closed only by the I/O thread, so it never uses a reused descriptor
    bool quit_ = false;
    int wakeFd_ = -1;
    std::thread io_;
};

}  // namespace GameLib::Net::ClientSocket
