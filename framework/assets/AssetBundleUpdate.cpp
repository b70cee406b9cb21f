/*
 * Brings the stored bundles in line with the server's file list, then hands them to
 * AssetBundleLoader. init reads the local list and starts FetchRemoteList; an accepted list goes
 * to Compare, which queues the differing bundles, and NextDownload and Download work through that
 * queue one at a time. Failed fetches are retried with growing delays, but when the content comes
 * from a folder they fail the run. Routines and queued actions carry the run number they began
 * with and stop once g_run differs. The shared state has no locks, so the fallback fetch passes
 * its results through Loom's main-thread queue.
 */
#include "framework/assets/AssetBundleUpdate.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include <fmt/format.h>

#include "engine/assets/BundleManifest.hpp"
#include "engine/core/AtomicFile.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/StaticResets.hpp"
#include "framework/assets/AssetBundleConst.hpp"
#include "framework/assets/AssetBundleLoader.hpp"
#include "framework/assets/Sha256.hpp"
#include "framework/assets/WebClientPro.hpp"
#include "framework/assets/WebRequest.hpp"
#include "framework/assets/WebTransfer.hpp"
#include "framework/events/EventCenter.hpp"
#include "framework/events/GameEventConst.hpp"
#include "framework/thread/Loom.hpp"
#include "framework/thread/Task.hpp"
#include "framework/thread/ThreadManager.hpp"

