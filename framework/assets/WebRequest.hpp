#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/Routine.hpp"
#include "framework/assets/WebTransfer.hpp"

namespace GameLib::Assets {

// The content update's primary transport: one GET that a routine waits for with
// `co_await engine::WaitFor(request)`. An http(s) GET runs on a thread of its own; a file path
// is read at once. Either way the result is read on the main thread once IsDone() holds, which
// is never before the routine's first wait.
//
// Dropping the last reference to a request that is still running cancels it and waits for its
// thread, so a routine destroyed mid-transfer leaves nothing running behind it.
class WebRequest final : public engine::PendingOperation {
public:
    static std::shared_ptr<WebRequest> Get(std::string address, TransferOptions options);

    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;
    ~WebRequest() override;

    bool IsDone() const override {
        if (doneAfterFirstLook_) {
            // The routine's first look suspends it; every later one finds the file read.
            if (!looked_) {
                looked_ = true;
                return false;
            }
            return true;
        }
        return done_.load(std::memory_order_acquire);
    }

    const std::string& url() const { return address_; }
    // Valid once done.
    const TransferResult& result() const { return result_; }
    bool isNetworkError() const { return result_.networkError; }
    bool isHttpError() const { return result_.httpError(); }
    long responseCode() const { return result_.status; }
    const std::string& text() const { return result_.body; }
    // What went wrong, as one line for the log: the network error, or the HTTP status.
    std::string error() const;
    // Hands the body over; the request keeps an empty one.
    std::string TakeBody() { return std::move(result_.body); }

private:
    WebRequest(std::string address, TransferOptions options)
        : address_(std::move(address)), options_(std::move(options)) {}

    std::string address_;
    TransferOptions options_;
    TransferResult result_;
    std::atomic<bool> done_{false};
    std::atomic<bool> cancel_{false};
    std::thread worker_;
    // A file read already (main thread only).
    bool doneAfterFirstLook_ = false;
    mutable bool looked_ = false;
};

}  // namespace GameLib::Assets
