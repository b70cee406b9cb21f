/*
 * Runs one non-blocking TCP connection on a dedicated I/O thread that sleeps in poll. Callers
 * change the shared state under mutex_ and then write to an eventfd, which makes ioLoop take a
 * fresh snapshot and act on it. Each connection carries an attempt number that changes when it is
 * replaced or retired, so a completion holding an older number drops its result. Descriptors given
 * up by a caller are parked in retired_ until the I/O thread closes them. Callbacks run on the I/O
 * thread outside the lock, while status events are queued to the main thread.
 */
#include "framework/net/ClientSocket/GameSocket.hpp"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

#include "framework/events/EventCenter.hpp"
#include "framework/net/ClientSocket/GameSocketEvent.hpp"
#include "framework/thread/Loom.hpp"

namespace GameLib::Net::ClientSocket {

GameSocket::GameSocket() : GameSocket(std::string(), 0) {}

GameSocket::GameSocket(std::string ip, std::int32_t port) : _ip(std::move(ip)), _port(port) {
    // The eventfd must exist before the thread starts, because ioLoop polls it from its first
    // pass.
    wakeFd_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wakeFd_ < 0)
        throw std::runtime_error("cannot create the socket client's wake-up descriptor");
    io_ = std::thread([this] { ioLoop(); });
}

// The join comes before the descriptors are closed, since the thread may still be polling them.
// ioLoop returns on quit_ before it takes retired_, so whatever close() has just parked there is
// closed here.
GameSocket::~GameSocket() {
    close();
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
    }
    wake();
    io_.join();
    for (int fd : retired_)
        ::close(fd);
    if (fd_ >= 0)
        ::close(fd_);
    ::close(wakeFd_);
}

// The name is copied into a string because the queued lambda can run after the caller's view has
// gone.
void GameSocket::post(std::string_view eventName) {
    std::string name(eventName);
    GameSocket* self = this;
    Loom::QueueOnMainThread([name, self] { Event::EventCenter::dispatchEvent(name, self); });
}

// Wakes that arrive before the thread reads add up in the eventfd counter and count as one, which
// is enough because ioLoop rereads all shared state. A write refused because the counter is full
// loses nothing, as the descriptor is then already readable.
void GameSocket::wake() {
    std::uint64_t one = 1;
    [[maybe_unused]] ssize_t written = ::write(wakeFd_, &one, sizeof one);
}

void GameSocket::connect() {
    connect(_ip, _port);
}

// The old connection is closed first, so a failed lookup or a bad port leaves the socket
// unconnected. The resolver runs on the calling thread and holds it until it answers.
void GameSocket::connect(const std::string& ip, std::int32_t port) {
    close();
    _ip = ip;
    _port = port;
    std::optional<in_addr> address = resolver_ ? resolver_(ip) : std::nullopt;
    if (!address || port < 0 || port > 65535) {
        post(GameSocketEvent::GameSocketConnectFail);
        return;
    }
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_TCP);
    if (fd < 0) {
        post(GameSocketEvent::GameSocketConnectFail);
        return;
    }
    // Turns off Nagle's algorithm, so small messages are not held back while earlier data waits
    // for acknowledgement.
    int noDelay = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof noDelay);
    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_port = htons(static_cast<std::uint16_t>(port));
    target.sin_addr = *address;
    // EINPROGRESS is the normal answer of a non-blocking connect; ioLoop learns the outcome later,
    // when poll reports the socket.
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&target), sizeof target) != 0 &&
        errno != EINPROGRESS) {
        ::close(fd);
        post(GameSocketEvent::GameSocketConnectFail);
        return;
    }
    {
        // The new descriptor, state and attempt number are published together. Replacing a live
        // connection at attempt 1, close() moves the number to 2 and this step to 3, so a
        // completion still holding 1 is ignored.
        std::lock_guard lock(mutex_);
        fd_ = fd;
        state_ = State::Connecting;
        ++attempt_;
        sendQueue_.clear();
        sendOffset_ = 0;
        disconnectRequested_ = false;
    }
    wake();
}

