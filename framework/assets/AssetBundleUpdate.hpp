#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <string>

#include "engine/assets/FileList.hpp"
#include "engine/core/Routine.hpp"

namespace GameLib::Assets {

// A file list in memory (bundle names to lines, in list order) and one line of it.
using AssetBundleConfig = engine::FileList;
using AssetBundleInfo = engine::FileListRecord;

// The content update's time-outs and back-off. Tests shorten them; the defaults suit a phone
// network.
struct UpdateSettings {
    // The file-list request: the whole request, and the longest wait for the next byte.
    std::chrono::milliseconds listTimeout{15000};
    // A bundle: reaching the server, the longest wait for the next byte, and the whole transfer.
    std::chrono::milliseconds bundleConnectTimeout{15000};
    std::chrono::milliseconds bundleStallTimeout{30000};
    std::chrono::milliseconds bundleTimeout{std::chrono::minutes(10)};
    // After a failed attempt the next waits this long (seconds of frame time), doubled after
    // each further failure up to retryMaxDelay; a success starts again from retryDelay.
    float retryDelay = 0.5f;
    float retryMaxDelay = 30.0f;
};

// What the content update is doing, for the start-up's view of it.
struct UpdateStatus {
    enum class Phase { Idle, FetchingList, Downloading, Complete, Failed };
    Phase phase = Phase::Idle;
    int bundlesTotal = 0;  // to download in this run
    int bundlesDone = 0;
    std::string currentBundle;  // the name of the one being downloaded
    // Failed attempts in a row at what is being fetched now (the list, or the current bundle);
    // 0 once one succeeds. While above 0 the update is waiting to try again.
    int failedAttempts = 0;
    std::string lastProblem;  // why the last attempt failed, or why the update cannot complete
};

// Brings the bundles under the persistent-data directory up to date with the content server at
// every start. It fetches the server's file list, compares it with the local one, downloads
// every bundle that is missing, changed, or damaged on the device, one at a time, saving the
// local list after each, then hands the server's list to the bundle loader and calls
// updateComplete. It completes only once the server's list has been fetched.
//
// Nothing the server sends can corrupt or escape the local copy: a list that is malformed or
// names an unsafe path is refused as a whole; a bundle replaces the stored one only after its
// status, its length and its SHA-256 have been checked, and then atomically. A server's failure
// is logged and retried with back-off until the server is well again; what retrying cannot mend
// (see updateFailed) ends the update. Main thread only.
class AssetBundleUpdate final {
public:
    AssetBundleUpdate() = delete;

    // Called once, on the main thread, when the update completes.
    static std::function<void()> updateComplete;
    // Called once, on the main thread, with the reason, when the update can never complete:
    // a bundle or the local list cannot be written, the manifest fails at hand-over, or content
    // served from a folder is missing or damaged (retrying cannot mend a local file). A server
    // that cannot be reached is not such a failure: it is retried with back-off.
    static std::function<void(const std::string&)> updateFailed;
    static std::string remotePath;  // "remoteFileListConfig.bytes", the server's list
    static std::string localPath;   // "localFileListConfig.bytes", under the persistent-data directory
    static AssetBundleConfig localConfig;
    static AssetBundleConfig remoteConfig;
    static std::deque<AssetBundleInfo> needUpdateList;
    // The transport of the next list fetch: false the primary, true the fallback.
    static bool switchWebClient;
    static UpdateSettings settings;

    // Reads the local list and starts fetching the server's list on the routine host. Returns at
    // once. A local list that cannot be read is moved aside as NAME.bad and rebuilt. Throws
    // std::invalid_argument when cdnPath is empty or no transport accepts it.
    static void init();
    // Forgets the callback, both lists and the queue; work of an earlier init still under way
    // does nothing more.
    static void reset();
    // Deletes the local list file, so the next start downloads everything.
    static void clearLocalFileListConfig();

    // True once updateComplete has been called for the current init.
    static bool isComplete();
    // True once updateFailed has been called for the current init.
    static bool hasFailed();
    static const UpdateStatus& status();

private:
    static engine::Routine FetchRemoteList(int run, float delay);
    static void StartFallbackFetch(int run);
    // Takes the list, or refuses it: a server's is fetched again, a folder's fails the update.
    static bool AcceptRemoteList(int run, const std::string& text);
    static void Compare();
    static void NextDownload();
    static engine::Routine Download(int run, AssetBundleInfo entry);
    static void SaveLocalList();
    static void RetryFetch(int run, const std::string& problem);
    static float NextRetryDelay(int& failures);
    static void Fail(int run, const std::string& reason);
};

}  // namespace GameLib::Assets
