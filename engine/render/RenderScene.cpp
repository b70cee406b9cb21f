/*
 * Keeps track of which scene is current and runs the frame. Each scene remembers the one it
 * replaced, and the LiveScenes list lets a holder of a raw scene pointer check it through IsLive.
 * Render works in a fixed order: clients push changes into the record tables, cameras draw from
 * those tables through pass_, and overlays follow.
 */
#include "engine/render/RenderScene.hpp"

#include <algorithm>
#include <atomic>

#include "engine/core/Guard.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderClient.hpp"
#include "engine/render/ScenePass.hpp"

namespace engine {
namespace {

RenderScene* g_current = nullptr;
std::atomic<std::uint64_t> g_nextSerial{1};

// The serial is paired with the address because a new scene can be allocated where a destroyed one
// stood. A function-local static exists even when a scene is constructed during static
// initialization.
std::vector<std::pair<const RenderScene*, std::uint64_t>>& LiveScenes() {
    static std::vector<std::pair<const RenderScene*, std::uint64_t>> live;
    return live;
}

// Serves components and Screen when no host or test made a scene: records are kept and never
// drawn.
RenderScene& DefaultScene() {
    static RenderScene* scene = [] {
        // The constructor makes every new scene current; restoring the old value keeps this one
        // out of g_current, so Current falls back to it only while no other scene is current.
        RenderScene* previous = g_current;
        auto* made = new RenderScene();  // intentionally immortal: components may outlive statics
        g_current = previous;
        return made;
    }();
    return *scene;
}

}  // namespace

RenderScene::RenderScene()
    : serial_(g_nextSerial++), previous_(g_current), pass_(std::make_unique<ScenePass>()) {
    g_current = this;
    LiveScenes().emplace_back(this, serial_);
    // The default key light: high and from the front left, slightly warm.
    const Vector3 lightForward = Quaternion::Euler(50.0f, -30.0f, 0.0f) * Vector3::forward;
    light_.towardLight = (-lightForward).normalized();
    light_.color = Color(1.0f, 0.956f, 0.839f, 1.0f);
}

RenderScene::~RenderScene() {
    auto& live = LiveScenes();
    live.erase(
        std::remove(live.begin(), live.end(), std::make_pair(static_cast<const RenderScene*>(this), serial_)),
        live.end());
    // Clients can outlive the scene. AddClient ignores a client whose slot is not negative, so
    // without this they could not join another scene.
    for (RenderClient* client : clients_)
        client->clientSlot_ = -1;
    if (g_current == this)
        g_current = previous_;
}

RenderScene& RenderScene::Current() {
    return g_current ? *g_current : DefaultScene();
}

bool RenderScene::IsLive(const RenderScene* scene, std::uint64_t serial) {
    const auto& live = LiveScenes();
    return std::find(live.begin(), live.end(), std::make_pair(scene, serial)) != live.end();
}

void RenderScene::SetScreenSize(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
}

void RenderScene::AddClient(RenderClient& client) {
    if (client.clientSlot_ >= 0)
        return;
    client.clientSlot_ = static_cast<int>(clients_.size());
    clients_.push_back(&client);
}

void RenderScene::RemoveClient(RenderClient& client) {
    const int slot = client.clientSlot_;
    // The last test rejects a client whose slot number comes from another scene's list.
    if (slot < 0 || slot >= static_cast<int>(clients_.size()) || clients_[slot] != &client)
        return;
    // Fills the gap with the last client, so removal takes constant time but changes the sync
    // order: taking slot 1 out of four moves the client in slot 3 there.
    clients_[slot] = clients_.back();
    clients_[slot]->clientSlot_ = slot;
    clients_.pop_back();
    // Must come last: when the client is itself the last entry, the lines above have just written
    // its old slot back.
    client.clientSlot_ = -1;
}

void RenderScene::AddCamera(Camera& camera) {
    if (std::find(cameras_.begin(), cameras_.end(), &camera) == cameras_.end())
        cameras_.push_back(&camera);
}

void RenderScene::RemoveCamera(Camera& camera) {
    cameras_.erase(std::remove(cameras_.begin(), cameras_.end(), &camera), cameras_.end());
}

int RenderScene::AddOverlayPass(OverlayPass pass) {
    const int id = nextOverlayId_++;
    overlays_.emplace_back(id, std::move(pass));
    return id;
}

void RenderScene::RemoveOverlayPass(int id) {
    overlays_.erase(std::remove_if(overlays_.begin(), overlays_.end(),
                                   [id](const auto& entry) { return entry.first == id; }),
                    overlays_.end());
}

void RenderScene::SyncClients() {
    for (RenderClient* client : clients_)
        client->SyncRender(*this);
}

void RenderScene::Render(RenderBackend& backend) {
    SyncClients();
    stats_ = RenderStats{};
    backend.BeginFrame(width_, height_);

    // Sorts a copy, so cameras_ keeps its enabling order and cameras of equal depth draw in that
    // order.
    std::vector<Camera*> ordered = cameras_;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    if (ordered.empty()) {
        // Nothing looks at the scene: show black rather than the last frame's leftovers.
        ViewState blank;
        blank.viewport = {0, 0, width_, height_};
        blank.background = Color::black;
        backend.BeginView(blank, light_);
    }
    for (Camera* camera : ordered) {
        pass_->Draw(*this, *camera, backend, stats_);
        ++stats_.cameras;
    }

    // A pass may remove itself or add others while it runs; walk a snapshot.
    const auto overlays = overlays_;
    if (!overlays.empty()) {
        backend.BeginOverlay(width_, height_);
        for (const auto& entry : overlays)
            Guarded("RenderScene", "overlay pass", [&] { entry.second(backend, width_, height_); });
        backend.SetClipRect(std::nullopt);
    }
    backend.EndFrame();
}

}  // namespace engine
