/*
 * Draws frames with OpenGL 3.3 in a fixed sequence: BeginFrame, then BeginView and its draws for
 * each camera, then BeginOverlay for pixel-space drawing, and EndFrame. Meshes are drawn instanced
 * from one streaming buffer filled through the frame, while dynamic batches replace their own
 * vertex and index buffers on each draw. When frames are preserved, drawing goes to an offscreen
 * framebuffer that EndFrame copies to the window and ReadPixels can read. A context must be
 * current for every call, destruction included.
 */
#include "engine/render/GlRenderBackend.hpp"

#include <dlfcn.h>
#include <fmt/format.h>
#include <link.h>

#include <algorithm>
#include <cstring>
#include <string_view>

#include "engine/core/Log.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/Shader.hpp"
#include "engine/render/Texture2D.hpp"

namespace engine {
namespace {

constexpr int kCollectEveryFrames = 120;
// Frames the driver may still be working on when the next one starts. A software rasteriser
// draws on its own threads; without a bound the game submits frames faster than they are
// drawn (nothing waits for a frame: a hidden window's swap does not), and every queued frame
// keeps its commands and buffers, hundreds of megabytes within a minute.
constexpr std::size_t kFramesInFlight = 2;

// With a buffer bound, GL reads the pointer argument of the attribute calls as a byte offset into
// it.
void* Offset(std::size_t bytes) {
    return reinterpret_cast<void*>(bytes);
}

void GLAPIENTRY OnDebugMessage(GLenum, GLenum type, GLuint, GLenum severity, GLsizei, const GLchar* message,
                               const void*) {
    // Other messages, such as low-severity performance hints, are dropped.
    if (type == GL_DEBUG_TYPE_ERROR || severity == GL_DEBUG_SEVERITY_HIGH)
        Log::Error(fmt::format("OpenGL: {}", message));
}

// Mesa's driver libraries are unloaded when the last context goes. Keeping them resident costs
// nothing (a game keeps its context to the end anyway) and lets leak checkers name the frames of
// the driver's own allocations, which the sanitizer suppressions then recognise.
void KeepDriverResident() {
    // The pinning happens once per process, and only reaches libraries already loaded by then.
    static bool done = false;
    if (done)
        return;
    done = true;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            // A string_view cannot be built from a null pointer, so a nameless entry becomes an
            // empty path, which matches none of the parts.
            const std::string_view path = info->dlpi_name ? info->dlpi_name : "";
            for (std::string_view part : {"_dri.so", "mesa", "gallium", "LLVM", "glapi"}) {
                if (path.find(part) != std::string_view::npos) {
                    // RTLD_NOLOAD only takes another reference; RTLD_NODELETE keeps it loaded.
                    dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
                    // One match is enough; going on would open the same library again for a second
                    // matching part.
                    break;
                }
            }
            // Returning zero tells dl_iterate_phdr to carry on with the next library.
            return 0;
        },
        nullptr);
}

}  // namespace

// Returns nullptr, with the reason logged, when the context is too old or the shaders fail to
// build. epoxy_gl_version() encodes 3.3 as 33 and 4.6 as 46, hence the division and remainder in
// the message.
std::unique_ptr<GlRenderBackend> GlRenderBackend::Create() {
    KeepDriverResident();
    if (epoxy_gl_version() < 33) {
        Log::Error(
            fmt::format("OpenGL 3.3 is needed but the context offers {}.{}; update the graphics "
                        "driver, or run with --headless",
                        epoxy_gl_version() / 10, epoxy_gl_version() % 10));
        return nullptr;
    }
    std::unique_ptr<GlRenderBackend> backend(new GlRenderBackend());
    if (!backend->Init())
        return nullptr;
    return backend;
}

bool GlRenderBackend::Init() {
    std::string error;
    if (!lit_.Build(true, error) || !unlit_.Build(false, error)) {
        Log::Error("the engine's shaders do not compile on this driver: " + error);
        return false;
    }
    if (epoxy_has_gl_extension("GL_KHR_debug")) {
        glEnable(GL_DEBUG_OUTPUT);
        glDebugMessageCallback(OnDebugMessage, nullptr);
    }
    glGenBuffers(1, &instanceBuffer_);
    // The instance buffer has to be generated first, since GlResources is constructed with its
    // name.
    resources_ = std::make_unique<GlResources>(instanceBuffer_);

    glGenVertexArrays(1, &dynamicVao_);
    glGenBuffers(1, &dynamicVertices_);
    glGenBuffers(1, &dynamicIndices_);
    // The vertex array object records the index buffer binding and, for each attribute, the buffer
    // bound when its pointer is set. DrawDynamic therefore only binds this object and refills the
    // buffers.
    glBindVertexArray(dynamicVao_);
    glBindBuffer(GL_ARRAY_BUFFER, dynamicVertices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, dynamicIndices_);
    constexpr GLsizei stride = sizeof(DynamicVertex);
    glEnableVertexAttribArray(GlProgram::kPosition);
    glVertexAttribPointer(GlProgram::kPosition, 3, GL_FLOAT, GL_FALSE, stride,
                          Offset(offsetof(DynamicVertex, position)));
    glEnableVertexAttribArray(GlProgram::kColor);
    glVertexAttribPointer(GlProgram::kColor, 4, GL_FLOAT, GL_FALSE, stride,
                          Offset(offsetof(DynamicVertex, color)));
    glEnableVertexAttribArray(GlProgram::kUV);
    glVertexAttribPointer(GlProgram::kUV, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(DynamicVertex, uv)));
    // Unbinding keeps later index buffer bindings from changing this vertex array.
    glBindVertexArray(0);

    glFrontFace(GL_CW);  // front faces wind clockwise on screen in this left-handed world
    // Fragments at equal depth pass, so a surface drawn again at the same depth still shows.
    glDepthFunc(GL_LEQUAL);
    return true;
}

