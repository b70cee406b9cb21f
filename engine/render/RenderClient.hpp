#pragma once

namespace engine {

class RenderScene;

// A component that feeds the render scene. While registered, the scene calls SyncRender once
// per frame before drawing (after every Update and LateUpdate), and the client pushes whatever
// changed since the last call: its transform (compare Transform::version()), mesh, material.
class RenderClient {
public:
    virtual void SyncRender(RenderScene& scene) = 0;

    virtual ~RenderClient() = default;

protected:
    RenderClient() = default;
    RenderClient(const RenderClient&) = default;
    RenderClient& operator=(const RenderClient&) = default;

private:
    friend class RenderScene;
    int clientSlot_ = -1;
};

}  // namespace engine
