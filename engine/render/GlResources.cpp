/*
 * Keeps one set of GL objects per mesh or texture serial, made on first use and filled again only
 * when the source's version differs from the stored one. Mesh lays out a vertex array once and
 * leaves the data to Upload, while BindTexture creates, fills and configures in one go. Entries
 * hold weak owners, so the cache never keeps a source alive; Collect later drops entries whose
 * owner has expired. Both lookups change GL bindings as they work.
 */
#include "engine/render/GlResources.hpp"

#include <vector>

#include "engine/render/GlProgram.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/RenderBackend.hpp"
#include "engine/render/Texture2D.hpp"

namespace engine {
namespace {

// One vertex takes 12 floats, 48 bytes. The order must match the float offsets 0, 3, 6 and 8 set
// in Mesh and the values array in Upload.
constexpr int kMeshFloats = 12;  // position 3, normal 3, uv 2, colour 4

void* Offset(std::size_t bytes) {
    return reinterpret_cast<void*>(bytes);
}

void FreeMesh(GlResources::GpuMesh& gpu) {
    glDeleteVertexArrays(1, &gpu.vao);
    glDeleteBuffers(1, &gpu.vertices);
    glDeleteBuffers(1, &gpu.indices);
}

}  // namespace

GlResources::~GlResources() {
    for (auto& [serial, gpu] : meshes_)
        FreeMesh(gpu);
    for (auto& [serial, gpu] : textures_)
        glDeleteTextures(1, &gpu.name);
}

// Interleaves the separate attribute arrays into one buffer. An empty optional array gets a
// default for every vertex; one that is not empty must be at least as long as the positions,
// because it is read with the same index.
void GlResources::Upload(GpuMesh& gpu, const engine::Mesh& mesh) {
    const auto& positions = mesh.vertices();
    const auto& normals = mesh.normals();
    const auto& uv = mesh.uv();
    const auto& colors = mesh.colors();
    std::vector<float> data(positions.size() * kMeshFloats);
    for (std::size_t i = 0; i < positions.size(); ++i) {
        float* v = &data[i * kMeshFloats];
        const Vector3 n = normals.empty() ? Vector3::up : normals[i];
        const Vector2 t = uv.empty() ? Vector2::zero : uv[i];
        const Color c = colors.empty() ? Color::white : colors[i];
        const float values[kMeshFloats] = {
            positions[i].x, positions[i].y, positions[i].z, n.x, n.y, n.z, t.x, t.y, c.r, c.g, c.b, c.a};
        std::copy(values, values + kMeshFloats, v);
    }
    // The element buffer binding is part of the vertex array's state, so the array must be bound
    // before the index buffer; otherwise the indices would attach to whichever array was bound
    // last.
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
    const auto& triangles = mesh.triangles();
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(triangles.size() * sizeof(std::uint32_t)),
                 triangles.data(), GL_STATIC_DRAW);
    gpu.indexCount = static_cast<GLsizei>(triangles.size());
    gpu.version = mesh.version();
}

// The reference stays valid while other meshes are added, since unordered_map does not move its
// elements, but ends when Collect erases the entry. An up-to-date mesh causes no GL calls, so
// callers cannot count on its vertex array being bound on return.
const GlResources::GpuMesh& GlResources::Mesh(const engine::Mesh& mesh) {
    auto [it, added] = meshes_.try_emplace(mesh.serial());
    GpuMesh& gpu = it->second;
    if (added) {
        // A mesh not owned by a shared_ptr has no weak handle; its copy is freed at the next
        // collection and made again when drawn.
        gpu.owner = mesh.weak_from_this();
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vertices);
        glGenBuffers(1, &gpu.indices);
        glBindVertexArray(gpu.vao);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
        // Each pointer call records the buffer bound to GL_ARRAY_BUFFER at that moment, so the
        // per-vertex ones must come before the switch to the instance buffer.
        constexpr GLsizei stride = kMeshFloats * sizeof(float);
        glEnableVertexAttribArray(GlProgram::kPosition);
        glVertexAttribPointer(GlProgram::kPosition, 3, GL_FLOAT, GL_FALSE, stride, Offset(0));
        glEnableVertexAttribArray(GlProgram::kNormal);
        glVertexAttribPointer(GlProgram::kNormal, 3, GL_FLOAT, GL_FALSE, stride, Offset(3 * sizeof(float)));
        glEnableVertexAttribArray(GlProgram::kUV);
        glVertexAttribPointer(GlProgram::kUV, 2, GL_FLOAT, GL_FALSE, stride, Offset(6 * sizeof(float)));
        glEnableVertexAttribArray(GlProgram::kColor);
        glVertexAttribPointer(GlProgram::kColor, 4, GL_FLOAT, GL_FALSE, stride, Offset(8 * sizeof(float)));
        // Per-instance attributes; the backend points them into the instance buffer per batch.
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        for (GLuint a = GlProgram::kModel0; a <= GlProgram::kTextureST; ++a) {
            glEnableVertexAttribArray(a);
            // Divisor 1 advances the attribute once per instance instead of once per vertex. The
            // zero offset is a placeholder.
            glVertexAttribDivisor(a, 1);
            glVertexAttribPointer(a, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData), Offset(0));
        }
    }
    if (gpu.version != mesh.version())
        Upload(gpu, mesh);
    return gpu;
}

// The texture must not be null. Binding comes first because the upload and parameter calls below
// act on the bound texture.
void GlResources::BindTexture(const std::shared_ptr<Texture2D>& texture) {
    auto [it, added] = textures_.try_emplace(texture->serial());
    GpuTexture& gpu = it->second;
    if (added) {
        gpu.owner = texture;
        glGenTextures(1, &gpu.name);
    }
    glBindTexture(GL_TEXTURE_2D, gpu.name);
    if (gpu.version != texture->version()) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width(), texture->height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, texture->rawData().data());
        gpu.version = texture->version();
    }
    // Filter and wrap are stored in the GL texture itself, so they are sent only on change. The
    // initial -1 forces the first send, which matters: GL's default minifying filter needs
    // mipmaps, and only level 0 is uploaded.
    const int filter = static_cast<int>(texture->filterMode);
    if (gpu.filter != filter) {
        const GLint mode = texture->filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mode);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mode);
        gpu.filter = filter;
    }
    const int wrap = static_cast<int>(texture->wrapMode);
    if (gpu.wrap != wrap) {
        const GLint mode = texture->wrapMode == TextureWrapMode::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
        gpu.wrap = wrap;
    }
}

void GlResources::Collect() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.owner.expired()) {
            FreeMesh(it->second);
            // The GL names live in the entry, so they are freed before it; erase returns the next
            // entry to visit.
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.owner.expired()) {
            glDeleteTextures(1, &it->second.name);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