// The two programs are members and are deleted after this body, so the context must outlive the
// whole object.
GlRenderBackend::~GlRenderBackend() {
    for (GLsync fence : inFlight_)
        glDeleteSync(fence);
    resources_.reset();
    glDeleteBuffers(1, &instanceBuffer_);
    glDeleteVertexArrays(1, &dynamicVao_);
    glDeleteBuffers(1, &dynamicVertices_);
    glDeleteBuffers(1, &dynamicIndices_);
    FreeFramebuffer();
}

std::string GlRenderBackend::rendererName() const {
    const auto* text = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // glGetString returns null on failure, and a std::string cannot be built from that.
    return text ? text : "unknown";
}

void GlRenderBackend::FreeFramebuffer() {
    if (framebuffer_) {
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteRenderbuffers(1, &colorBuffer_);
        glDeleteRenderbuffers(1, &depthBuffer_);
    }
    // Zeroing the names makes repeated calls harmless. The stored picture is gone too, so
    // ReadPixels fails until another frame is finished.
    framebuffer_ = colorBuffer_ = depthBuffer_ = 0;
    framebufferWidth_ = framebufferHeight_ = 0;
    hasFrame_ = false;
}

// Keeps the current framebuffer while the size is unchanged and otherwise rebuilds it, which
// discards the last preserved frame.
void GlRenderBackend::EnsureFramebuffer(int width, int height) {
    if (framebuffer_ && framebufferWidth_ == width && framebufferHeight_ == height)
        return;
    FreeFramebuffer();
    glGenFramebuffers(1, &framebuffer_);
    glGenRenderbuffers(1, &colorBuffer_);
    glGenRenderbuffers(1, &depthBuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("the offscreen framebuffer for screenshots is incomplete; frames go to the window only");
        FreeFramebuffer();
        // Switching preservation off makes BeginFrame fall back to the window and stops later
        // frames from retrying.
        preserveFrames_ = false;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return;
    }
    framebufferWidth_ = width;
    framebufferHeight_ = height;
}

void GlRenderBackend::BeginFrame(int width, int height) {
    // A window reported as 0 by 0 is treated as 1 by 1, so the framebuffer and viewport never get
    // an empty size.
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    if (preserveFrames_)
        EnsureFramebuffer(width_, height_);
    // preserveFrames_ is read again here because EnsureFramebuffer may just have cleared it.
    glBindFramebuffer(GL_FRAMEBUFFER, preserveFrames_ ? framebuffer_ : 0);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width_, height_);
    // The instance stream starts afresh each frame; orphaning lets the driver keep last
    // frame's copy for draws still in flight.
    if (instanceCapacity_ > 0) {
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        glBufferData(GL_ARRAY_BUFFER, instanceCapacity_, nullptr, GL_STREAM_DRAW);
    }
    instanceUsed_ = 0;
    if (++frames_ % kCollectEveryFrames == 0)
        resources_->Collect();
}

// Loads both programs, since glUniform calls affect only the one in use; ApplyShaderState can then
// switch between them without uploading again. The unlit program is left bound. GL_FALSE means the
// matrix is passed in column-major order.
void GlRenderBackend::SetMatrices(const float* viewProjection, const LightState& light) {
    for (GlProgram* program : {&lit_, &unlit_}) {
        program->Use();
        glUniformMatrix4fv(program->viewProjection, 1, GL_FALSE, viewProjection);
        glUniform3f(program->towardLight, light.towardLight.x, light.towardLight.y, light.towardLight.z);
        glUniform3f(program->lightColor, light.color.r, light.color.g, light.color.b);
        glUniform3f(program->ambient, light.ambient.r, light.ambient.g, light.ambient.b);
    }
}

