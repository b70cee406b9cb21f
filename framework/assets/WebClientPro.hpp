#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace GameLib::Assets {

struct DownloadProgressChangedEventArgs {
    std::string userState;
    int progressPercentage = 0;
    std::int64_t bytesReceived = 0;
    std::int64_t totalBytesToReceive = -1;
};

struct DownloadStringCompletedEventArgs {
    std::string userState;
    bool cancelled = false;
    std::string error;   // empty when the download succeeded
    std::string result;  // the body text on success
};

// The content update's fallback transport: an HTTP client that downloads a text
// asynchronously on a worker thread. Its handlers run on that worker thread, so they must hand
// their work to the main thread (the main-thread queue). Every request gets `Timeout` both as
// the whole request's time-out and as its stall time-out (no byte for that long).
//
// The client is shared: the worker holds it until the download ends, so the starter may
// release (Dispose) it as soon as the download has started. Handlers are set before the
// download starts; a handler may clear them (the completion handler unsubscribes).
class WebClientPro final : public std::enable_shared_from_this<WebClientPro> {
public:
    using ProgressHandler =
        std::function<void(WebClientPro& sender, const DownloadProgressChangedEventArgs&)>;
    using CompletedHandler =
        std::function<void(WebClientPro& sender, const DownloadStringCompletedEventArgs&)>;
    using DisposedHandler = std::function<void(WebClientPro& sender, std::string_view eventData)>;

    // Timeout in milliseconds.
    static std::shared_ptr<WebClientPro> Create(int timeout);

    WebClientPro(const WebClientPro&) = delete;
    WebClientPro& operator=(const WebClientPro&) = delete;

    const int Timeout;
    // Request headers, such as "User-Agent".
    std::vector<std::pair<std::string, std::string>> Headers;

    void SetDownloadProgressChanged(ProgressHandler handler);
    void SetDownloadStringCompleted(CompletedHandler handler);
    void SetDisposed(DisposedHandler handler);

    // Starts the download and returns. Throws std::invalid_argument for an address that is not
    // an http(s) address or a file path (nothing starts then); a file path is read on the
    // worker thread too, so the completion always comes from there.
    void DownloadStringAsync(const std::string& address);
    // Asks the download under way to stop; its completion then reports cancelled.
    void CancelAsync();
    // Releases the client: calls the release handler. The download, if any, goes on.
    void Dispose();

    // Downloads started and not yet past their completion handler, in the whole process.
    static std::size_t PendingDownloads();

private:
    explicit WebClientPro(int timeout) : Timeout(timeout) {}
    void Run(std::string address);

    std::mutex handlersLock_;
    ProgressHandler progress_;
    CompletedHandler completed_;
    DisposedHandler disposed_;
    std::atomic<bool> cancel_{false};
};

}  // namespace GameLib::Assets
