/*
 * Runs each download on its own thread, kept in a process-wide worker list. DownloadStringAsync
 * checks the address on the caller's thread and launches Run, which performs the blocking transfer
 * and reports through the handlers. Handlers are guarded by handlersLock_, and cancelling goes
 * through the atomic cancel_ that the transfer and the worker list share.
 */
#include "framework/assets/WebClientPro.hpp"

#include <chrono>
#include <list>
#include <stdexcept>
#include <thread>

#include "engine/core/Log.hpp"
#include "framework/assets/WebTransfer.hpp"

namespace GameLib::Assets {
namespace {

// The worker threads of every client. A finished thread is joined when the next one starts;
// at exit the ones still running are cancelled and joined, so none outlives the process's
// static state.
class Workers final {
public:
    static Workers& Instance() {
        static Workers workers;
        return workers;
    }

    // The log is made first, so it is destroyed after the workers: a download still running at
    // exit may log until it is joined.
    Workers() { (void)engine::Log::MinimumLevel(); }

    // Holds the lock throughout, so the entry is complete before another Launch can reap it. The
    // count goes up before the thread starts, so a quick download cannot take it below zero.
    void Launch(std::shared_ptr<std::atomic<bool>> cancel, std::function<void()> work) {
        std::lock_guard lock(mutex_);
        Reap();
        auto& entry = entries_.emplace_back();
        entry.cancel = std::move(cancel);
        auto* done = &entry.done;
        ++pending_;
        entry.thread = std::thread([this, done, work = std::move(work)] {
            work();
            --pending_;
            // Must be the thread's last step: once Reap sees it, join has next to nothing left to
            // wait for.
            done->store(true, std::memory_order_release);
        });
    }

    std::size_t Pending() const { return pending_.load(); }

    ~Workers() {
        std::lock_guard lock(mutex_);
        // All are told to stop before the first join, so the downloads wind down together rather
        // than one after another.
        for (auto& entry : entries_)
            entry.cancel->store(true);
        for (auto& entry : entries_)
            if (entry.thread.joinable())
                entry.thread.join();
    }

private:
    struct Entry {
        std::thread thread;
        std::atomic<bool> done{false};
        std::shared_ptr<std::atomic<bool>> cancel;
    };

    // Called with mutex_ held. Erasing an entry also drops its cancel pointer, and with it that
    // entry's share in the client.
    void Reap() {
        for (auto it = entries_.begin(); it != entries_.end();) {
            if (it->done.load(std::memory_order_acquire)) {
                it->thread.join();
                it = entries_.erase(it);
            } else {
                ++it;
            }
        }
    }

    std::mutex mutex_;
    std::list<Entry> entries_;  // stable addresses: threads point at their own flag
    std::atomic<std::size_t> pending_{0};
};

}  // namespace

std::shared_ptr<WebClientPro> WebClientPro::Create(int timeout) {
    return std::shared_ptr<WebClientPro>(new WebClientPro(timeout));
}

void WebClientPro::SetDownloadProgressChanged(ProgressHandler handler) {
    std::lock_guard lock(handlersLock_);
    progress_ = std::move(handler);
}

void WebClientPro::SetDownloadStringCompleted(CompletedHandler handler) {
    std::lock_guard lock(handlersLock_);
    completed_ = std::move(handler);
}

void WebClientPro::SetDisposed(DisposedHandler handler) {
    std::lock_guard lock(handlersLock_);
    disposed_ = std::move(handler);
}

void WebClientPro::DownloadStringAsync(const std::string& address) {
    if (WebTransfer::Classify(address) == WebTransfer::AddressKind::Invalid)
        throw std::invalid_argument("'" + address + "' is not a valid address");
    // The cancel flag is shared with the worker list so that the exit can stop this download.
    auto cancel = std::shared_ptr<std::atomic<bool>>(shared_from_this(), &cancel_);
    Workers::Instance().Launch(cancel, [self = shared_from_this(), address] { self->Run(address); });
}

// Runs on the worker thread, which the transfer blocks until it ends.
void WebClientPro::Run(std::string address) {
    TransferOptions options;
    options.timeout = std::chrono::milliseconds(Timeout);
    options.stallTimeout = std::chrono::milliseconds(Timeout);
    options.headers = Headers;
    const WebTransfer::Progress onProgress = [this](std::int64_t received, std::int64_t total) {
        ProgressHandler handler;
        {
            std::lock_guard lock(handlersLock_);
            // Copied under the lock but called outside it: handlersLock_ is not recursive, so a
            // handler that clears itself would otherwise deadlock. The copy also keeps the
            // function alive while it runs.
            handler = progress_;
        }
        if (!handler)
            return;
        DownloadProgressChangedEventArgs args;
        args.bytesReceived = received;
        args.totalBytesToReceive = total;
        // Rounded down: 1 of 3 bytes gives 33. An unknown or zero total gives 0, which also avoids
        // dividing by zero.
        args.progressPercentage = total > 0 ? static_cast<int>(received * 100 / total) : 0;
        handler(*this, args);
    };
    TransferResult result = WebTransfer::Get(address, options, &cancel_, onProgress);

    DownloadStringCompletedEventArgs args;
    args.cancelled = result.cancelled;
    // A network error is looked at first; the body is passed on only when neither kind of error
    // occurred.
    if (result.networkError)
        args.error = result.error;
    else if (result.httpError())
        args.error = "The remote server returned an error: (" + std::to_string(result.status) + ").";
    else
        args.result = std::move(result.body);
    CompletedHandler handler;
    {
        std::lock_guard lock(handlersLock_);
        // Fetched after the transfer, so a handler cleared during the download is not called.
        handler = completed_;
    }
    if (!handler)
        return;
    try {
        handler(*this, args);
    } catch (const std::exception& e) {
        // An exception leaving the thread's function would end the process, so it is logged here.
        engine::Log::Error(std::string("WebClientPro: the completion handler failed: ") + e.what());
    }
}

// Only sets the flag and returns without waiting for the download to stop.
void WebClientPro::CancelAsync() {
    cancel_.store(true);
}

// The handler runs on the calling thread, not on the worker, and cancel_ is left untouched.
void WebClientPro::Dispose() {
    DisposedHandler handler;
    {
        std::lock_guard lock(handlersLock_);
        handler = disposed_;
    }
    if (handler)
        handler(*this, "EventArgs");
}

// A completion handler that asks still finds its own download counted, since the count drops after
// Run returns.
std::size_t WebClientPro::PendingDownloads() {
    return Workers::Instance().Pending();
}

}  // namespace GameLib::Assets
