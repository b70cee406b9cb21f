/*
 * Runs an HTTP server on its own thread from construction to destruction, so that download code
 * can be tested against real responses and chosen failures. Each request is logged and its fault
 * looked up under one mutex, then the file is read and answered outside the lock. Tests set faults
 * by relative path from their own thread, and stalled requests wait on a condition variable that
 * clearing the faults or destroying the server signals.
 */
#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace wx_test {

// A static content server on 127.0.0.1 (cpp-httplib) serving the files under a root folder at
// /content/<relative path>, that can be told to misbehave for chosen paths until told to stop.
class ContentServer final {
public:
    enum class Fault {
        None,
        NotFound,     // 404
        ServerError,  // 500
        CutShort,     // declares the whole length, sends half and closes
        WrongBody,    // 200 with other bytes than the file's
        Stall,        // never answers (until the fault is cleared or the server stops)
    };

    explicit ContentServer(std::string root) : root_(std::move(root)) {
        // The handler captures this, so the object must stay at its address; copying is deleted
        // below.
        server_.Get(R"(/content/(.*))", [this](const httplib::Request& request, httplib::Response& response) {
            Serve(request, response);
        });
        // The system picks a free port. Binding before the thread starts makes the port known to
        // baseUrl().
        port_ = server_.bind_to_any_port("127.0.0.1");
        if (port_ <= 0)
            throw std::runtime_error("cannot listen on loopback");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Waits for the loop to run, so a test can send requests at once and the destructor's
        // stop() meets a running server.
        while (!server_.is_running())
            std::this_thread::yield();
    }

    ~ContentServer() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        // Stalled handlers must be released before the join, which would otherwise wait for them
        // to time out.
        released_.notify_all();
        server_.stop();
        thread_.join();
    }

    ContentServer(const ContentServer&) = delete;
    ContentServer& operator=(const ContentServer&) = delete;

    std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/content"; }

    // Applies to requests that arrive later; one already stalled is not released by setting
    // another fault.
    void SetFault(const std::string& relative, Fault fault) {
        std::lock_guard lock(mutex_);
        faults_[relative] = fault;
    }
    // The server is well again: every path is served as it is, and stalled answers end.
    void ClearFaults() {
        {
            std::lock_guard lock(mutex_);
            faults_.clear();
            ++releaseGeneration_;
        }
        released_.notify_all();
    }
    // Counted when the fault is picked, so a stalled request shows up while it still waits. A 404
    // for a file that is simply missing is not counted, and ClearFaults keeps the counts.
    int FaultsServed(const std::string& relative) const {
        std::lock_guard lock(mutex_);
        auto it = faultsServed_.find(relative);
        return it == faultsServed_.end() ? 0 : it->second;
    }
    // Relative paths asked for, in order.
    std::vector<std::string> Requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }
    // Empties only the path list; user agents and fault counts stay.
    void ClearRequests() {
        std::lock_guard lock(mutex_);
        requests_.clear();
    }
    std::vector<std::string> UserAgents() const {
        std::lock_guard lock(mutex_);
        return userAgents_;
    }

private:
    void Serve(const httplib::Request& request, httplib::Response& response) {
        const std::string relative = request.matches[1];
        Fault fault = Fault::None;
        {
            std::unique_lock lock(mutex_);
            requests_.push_back(relative);
            userAgents_.push_back(request.get_header_value("User-Agent"));
            auto it = faults_.find(relative);
            if (it != faults_.end())
                fault = it->second;
            if (fault != Fault::None)
                ++faultsServed_[relative];
            if (fault == Fault::Stall) {
                // Remembering the generation releases this request even if a new Stall is set
                // before the thread wakes.
                const int generation = releaseGeneration_;
                // The wait gives up the mutex, so other requests and the test's calls go on. After
                // a release or 60 seconds the answer is 503, not the file.
                released_.wait_for(lock, std::chrono::seconds(60),
                                   [&] { return stopping_ || releaseGeneration_ != generation; });
                response.status = 503;
                return;
            }
        }
        const std::string file = root_ + "/" + relative;
        std::ifstream in(file, std::ios::binary);
        // A missing file gives 404 whatever other fault is set, except Stall, which has returned
        // by now.
        if (fault == Fault::NotFound || !in) {
            response.status = 404;
            response.set_content("not found", "text/plain");
            return;
        }
        if (fault == Fault::ServerError) {
            response.status = 500;
            response.set_content("broken", "text/plain");
            return;
        }
        // Shared, because the content provider below runs after Serve has returned.
        auto body = std::make_shared<std::string>(std::istreambuf_iterator<char>(in),
                                                  std::istreambuf_iterator<char>());
        if (fault == Fault::WrongBody) {
            // XOR with a nonzero value changes each byte but keeps the length, so a size check
            // alone does not notice.
            for (char& c : *body)
                c = static_cast<char>(c ^ 0x5A);
        }
        if (fault == Fault::CutShort) {
            response.set_content_provider(body->size(), "application/octet-stream",
                                          [body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                              // For a 10-byte file the first call sends 5 bytes;
                                              // the next comes with offset 5 and returns false,
                                              // which ends the transfer early.
                                              if (offset == 0)
                                                  sink.write(body->data(), body->size() / 2);
                                              return offset == 0;
                                          });
            return;
        }
        response.set_content(*body, "application/octet-stream");
    }

    std::string root_;
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    // Guards all the fields below it; mutable so that the const readers can lock it.
    mutable std::mutex mutex_;
    std::condition_variable released_;
    bool stopping_ = false;
    int releaseGeneration_ = 0;
    std::map<std::string, Fault> faults_;
    std::map<std::string, int> faultsServed_;
    std::vector<std::string> requests_;
    std::vector<std::string> userAgents_;
};

}  // namespace wx_test