// The caller must hold mutex_. The descriptor is parked instead of closed because the I/O thread
// may be using it outside the lock, and a closed number could at once be given to another socket.
void GameSocket::retireLocked() {
    if (fd_ >= 0)
        retired_.push_back(fd_);
    fd_ = -1;
    state_ = State::None;
    ++attempt_;
    sendQueue_.clear();
    sendOffset_ = 0;
    disconnectRequested_ = false;
}

void GameSocket::close() {
    bool failed = false;
    {
        std::lock_guard lock(mutex_);
        if (fd_ < 0)
            return;
        // ENOTCONN means the connection had already gone, so it does not count as a failure. A
        // socket still connecting is not shut down, just retired.
        if (state_ == State::Connected && ::shutdown(fd_, SHUT_RDWR) != 0 && errno != ENOTCONN)
            failed = true;
        retireLocked();
    }
    wake();
    if (failed)
        post(GameSocketEvent::GameSocketConnectFail);
}

// With no descriptor left it returns without an event, so a connection that was already retired is
// not reported a second time.
void GameSocket::abortConnection() {
    {
        std::lock_guard lock(mutex_);
        if (fd_ < 0)
            return;
        if (state_ == State::Connected)
            ::shutdown(fd_, SHUT_RDWR);
        retireLocked();
    }
    wake();
    post(GameSocketEvent::GameSocketConnectFail);
}

// Just raises a flag; the I/O thread does the shutdown in disconnectOn. It looks at the flag
// before it polls for writing, so messages still queued at that point are dropped by retireLocked.
void GameSocket::disconnect(bool reuseSocket) {
    (void)reuseSocket;  // a POSIX socket is never reused after a disconnect; a connect makes a new one
    {
        std::lock_guard lock(mutex_);
        if (state_ != State::Connected)
            throw std::runtime_error("GameSocket.disconnect: the socket is not connected");
        disconnectRequested_ = true;
    }
    wake();
}

void GameSocket::sendMsg(Bytes byteData) {
    {
        std::lock_guard lock(mutex_);
        // A message sent while the connection is still being made is refused, not kept for later.
        if (state_ != State::Connected) {
            post(GameSocketEvent::GameSocketConnectFail);
            return;
        }
        sendQueue_.push_back(std::move(byteData));
    }
    wake();
}

bool GameSocket::isConnected() const {
    std::lock_guard lock(mutex_);
    return state_ == State::Connected;
}

// Each pass copies the shared state under the lock and then works from the copies, so poll can
// block without holding up callers. The copied attempt number lets the handlers notice that the
// state has moved on since.
void GameSocket::ioLoop() {
    for (;;) {
        int fd;
        State state;
        std::uint64_t attempt;
        bool wantWrite, wantDisconnect;
        std::vector<int> toClose;
        {
            std::lock_guard lock(mutex_);
            if (quit_)
                return;
            toClose.swap(retired_);
            fd = fd_;
            state = state_;
            attempt = attempt_;
            wantWrite = !sendQueue_.empty();
            wantDisconnect = disconnectRequested_;
        }
        for (int old : toClose)
            ::close(old);
        if (wantDisconnect && state == State::Connected) {
            disconnectOn(fd, attempt);
            continue;
        }

        pollfd fds[2] = {{wakeFd_, POLLIN, 0}, {fd, 0, 0}};
        nfds_t count = 1;
        // POLLOUT is requested on a connected socket just while messages wait. An idle socket is
        // nearly always writable, so asking for it all the time would make poll return at once and
        // the loop spin.
        if (fd >= 0) {
            fds[1].events =
                state == State::Connecting ? POLLOUT : static_cast<short>(POLLIN | (wantWrite ? POLLOUT : 0));
            count = 2;
        }
        if (::poll(fds, count, -1) < 0)
            continue;
        // One read sets the eventfd counter back to zero, however many wakes it holds; without it
        // the next poll would return immediately.
        if (fds[0].revents & POLLIN) {
            std::uint64_t drained;
            [[maybe_unused]] ssize_t n = ::read(wakeFd_, &drained, sizeof drained);
        }
        if (count < 2 || fds[1].revents == 0)
            continue;
        // Any reported event ends the connect, errors included; completeConnect tells success from
        // failure.
        if (state == State::Connecting) {
            completeConnect(fd, attempt);
            continue;
        }
        // Hang-ups and errors go through recv too, which turns them into a result to act on. If
        // that retires the connection, writeOn sees a changed attempt number and returns.
        if (fds[1].revents & (POLLIN | POLLHUP | POLLERR))
            receiveOn(fd, attempt);
        if (fds[1].revents & POLLOUT)
            writeOn(fd, attempt);
    }
}

