#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace engine {

class Mesh;
class Texture2D;

// The GPU copies of meshes and textures, keyed by their serial and refreshed when their
// version changes. Copies of meshes and textures that no longer exist are freed by Collect.
// Needs the backend's context to be current whenever it is used or destroyed.
class GlResources final {
public:
    struct GpuMesh {
        std::weak_ptr<const Mesh> owner;
        std::uint64_t version = 0;
        GLuint vao = 0;
        GLuint vertices = 0;
        GLuint indices = 0;
        GLsizei indexCount = 0;
    };

    explicit GlResources(GLuint instanceBuffer) : instanceBuffer_(instanceBuffer) {}
    ~GlResources();
    GlResources(const GlResources&) = delete;
    GlResources& operator=(const GlResources&) = delete;

    // Up to date, with its vertex array bound to the mesh's buffers and the instance buffer.
    const GpuMesh& Mesh(const engine::Mesh& mesh);
    // Up to date, bound to texture unit 0.
    void BindTexture(const std::shared_ptr<Texture2D>& texture);
    // Frees copies whose owner is gone.
    void Collect();

    std::size_t meshCount() const { return meshes_.size(); }
    std::size_t textureCount() const { return textures_.size(); }

private:
    struct GpuTexture {
        std::weak_ptr<const Texture2D> owner;
        std::uint64_t version = 0;
        GLuint name = 0;
        int filter = -1;
        int wrap = -1;
    };

    void Upload(GpuMesh& gpu, const engine::Mesh& mesh);

    GLuint instanceBuffer_;
    std::unordered_map<std::uint64_t, GpuMesh> meshes_;
    std::unordered_map<std::uint64_t, GpuTexture> textures_;
};

}  // namespace engine
