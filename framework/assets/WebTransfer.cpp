/*
 * Runs one blocking GET and reports failure through the fields of a TransferResult. The address is
 * classified first, then goes to a libcurl transfer or a plain file read. During an HTTP transfer
 * a Session on the stack is shared with two libcurl callbacks: one collects the body, the other
 * watches for cancelling and stalls. Each callback records in the Session why it ended the
 * transfer, and GetHttp turns those marks into the error text once libcurl has returned.
 */
#include "framework/assets/WebTransfer.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>

#include <fmt/format.h>

namespace GameLib::Assets {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i])
            return false;
    }
    return true;
}

// libcurl's global set-up must be finished before a handle is used. With call_once, transfers that
// start together on several threads wait for the one that runs it.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

using Clock = std::chrono::steady_clock;

// The callbacks run inside curl_easy_perform on the transferring thread, so these fields need no
// lock; only `cancel` is set from elsewhere.
struct Session {
    const TransferOptions* options = nullptr;
    const std::atomic<bool>* cancel = nullptr;
    const WebTransfer::Progress* progress = nullptr;
    std::string body;
    bool tooLong = false;
    bool stalled = false;
    bool cancelled = false;
    // No real count equals -1, so the first progress call counts as a change and starts the stall
    // clock there.
    curl_off_t lastReceived = -1;
    Clock::time_point lastByteAt = Clock::now();
};

// Returning less than was offered makes libcurl stop. With maxBytes 100 and 90 bytes held, a piece
// of 10 is taken and a piece of 11 ends the transfer.
std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& session = *static_cast<Session*>(user);
    const std::size_t bytes = size * count;
    if (session.body.size() + bytes > session.options->maxBytes) {
        session.tooLong = true;
        return 0;  // ends the transfer with a write error
    }
    session.body.append(data, bytes);
    return bytes;
}

// libcurl also calls this while no data flows, which is how a silent server or a cancel is
// noticed. A non-zero return aborts the transfer.
int OnProgress(void* user, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
    auto& session = *static_cast<Session*>(user);
    if (session.cancel && session.cancel->load(std::memory_order_relaxed)) {
        session.cancelled = true;
        return 1;
    }
    const Clock::time_point now = Clock::now();
    if (received != session.lastReceived) {
        session.lastReceived = received;
        session.lastByteAt = now;
        // The opening call with 0 bytes sets the clock but is not reported. libcurl gives a total
        // of 0 while the length is unknown, which becomes the -1 that Progress promises.
        if (received > 0 && *session.progress)
            (*session.progress)(received, total > 0 ? total : -1);
    } else if (session.options->stallTimeout.count() > 0 &&
               now - session.lastByteAt > session.options->stallTimeout) {
        // The wait for the first byte counts as well, so a server that accepts the request and
        // stays silent ends here.
        session.stalled = true;
        return 1;
    }
    return 0;
}

struct CurlDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct HeaderListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

TransferResult GetHttp(const std::string& address, const TransferOptions& options,
                       const std::atomic<bool>* cancel, const WebTransfer::Progress& progress) {
    InitCurlOnce();
    TransferResult result;
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) {
        result.networkError = true;
        result.error = "cannot start an HTTP transfer (libcurl)";
        return result;
    }
    Session session;
    session.options = &options;
    session.cancel = cancel;
    session.progress = &progress;

    std::unique_ptr<curl_slist, HeaderListDeleter> headers;
    for (const auto& [name, value] : options.headers) {
        const std::string line = name + ": " + value;
        // libcurl copies the text, so `line` may go out of scope at once.
        headers.reset(curl_slist_append(headers.release(), line.c_str()));
    }

    char errorText[CURL_ERROR_SIZE] = {};
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, address.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);  // time-outs must not raise signals in a worker thread
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &session);
    // Progress calls are off by default in libcurl; without this line neither cancelling nor the
    // stall limit would work.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &session);
    if (options.timeout.count() > 0)
        curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeout.count()));
    if (options.connectTimeout.count() > 0)
        curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connectTimeout.count()));
    if (headers)
        curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());

    const CURLcode code = curl_easy_perform(c);
    // Read before the outcome is checked, so an answer cut short still shows its status; it stays
    // 0 when no answer came.
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &result.status);
    curl_off_t declared = -1;
    if (curl_easy_getinfo(c, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &declared) == CURLE_OK)
        result.declaredLength = declared;
    // After a failure this may be only the first part of the body; networkError is what tells the
    // caller so.
    result.body = std::move(session.body);

    // An HTTP error is still a complete answer: a 404 returns here with networkError false and
    // status 404, and httpError() reports it.
    if (code == CURLE_OK)
        return result;
    result.networkError = true;
    result.cancelled = session.cancelled;
    // A stall ends as a callback abort, not as libcurl's own time-out code, so the flag has to be
    // asked too.
    result.timedOut = code == CURLE_OPERATION_TIMEDOUT || session.stalled;
    if (session.cancelled)
        result.error = "the transfer was cancelled";
    else if (session.stalled)
        result.error = fmt::format("no data arrived for {} ms", options.stallTimeout.count());
    else if (session.tooLong)
        result.error = fmt::format("the body is longer than {} bytes", options.maxBytes);
    else
        result.error = errorText[0] != '\0' ? std::string(errorText) : std::string(curl_easy_strerror(code));
    return result;
}

// The file is measured first, so the limit is applied before memory is taken for it. An empty file
// succeeds with an empty body.
TransferResult GetFile(const std::string& path, const TransferOptions& options) {
    TransferResult result;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        result.networkError = true;
        result.error = fmt::format("cannot open the file '{}'", path);
        return result;
    }
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    if (size < 0 || static_cast<std::uint64_t>(size) > options.maxBytes) {
        result.networkError = true;
        result.error =
            fmt::format("the file '{}' is longer than {} bytes or unreadable", path, options.maxBytes);
        return result;
    }
    result.body.resize(static_cast<std::size_t>(size));
    in.read(result.body.data(), size);
    // A file that shrank after it was measured gives fewer bytes; the part that was read is
    // dropped rather than passed on as whole.
    if (in.gcount() != size) {
        result.networkError = true;
        result.error = fmt::format("cannot read the file '{}' whole", path);
        result.body.clear();
        return result;
    }
    result.status = 200;
    result.declaredLength = size;
    return result;
}

}  // namespace

WebTransfer::AddressKind WebTransfer::Classify(std::string_view address) {
    if (StartsWithNoCase(address, "http://") || StartsWithNoCase(address, "https://"))
        return AddressKind::Http;
    if (address.empty() || address.find("://") != std::string_view::npos)
        return AddressKind::Invalid;
    return AddressKind::File;
}

// `cancel` and `progress` reach only the HTTP branch; a file is read in one go without them.
TransferResult WebTransfer::Get(const std::string& address, const TransferOptions& options,
                                const std::atomic<bool>* cancel, const Progress& progress) {
    switch (Classify(address)) {
        case AddressKind::Http:
            return GetHttp(address, options, cancel, progress);
        case AddressKind::File:
            return GetFile(address, options);
        case AddressKind::Invalid:
            break;
    }
    TransferResult result;
    result.networkError = true;
    result.error = fmt::format("'{}' is not an http(s) address or a file path", address);
    return result;
}

}  // namespace GameLib::Assets