void GameSocket::completeConnect(int fd, std::uint64_t attempt) {
    int error = 0;
    socklen_t length = sizeof error;
    // SO_ERROR holds the outcome of the non-blocking connect, with zero for success.
    if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0)
        error = errno;
    if (seam_)
        seam_(attempt);
    {
        std::lock_guard lock(mutex_);
        if (attempt != attempt_)
            return;  // a newer connect or a close replaced this one
        if (error != 0) {
            retireLocked();
        } else {
            state_ = State::Connected;
        }
    }
    if (error != 0) {
        post(GameSocketEvent::GameSocketConnectFail);
        return;
    }
    // Called after the lock is released, because mutex_ is not recursive and a callback that calls
    // sendMsg would otherwise deadlock.
    if (OnConnectEvent)
        OnConnectEvent();
}

// Takes up to 1024 bytes per call and leaves the rest for the next poll, which reports the socket
// again. A 3000-byte burst therefore needs at least three calls, cut without regard to message
// borders.
void GameSocket::receiveOn(int fd, std::uint64_t attempt) {
    ssize_t n = ::recv(fd, data.data(), data.size(), 0);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        return;
    if (n <= 0) {
        // Zero bytes: the peer closed the connection; the receive loop ends instead of spinning.
        bool current;
        {
            std::lock_guard lock(mutex_);
            current = attempt == attempt_;
            if (current)
                retireLocked();
        }
        if (current)
            post(n == 0 ? GameSocketEvent::GameSocketDisconnectSuccess
                        : GameSocketEvent::GameSocketConnectFail);
        return;
    }
    {
        // The connection may have been replaced since the poll; its bytes are then discarded so
        // they do not mix with the new stream.
        std::lock_guard lock(mutex_);
        if (attempt != attempt_)
            return;
    }
    if (OnReciveEvent)
        OnReciveEvent(data.data(), static_cast<std::int32_t>(n));
}

// Sends from the front message, at most one send per call. If 3000 of 5000 bytes are accepted,
// sendOffset_ becomes 3000 and the next POLLOUT continues with the remaining 2000. The lock stays
// held so a close cannot clear the queue under the reference to its front; the non-blocking send
// keeps that short.
void GameSocket::writeOn(int fd, std::uint64_t attempt) {
    std::size_t finished = 0;
    bool failed = false;
    {
        std::lock_guard lock(mutex_);
        if (attempt != attempt_)
            return;
        while (!sendQueue_.empty()) {
            const Bytes& front = sendQueue_.front();
            // MSG_NOSIGNAL makes a write to a closed connection return an error instead of raising
            // SIGPIPE, which by default ends the process.
            ssize_t n = ::send(fd, front.data() + sendOffset_, front.size() - sendOffset_, MSG_NOSIGNAL);
            if (n < 0) {
                if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
                    failed = true;
                break;
            }
            sendOffset_ += static_cast<std::size_t>(n);
            if (sendOffset_ < front.size())
                break;
            // The size is read before pop_front, which destroys the message that front refers to.
            finished = front.size();
            sendQueue_.pop_front();
            sendOffset_ = 0;
            break;  // one completion per message, reported outside the lock
        }
        if (failed)
            retireLocked();
    }
    if (failed) {
        post(GameSocketEvent::GameSocketConnectFail);
        return;
    }
    if (finished > 0 && OnSendEvent)
        OnSendEvent(static_cast<std::int32_t>(finished));
}

// The descriptor is still open here even if another thread has retired it, as this thread does the
// closing. In that case the attempt check ends the call without an event.
void GameSocket::disconnectOn(int fd, std::uint64_t attempt) {
    bool failed = ::shutdown(fd, SHUT_RDWR) != 0 && errno != ENOTCONN;
    {
        std::lock_guard lock(mutex_);
        if (attempt != attempt_)
            return;
        retireLocked();
    }
    post(failed ? GameSocketEvent::GameSocketConnectFail : GameSocketEvent::GameSocketDisconnectSuccess);
}

}  // namespace GameLib::Net::ClientSocket