void GlRenderBackend::BeginView(const ViewState& view, const LightState& light) {
    viewport_ = view.viewport;
    glViewport(view.viewport.x, view.viewport.y, view.viewport.width, view.viewport.height);
    // Clearing honours the scissor, which keeps a camera's clear inside its own viewport.
    glEnable(GL_SCISSOR_TEST);
    glScissor(view.viewport.x, view.viewport.y, view.viewport.width, view.viewport.height);
    // glClear obeys the write masks. A preceding draw whose shader does not write depth leaves the
    // depth mask off, and without this reset the depth clear would do nothing.
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    if (view.clearFlags == CameraClearFlags::SolidColor) {
        glClearColor(view.background.r, view.background.g, view.background.b, view.background.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (view.clearFlags == CameraClearFlags::Depth) {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
    // BeginOverlay switches depth testing off, so each view has to turn it back on.
    glEnable(GL_DEPTH_TEST);
    // The view matrix applies first and the projection second, as for column vectors.
    const Matrix4x4 viewProjection = view.projection * view.view;
    std::memcpy(viewProjection_, viewProjection.m, sizeof(viewProjection_));
    // Kept so that BeginOverlay can reload the uniforms with the same light.
    light_ = light;
    SetMatrices(viewProjection_, light);
}

// Sets program, blending, depth writing and culling for every draw, so no draw depends on what the
// previous shader left behind. The depth test itself belongs to BeginView and BeginOverlay.
void GlRenderBackend::ApplyShaderState(const Shader& shader) {
    (shader.lit() ? lit_ : unlit_).Use();
    switch (shader.blend()) {
        case BlendMode::Opaque:
            glDisable(GL_BLEND);
            break;
        case BlendMode::AlphaBlend:
            glEnable(GL_BLEND);
            // Alpha has its own factors so that coverage accumulates: 0.5 drawn over 0.5 gives 0.5
            // + 0.5 * 0.5 = 0.75, where the colour factors would give 0.5.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Additive:
            glEnable(GL_BLEND);
            // Colour is added in proportion to source alpha: 0.8 at alpha 0.5 over 0.3 gives 0.7.
            // The destination's alpha is left unchanged.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            break;
    }
    glDepthMask(shader.depthWrite() ? GL_TRUE : GL_FALSE);
    if (shader.cullBackFaces())
        glEnable(GL_CULL_FACE);
    else
        glDisable(GL_CULL_FACE);
}

// Draws all instances of one mesh in a single call. An empty batch or undrawable mesh is skipped,
// but the shader and texture pointers are dereferenced unchecked and must be set.
void GlRenderBackend::DrawMeshes(const MeshBatch& batch) {
    if (!batch.mesh || batch.count == 0 || !batch.mesh->IsDrawable())
        return;
    const GlResources::GpuMesh& gpu = resources_->Mesh(*batch.mesh);
    ApplyShaderState(*batch.shader);
    resources_->BindTexture(*batch.texture);

    const auto bytes = static_cast<GLsizeiptr>(batch.count * sizeof(InstanceData));
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // Capacity at least doubles and never falls below 64 KiB. With 65536 bytes of which 60000 are
    // used, a batch of 10000 does not fit, so the buffer grows to 131072 and writing restarts at
    // 0. The larger size carries over to later frames.
    if (instanceUsed_ + bytes > instanceCapacity_) {
        // Grow for the rest of the frame; draws already issued keep the old storage.
        instanceCapacity_ = std::max<GLsizeiptr>(instanceCapacity_ * 2, instanceUsed_ + bytes);
        instanceCapacity_ = std::max<GLsizeiptr>(instanceCapacity_, 64 * 1024);
        glBufferData(GL_ARRAY_BUFFER, instanceCapacity_, nullptr, GL_STREAM_DRAW);
        instanceUsed_ = 0;
    }
    glBufferSubData(GL_ARRAY_BUFFER, instanceUsed_, bytes, batch.instances);
    glBindVertexArray(gpu.vao);
    const std::size_t base = static_cast<std::size_t>(instanceUsed_);
    // Each batch starts at its own offset, so the instance attributes are pointed there before the
    // draw. The four columns lie at base + 0, 16, 32 and 48 bytes, which requires the matrix to
    // come first in InstanceData. Enabling the arrays and setting their divisors is left to the
    // mesh's vertex array.
    for (GLuint column = 0; column < 4; ++column)
        glVertexAttribPointer(GlProgram::kModel0 + column, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                              Offset(base + column * 4 * sizeof(float)));
    glVertexAttribPointer(GlProgram::kTint, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                          Offset(base + offsetof(InstanceData, tint)));
    glVertexAttribPointer(GlProgram::kTextureST, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                          Offset(base + offsetof(InstanceData, textureST)));
    glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(batch.count));
    // Moves past this batch so that the next one does not overwrite instances already submitted.
    instanceUsed_ += bytes;
    glBindVertexArray(0);
}

void GlRenderBackend::DrawDynamic(const DynamicBatch& batch) {
    if (batch.indexCount == 0 || batch.vertexCount == 0)
        return;
    ApplyShaderState(*batch.shader);
    resources_->BindTexture(*batch.texture);
    // This must precede the index upload, because the GL_ELEMENT_ARRAY_BUFFER binding comes from
    // the vertex array.
    glBindVertexArray(dynamicVao_);
    glBindBuffer(GL_ARRAY_BUFFER, dynamicVertices_);
    // glBufferData copies the data, so the caller may reuse its arrays once this returns.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.vertexCount * sizeof(DynamicVertex)),
                 batch.vertices, GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.indexCount * sizeof(std::uint32_t)),
                 batch.indices, GL_STREAM_DRAW);
    // The attributes the vertices do not carry take constant values: no normal to speak of, an
    // identity placement (the vertices are already placed), no tint, the batch's tiling.
    glVertexAttrib3f(GlProgram::kNormal, 0.0f, 0.0f, -1.0f);
    // Constant attribute values are context state and not stored in the vertex array, so they are
    // set again before each draw.
    glVertexAttrib4f(GlProgram::kModel0, 1.0f, 0.0f, 0.0f, 0.0f);
    glVertexAttrib4f(GlProgram::kModel0 + 1, 0.0f, 1.0f, 0.0f, 0.0f);
    glVertexAttrib4f(GlProgram::kModel0 + 2, 0.0f, 0.0f, 1.0f, 0.0f);
    glVertexAttrib4f(GlProgram::kModel0 + 3, 0.0f, 0.0f, 0.0f, 1.0f);
    glVertexAttrib4f(GlProgram::kTint, 1.0f, 1.0f, 1.0f, 1.0f);
    glVertexAttrib4f(GlProgram::kTextureST, batch.textureST.x, batch.textureST.y, batch.textureST.z,
                     batch.textureST.w);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
}