namespace GameLib::Assets {

std::function<void()> AssetBundleUpdate::updateComplete;
std::function<void(const std::string&)> AssetBundleUpdate::updateFailed;
std::string AssetBundleUpdate::remotePath = "remoteFileListConfig.bytes";
std::string AssetBundleUpdate::localPath = "localFileListConfig.bytes";
// What the stored bundles are known to be; saved after each stored bundle so that an interrupted
// update can resume.
AssetBundleConfig AssetBundleUpdate::localConfig;
AssetBundleConfig AssetBundleUpdate::remoteConfig;
// Bundles still to be stored. The front one is being downloaded and leaves only once its file is
// written, so the size is the number remaining.
std::deque<AssetBundleInfo> AssetBundleUpdate::needUpdateList;
// Selects the transport for the next list fetch. A failed WebRequest sets it and a failed
// WebClientPro clears it, so attempts alternate. init leaves it as it is.
bool AssetBundleUpdate::switchWebClient = false;
UpdateSettings AssetBundleUpdate::settings;

namespace {

// Each init starts a new run; routines and queued actions of an earlier run see the number change
// and stop, so a reset (or a second init) is never disturbed by work still in flight.
int g_run = 0;
bool g_complete = false;
bool g_failed = false;
// Failed list attempts in a row, counting both transports and refused lists; it drives the retry
// delay.
int g_listFailures = 0;
UpdateStatus g_status;

// Content served from a folder of the file system: what is wrong with it now stays wrong.
bool LocalSource() {
    return WebTransfer::Classify(AssetBundleConst::cdnPath) == WebTransfer::AddressKind::File;
}

std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::system_error(errno, std::generic_category(), "cannot open '" + path + "'");
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Paths from either list are joined to the persistent-data directory, where the update writes
// and deletes them, and to the server's address. One that could name anything but a bundle file
// of the update's own folder (the save, the player's maps, the local list, or outside the data
// directory) makes the whole list unusable.
void CheckPaths(const engine::FileList& list) {
    for (const engine::FileListRecord& record : list.Records())
        if (!AssetBundleConst::isBundlePath(record.path))
            throw engine::FileListError(
                fmt::format("the bundle '{}' has the unsafe path '{}' (not a file below \"{}/\", or "
                            "with \"..\", \".\", an empty step, a backslash or a NUL)",
                            record.name, record.path, AssetBundleConst::bundleFolder()));
}

void EnsureParentFolder(const std::string& file) {
    const std::filesystem::path parent = std::filesystem::path(file).parent_path();
    // A bare file name has no parent, so there is no folder to create.
    if (!parent.empty())
        std::filesystem::create_directories(parent);
}

TransferOptions ListOptions() {
    TransferOptions options;
    options.timeout = AssetBundleUpdate::settings.listTimeout;
    options.stallTimeout = AssetBundleUpdate::settings.listTimeout;
    options.maxBytes = std::size_t{16} << 20;  // a list is one short line per bundle
    return options;
}

TransferOptions BundleOptions() {
    TransferOptions options;
    options.connectTimeout = AssetBundleUpdate::settings.bundleConnectTimeout;
    options.stallTimeout = AssetBundleUpdate::settings.bundleStallTimeout;
    options.timeout = AssetBundleUpdate::settings.bundleTimeout;
    return options;
}

// Why a downloaded bundle must not replace the stored one, or empty when it may.
std::string BundleProblem(const WebRequest& request, const AssetBundleInfo& entry) {
    // The order gives the most telling message: transport, status, length, and only then the
    // digest, which would merely say "different" for a cut-off body.
    if (request.isNetworkError())
        return request.error();
    if (request.isHttpError())
        return fmt::format("the server answered with status {}", request.responseCode());
    const TransferResult& result = request.result();
    // A negative declaredLength means there is no length to compare. With 1000 declared and 600
    // received the problem reads "600 of 1000 bytes arrived".
    if (result.declaredLength >= 0 && static_cast<std::int64_t>(result.body.size()) != result.declaredLength)
        return fmt::format("{} of {} bytes arrived", result.body.size(), result.declaredLength);
    const std::string digest = Sha256::Hex(result.body);
    if (!Sha256::SameDigest(digest, entry.hashCode))
        return fmt::format("its SHA-256 is {}, the file list says {}", digest, entry.hashCode);
    return {};
}

bool StoredCopyIntact(const AssetBundleInfo& entry) {
    const std::optional<std::string> digest = Sha256::FileHex(AssetBundleConst::getLocalPath(entry.path));
    // A file that yields no digest counts as not intact, so Compare queues it again.
    return digest && Sha256::SameDigest(*digest, entry.hashCode);
}

void ReadLocalList() {
    const std::string path = AssetBundleConst::getLocalPath(AssetBundleUpdate::localPath);
    std::error_code error;
    // With no file, localConfig stays empty and each listed bundle counts as new. The overload
    // with an error code turns a failed check into the same answer instead of an exception.
    if (!std::filesystem::exists(path, error))
        return;
    try {
        engine::FileList list = engine::FileList::ParseLocal(ReadWholeFile(path));
        CheckPaths(list);
        AssetBundleUpdate::localConfig = std::move(list);
    } catch (const std::exception& e) {
        // A list that cannot be read would fail every start; rebuild it from the downloads.
        AssetBundleUpdate::localConfig.Clear();
        const std::error_code moved = engine::AtomicFile::MoveAsideAsBad(path);
        engine::Log::Error(
            fmt::format("the local file list '{}' cannot be read ({}); {}, and every bundle is "
                        "downloaded again",
                        path, e.what(),
                        moved ? "it could not be moved aside: " + moved.message()
                              : "it is kept as '" + engine::AtomicFile::BadPath(path) + "'"));
    }
}

}  // namespace

void AssetBundleUpdate::init() {
    // The number moves even if a check below throws, so an earlier run is stopped in any case.
    const int run = ++g_run;
    g_complete = false;
    g_failed = false;
    if (AssetBundleConst::cdnPath.empty())
        throw std::invalid_argument(
            "the content update has no content-server address (default-configuration key \"cdnPath\")");
    if (WebTransfer::Classify(AssetBundleConst::cdnPath) == WebTransfer::AddressKind::Invalid)
        throw std::invalid_argument(
            fmt::format("the content-server address '{}' is neither an http(s) address nor a folder path",
                        AssetBundleConst::cdnPath));
    g_listFailures = 0;
    g_status = UpdateStatus{};
    g_status.phase = UpdateStatus::Phase::FetchingList;
    needUpdateList.clear();
    localConfig.Clear();
    remoteConfig.Clear();
    // Comes after the Clear calls, since a missing list file leaves localConfig untouched.
    ReadLocalList();
    // The fallback transport's results come back through the main-thread queue.
    Loom::Current();
    ThreadManager::current().runThread(FetchRemoteList(run, 0.0f));
}

// Stops the current run by changing the number and starts no other. The callbacks are dropped, so
// they must be set again before the next init. Files on disk, settings, the list paths and
// switchWebClient are kept.
void AssetBundleUpdate::reset() {
    ++g_run;
    g_complete = false;
    g_failed = false;
    updateComplete = nullptr;
    updateFailed = nullptr;
    g_status = UpdateStatus{};
    localConfig.Clear();
    needUpdateList.clear();
    remoteConfig.Clear();
}

// Deletes the file only; the list in memory stays. The next init then finds no local list and
// downloads each bundle again. A failed delete is ignored.
void AssetBundleUpdate::clearLocalFileListConfig() {
    std::error_code error;
    std::filesystem::remove(AssetBundleConst::getLocalPath(localPath), error);
}

bool AssetBundleUpdate::isComplete() {
    return g_complete;
}

const UpdateStatus& AssetBundleUpdate::status() {
    return g_status;
}

bool AssetBundleUpdate::hasFailed() {
    return g_failed;
}

void AssetBundleUpdate::Fail(int run, const std::string& reason) {
    // Late failures from a stopped run, and a second failure of the same run, are ignored.
    if (run != g_run || g_failed)
        return;
    // Nothing of this run goes on: its routines and queued actions see a new run number.
    ++g_run;
    g_failed = true;
    g_status.phase = UpdateStatus::Phase::Failed;
    g_status.lastProblem = reason;
    engine::Log::Error("the content update cannot complete: " + reason);
    // Called last, when the run is already stopped and the failure recorded, so the callback reads
    // matching values from hasFailed and status.
    if (updateFailed)
        updateFailed(reason);
}

float AssetBundleUpdate::NextRetryDelay(int& failures) {
    ++failures;
    // The delay doubles per failure up to retryMaxDelay. With a retryDelay of 2 and a maximum of
    // 30 the waits are 2, 4, 8, 16 and then 30. Capping the exponent at 30 keeps the power finite
    // however long the failures go on.
    const float delay = settings.retryDelay * std::exp2(static_cast<float>(std::min(failures - 1, 30)));
    return std::min(delay, settings.retryMaxDelay);
}

void AssetBundleUpdate::RetryFetch(int run, const std::string& problem) {
    const float delay = NextRetryDelay(g_listFailures);
    g_status.failedAttempts = g_listFailures;
    g_status.lastProblem = problem;
    engine::Log::Debug(fmt::format("the file list is fetched again in {} s", delay));
    // Keeps the run number, so a reset during the wait also ends the retry.
    ThreadManager::current().runThread(FetchRemoteList(run, delay));
}

engine::Routine AssetBundleUpdate::FetchRemoteList(int run, float delay) {
    if (delay > 0.0f)
        co_await engine::WaitForSeconds(delay);
    // Another run may have begun, or this one been stopped, during the wait; the same check
    // follows each suspension in this routine.
    if (run != g_run)
        co_return;
    engine::Log::Debug(std::string("开始加载远程配置文件列表：") + (switchWebClient ? "True" : "False"));
    if (switchWebClient) {
        StartFallbackFetch(run);
        co_return;
    }
    std::shared_ptr<WebRequest> request =
        WebRequest::Get(AssetBundleConst::getRemotePath(remotePath), ListOptions());
    co_await engine::WaitFor(request);
    if (run != g_run)
        co_return;
    engine::Log::Debug("请求文件完成：" + request->text());
    if (request->isNetworkError() || request->isHttpError()) {
        engine::Log::Warning(request->error());
        if (LocalSource()) {
            Fail(run, fmt::format("the file list '{}' cannot be read: {}",
                                  AssetBundleConst::getRemotePath(remotePath), request->error()));
            co_return;
        }
        const std::string problem = request->error();
        request.reset();
        switchWebClient = true;
        RetryFetch(run, problem);
        co_return;
    }
    const std::string text = request->TakeBody();
    request.reset();
    // On false, AcceptRemoteList has already scheduled a retry or failed the run.
    if (AcceptRemoteList(run, text))
        Compare();
}

void AssetBundleUpdate::StartFallbackFetch(int run) {
    const std::string address = AssetBundleConst::getRemotePath(remotePath);
    std::shared_ptr<WebClientPro> client =
        WebClientPro::Create(static_cast<int>(settings.listTimeout.count()));
    client->Headers.emplace_back("User-Agent", std::string(AssetBundleConst::userAgentProduct()));
    client->SetDownloadProgressChanged([](WebClientPro&, const DownloadProgressChangedEventArgs& e) {
        engine::Log::Debug(fmt::format("DownLoadProgressChanged /{} /{} / {} /{}", e.userState,
                                       e.progressPercentage, e.bytesReceived, e.totalBytesToReceive));
    });
    client->SetDisposed(
        [](WebClientPro&, std::string_view data) { engine::Log::Debug("Disposed " + std::string(data)); });
    client->SetDownloadStringCompleted(
        [run](WebClientPro& sender, const DownloadStringCompletedEventArgs& e) {
            sender.CancelAsync();
            sender.Dispose();
            sender.SetDownloadProgressChanged(nullptr);
            sender.SetDownloadStringCompleted(nullptr);
            sender.SetDisposed(nullptr);
            if (!e.cancelled && e.error.empty()) {
                engine::Log::Debug("DownLoadStringCompleted:" + e.result);
                // AcceptRemoteList and Compare touch the unlocked statics, so they run from the
                // main-thread queue. The text is captured by value because e may be gone by then,
                // and the run is checked inside the action, as it may have changed while the
                // action waited.
                Loom::QueueOnMainThread([run, text = e.result] {
                    if (run != g_run)
                        return;
                    if (AcceptRemoteList(run, text))
                        Compare();
                });
                return;
            }
            engine::Log::Warning(fmt::format("DownLoadStringCompleted /{} /{} / {} /", e.userState,
                                             e.cancelled ? "True" : "False", e.error));
            // Written on the main thread, where every other access to the flag is made.
            Loom::QueueOnMainThread([run, problem = e.cancelled ? std::string("cancelled") : e.error] {
                if (run != g_run)
                    return;
                switchWebClient = false;
                RetryFetch(run, problem);
            });
        });
    try {
        client->DownloadStringAsync(address);
    } catch (const std::exception& e) {
        // Nothing was sent: the address itself is unusable, so no attempt can ever succeed.
        engine::Log::Error(fmt::format("the file list cannot be fetched from '{}': {}", address, e.what()));
        client->Dispose();
        return;
    }
    client->Dispose();
}

bool AssetBundleUpdate::AcceptRemoteList(int run, const std::string& text) {
    try {
        engine::FileList list = engine::FileList::ParseRemote(text);
        CheckPaths(list);
        const std::string manifestPath = engine::BundleManifest::ManifestBundlePath();
        const std::vector<AssetBundleInfo> records = list.Records();
        // The loader opens the manifest bundle once the downloads are done, so a list without it
        // could leave the loader with no current manifest.
        if (std::none_of(records.begin(), records.end(),
                         [&](const auto& r) { return r.path == manifestPath; }))
            throw engine::FileListError("it lists no manifest bundle '" + manifestPath + "'");
        // Replaced only after the parse, the path check and the manifest check have passed; the
        // failure count then starts afresh.
        remoteConfig = std::move(list);
        g_listFailures = 0;
        g_status.failedAttempts = 0;
        return true;
    } catch (const engine::FileListError& e) {
        remoteConfig.Clear();
        const std::string reason = fmt::format("the server's file list '{}' is refused: {}",
                                               AssetBundleConst::getRemotePath(remotePath), e.what());
        if (LocalSource()) {
            Fail(run, reason);
        } else {
            engine::Log::Error(reason);
            RetryFetch(run, reason);
        }
        return false;
    }
}

void AssetBundleUpdate::Compare() {
    needUpdateList.clear();
    // Matches by name. Say the server lists A, B and C and the local list has all three: A
    // unchanged and intact, B with a different record, C unchanged but its file gone. Then B and C
    // are queued and bundlesTotal is 2. Bundles that only the local list knows are left alone.
    for (const AssetBundleInfo& remote : remoteConfig.Records()) {
        const AssetBundleInfo* local = localConfig.Find(remote.name);
        // Stored files are hashed only when their records agree, since the others are downloaded
        // anyway.
        if (local == nullptr || !local->SameAs(remote)) {
            needUpdateList.push_back(remote);
        } else if (!StoredCopyIntact(remote)) {
            engine::Log::Warning(
                fmt::format("the stored bundle '{}' is missing or damaged; it is downloaded again",
                            AssetBundleConst::getLocalPath(remote.path)));
            needUpdateList.push_back(remote);
        }
    }
    g_status.phase = UpdateStatus::Phase::Downloading;
    g_status.bundlesTotal = static_cast<int>(needUpdateList.size());
    g_status.bundlesDone = 0;
    Event::EventCenter::dispatchEvent(Event::GameEventConst::GAME_LOAD_RES_START,
                                      static_cast<int>(needUpdateList.size()));
    // Also needed when nothing differs: with an empty queue NextDownload goes straight to the
    // hand-over.
    NextDownload();
}

void AssetBundleUpdate::NextDownload() {
    if (!needUpdateList.empty()) {
        g_status.currentBundle = needUpdateList.front().name;
        // The front entry stays queued while it downloads; Download removes it and calls
        // NextDownload again, which keeps the downloads sequential.
        Task download(Download(g_run, needUpdateList.front()));
        return;
    }
    try {
        // Has to wait for an empty queue, because the loader at once opens the manifest bundle
        // from the persistent-data directory.
        AssetBundleLoader::convertResPathToAssetBundlePath(remoteConfig);
    } catch (const std::exception& e) {
        // Every bundle matches its listed digest, so the manifest the server built is unusable.
        Fail(g_run, fmt::format("the bundles cannot be handed to the loader: {}", e.what()));
        return;
    }
    // Set before the callback, so code in it finds isComplete true and can start loading.
    g_complete = true;
    g_status.phase = UpdateStatus::Phase::Complete;
    g_status.currentBundle.clear();
    if (updateComplete)
        updateComplete();
}

// Fetches one bundle until a good copy arrives or the run ends, then stores it. entry is taken by
// value because the queue's front, from which it comes, is popped below while entry is still in
// use.
engine::Routine AssetBundleUpdate::Download(int run, AssetBundleInfo entry) {
    const std::string address = AssetBundleConst::getRemotePath(entry.path);
    const std::string file = AssetBundleConst::getLocalPath(entry.path);
    // Counts for this bundle only, so each bundle starts again at the shortest delay.
    int failures = 0;
    std::string body;
    g_status.failedAttempts = 0;
    while (true) {
        std::shared_ptr<WebRequest> request = WebRequest::Get(address, BundleOptions());
        engine::Log::Debug(address);
        engine::Log::Debug(file);
        co_await engine::WaitFor(request);
        if (run != g_run)
            co_return;
        // Judged before TakeBody, as the length and digest are worked out from the body still in
        // the result.
        const std::string problem = BundleProblem(*request, entry);
        if (problem.empty()) {
            body = request->TakeBody();
            break;
        }
        request.reset();
        if (LocalSource()) {
            Fail(run, fmt::format("the bundle '{}' at {} is unusable: {}", entry.name, address, problem));
            co_return;
        }
        const float delay = NextRetryDelay(failures);
        g_status.failedAttempts = failures;
        g_status.lastProblem = problem;
        engine::Log::Warning(
            fmt::format("the bundle '{}' from {} is refused: {}; the stored copy is kept and the "
                        "download is tried again in {} s",
                        entry.name, address, problem, delay));
        co_await engine::WaitForSeconds(delay);
        if (run != g_run)
            co_return;
    }
    engine::Log::Debug(std::to_string(body.size()));

    // Checked and complete: only now does it replace the stored copy, in one rename.
    try {
        EnsureParentFolder(file);
        engine::AtomicFile::Write(file, std::string_view(body));
        // A bundle can move to a new path between lists. The old file goes only after the new one
        // is written, and only if the paths differ, or the fresh file would be deleted. This needs
        // the old record, so it comes before Set.
        if (const AssetBundleInfo* old = localConfig.Find(entry.name); old && old->path != entry.path) {
            std::error_code ignored;
            std::filesystem::remove(AssetBundleConst::getLocalPath(old->path), ignored);
        }
        needUpdateList.pop_front();
        ++g_status.bundlesDone;
        g_status.failedAttempts = 0;
        // The list is saved after the bundle file, once per bundle. If the update stops after 3 of
        // 10, the saved list covers those 3, and with an unchanged server list the next start
        // queues the other 7.
        localConfig.Set(entry);
        SaveLocalList();
    } catch (const std::exception& e) {
        // Storage errors such as a full disk end the run at once; unlike a bad download from a
        // server they are not retried.
        Fail(run, fmt::format("the bundle '{}' cannot be stored at '{}': {}", entry.name, file, e.what()));
        co_return;
    }
    // Carries the number left: for three bundles the start event gives 3 and these give 2, 1 and
    // 0.
    Event::EventCenter::dispatchEvent(Event::GameEventConst::GAME_LOAD_RES_PROGRESS,
                                      static_cast<int>(needUpdateList.size()));
    NextDownload();
}

void AssetBundleUpdate::SaveLocalList() {
    const std::string path = AssetBundleConst::getLocalPath(localPath);
    EnsureParentFolder(path);
    // Errors pass to the caller; in Download they fail the run.
    engine::AtomicFile::Write(path, localConfig.ToText());
}

}  // namespace GameLib::Assets

namespace {

// A fresh process's state, for the test runner's reset after each test.
[[maybe_unused]] const bool kStaticsReset =
    engine::StaticResets::Register(engine::StaticLayer::Framework, "GameLib::Assets::AssetBundleUpdate", [] {
        using GameLib::Assets::AssetBundleUpdate;
        // reset keeps the list paths, the transport flag and the settings, so they are put back
        // separately.
        AssetBundleUpdate::reset();
        AssetBundleUpdate::remotePath = "remoteFileListConfig.bytes";
        AssetBundleUpdate::localPath = "localFileListConfig.bytes";
        AssetBundleUpdate::switchWebClient = false;
        AssetBundleUpdate::settings = {};
    });

}  // namespace
