#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace GameLib::Assets {

// Limits of one transfer. Every transfer of the content update has a time-out: a request that
// never answers, or a body that stops arriving, ends as a network error instead of hanging.
struct TransferOptions {
    std::chrono::milliseconds timeout{0};           // the whole request; 0 for none
    std::chrono::milliseconds connectTimeout{0};    // reaching the server; 0 for libcurl's default
    std::chrono::milliseconds stallTimeout{0};      // no byte for this long ends it; 0 for none
    std::size_t maxBytes = std::size_t{512} << 20;  // a longer body is refused, never stored
    std::vector<std::pair<std::string, std::string>> headers;
};

struct TransferResult {
    // No complete answer: refused, reset, cut short, timed out, cancelled, too long, or a file
    // that could not be read.
    bool networkError = false;
    bool timedOut = false;
    bool cancelled = false;
    long status = 0;  // the HTTP status; 200 for a file read whole
    std::string body;
    std::int64_t declaredLength = -1;  // Content-Length (the size of a file), -1 when unknown
    std::string error;                 // what went wrong; empty on success

    bool httpError() const { return !networkError && (status < 200 || status > 299); }
    bool ok() const { return !networkError && !httpError(); }
};

// One GET, blocking: over libcurl for http(s) addresses, a plain read for a file path (content
// served from a directory, such as the read-only assets directory). Safe from any thread.
class WebTransfer final {
public:
    WebTransfer() = delete;

    enum class AddressKind { Http, File, Invalid };
    // http:// and https:// (any letter case) are HTTP; another scheme, or nothing, is invalid;
    // anything else is a path of the file system.
    static AddressKind Classify(std::string_view address);

    // Called on the transferring thread whenever more of the body has arrived; total is -1
    // while unknown.
    using Progress = std::function<void(std::int64_t received, std::int64_t total)>;

    // `cancel`, when given, is polled during the transfer; setting it ends the transfer soon
    // after as a cancelled network error.
    static TransferResult Get(const std::string& address, const TransferOptions& options,
                              const std::atomic<bool>* cancel = nullptr, const Progress& progress = {});
};

}  // namespace GameLib::Assets