// Switches to pixel coordinates with the origin at the bottom-left and y up; on an 800 by 600
// target, (400, 300) lands in the centre. With depth testing off, later draws cover earlier ones.
// z has to stay within -1..1 to be visible.
void GlRenderBackend::BeginOverlay(int width, int height) {
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    const Matrix4x4 pixels =
        Matrix4x4::Ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -1.0f, 1.0f);
    std::memcpy(viewProjection_, pixels.m, sizeof(viewProjection_));
    SetMatrices(viewProjection_, light_);
}

// Limits drawing to a rectangle in pixels from the bottom-left, or lifts the limit when given
// none. It applies when a draw is issued, so geometry still being collected must be flushed before
// the rectangle changes.
void GlRenderBackend::SetClipRect(std::optional<PixelRect> rect) {
    if (!rect) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    // glScissor rejects negative sizes and would keep the old rectangle; a size of zero clips
    // everything instead.
    glScissor(rect->x, rect->y, std::max(0, rect->width), std::max(0, rect->height));
}

void GlRenderBackend::EndFrame() {
    // The blit below obeys the scissor, so a leftover clip rectangle would cut the copy to the
    // window.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    if (preserveFrames_ && framebuffer_) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        // Set only after the copy, so ReadPixels cannot succeed until a whole frame has been drawn
        // since the framebuffer was created.
        hasFrame_ = true;
    }
    LimitFramesInFlight();
}

void GlRenderBackend::LimitFramesInFlight() {
    // The fence marks the end of this frame's commands. With a limit of two, the third frame's
    // EndFrame waits here until the first is done.
    inFlight_.push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
    while (inFlight_.size() > kFramesInFlight) {
        GLsync oldest = inFlight_.front();
        inFlight_.pop_front();
        // Flushing lets the fence be reached even when nothing else submits the frame.
        constexpr GLuint64 kOneSecond = 1'000'000'000;
        // Only a timeout repeats the wait; a signalled fence or a failed wait ends the loop.
        while (glClientWaitSync(oldest, GL_SYNC_FLUSH_COMMANDS_BIT, kOneSecond) == GL_TIMEOUT_EXPIRED) {
        }
        glDeleteSync(oldest);
    }
}

// Copies the last preserved frame as tightly packed RGBA bytes, bottom row first, at the
// framebuffer's own size. Without such a frame it returns false and leaves the outputs untouched.
bool GlRenderBackend::ReadPixels(int& width, int& height, std::vector<std::uint8_t>& rgba) {
    if (!hasFrame_ || !framebuffer_)
        return false;
    width = framebufferWidth_;
    height = framebufferHeight_;
    // The cast comes first so the product is computed in size_t; 640 by 480 needs 1228800 bytes.
    rgba.resize(static_cast<std::size_t>(width) * height * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return true;
}

}  // namespace engine
