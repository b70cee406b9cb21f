/*
 * Draws one camera's view of the scene's records. Draw opens the view, works out how large a unit
 * looks on screen, then draws opaque meshes and after them the transparent items. Opaque meshes
 * are sorted by shader, texture and mesh so that equal neighbours go out as one instanced batch;
 * transparent items are sorted into drawing order, and quads, lines and particles are built into
 * vertices by dynamic_. The item lists and screen_ are members refilled for each camera, so the
 * steps must run in the order Draw calls them.
 */
#include "engine/render/ScenePass.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>

#include "engine/core/Transform.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/RenderScene.hpp"
#include "engine/render/Texture2D.hpp"

namespace engine {
namespace {

// Used where a renderer has no material: meshes lit white, effects unlit white.
const Material& DefaultMeshMaterial() {
    static const Material material(Shader::Standard());
    return material;
}
const Material& DefaultEffectMaterial() {
    static const Material material(Shader::UnlitTransparent());
    return material;
}

const Material& MaterialOf(const RecordBase& record, const Material& fallback) {
    return record.material ? *record.material : fallback;
}

// The camera's culling mask and the record's layer mask must share a bit: mask 5 admits layers 0
// and 2.
bool Draws(const RecordBase& record, std::uint32_t mask) {
    return record.visible && (record.layerMask & mask) != 0;
}

// Distance along the view direction, not straight-line distance: it grows away from the camera and
// is negative behind it. Assumes view.forward has unit length.
float DepthAlong(const ViewBasis& view, const Vector3& point) {
    return Vector3::Dot(point - view.position, view.forward);
}

InstanceData MakeInstance(const Matrix4x4& model, const ScenePass::Surface& surface) {
    InstanceData data;
    std::memcpy(data.model, model.m, sizeof(data.model));
    data.tint = surface.tint;
    data.textureST = surface.textureST;
    return data;
}

}  // namespace

// Per-object overrides win over the material's properties, which win over the defaults: white
// tint, texture scale 1 and offset 0, white texture. The returned texture is a pointer into the
// overrides, the material or the shared white texture, so it is usable only while those stay
// unchanged.
ScenePass::Surface ScenePass::Resolve(const Material& material, const SurfaceOverrides& overrides) {
    const PropertySheet& sheet = material.properties();
    Surface surface;
    if (overrides.color) {
        surface.tint = *overrides.color;
    } else {
        const Color* c = sheet.FindColor(PropertySheet::kMainColor);
        surface.tint = c ? *c : Color::white;
    }
    if (overrides.textureST) {
        surface.textureST = *overrides.textureST;
    } else {
        const Vector4* st = sheet.FindVector("_MainTex_ST");
        surface.textureST = st ? *st : Vector4(1.0f, 1.0f, 0.0f, 0.0f);
    }
    // An override holding a null texture still counts as an override: it yields the white texture,
    // not the material's.
    const std::shared_ptr<Texture2D>* texture =
        overrides.texture ? &*overrides.texture : sheet.FindTexture(PropertySheet::kMainTexture);
    surface.texture = texture && *texture ? texture : &Texture2D::white();
    // A strip of square cells side by side in "fontTexture" shows the cell the float "frame"
    // names, counted from 1 and rounded to the nearest; a frame outside the strip shows its
    // first or last cell. Effects reveal a drawing step by step this way.
    const float* frame = sheet.FindFloat(kFrameProperty);
    const std::shared_ptr<Texture2D>* strip = sheet.FindTexture(kStripTexture);
    // Both properties come from the material alone, and a strip replaces even an overridden
    // texture and its scale and offset. A null texture or zero height skips this, which also keeps
    // the division below valid.
    if (frame != nullptr && strip != nullptr && *strip && (*strip)->height() > 0) {
        const int cells = std::max(1, (*strip)->width() / (*strip)->height());
        // A 256x64 strip has 4 cells. Frame 2.6 rounds to 3 and gives scale 0.25 and offset 0.5;
        // frame 9 is clamped to 4 and gives offset 0.75.
        const int cell = std::clamp(static_cast<int>(std::nearbyint(*frame)), 1, cells);
        surface.texture = strip;
        surface.textureST = Vector4(1.0f / static_cast<float>(cells), 1.0f,
                                    static_cast<float>(cell - 1) / static_cast<float>(cells), 0.0f);
    }
    return surface;
}

void ScenePass::Draw(RenderScene& scene, const Camera& camera, RenderBackend& backend, RenderStats& stats) {
    const Rect pixels = camera.pixelRect();
    ViewState state;
    state.view = camera.worldToCameraMatrix();
    state.projection = camera.projectionMatrix();
    state.cameraPosition = camera.transform().position();
    state.viewport = {static_cast<int>(pixels.x), static_cast<int>(pixels.y), static_cast<int>(pixels.width),
                      static_cast<int>(pixels.height)};
    state.clearFlags = camera.clearFlags();
    state.background = camera.backgroundColor();
    backend.BeginView(state, scene.light());

    const Transform& t = camera.transform();
    ViewBasis view{state.cameraPosition, t.right(), t.up(), t.forward()};
    screen_.position = view.position;
    screen_.forward = view.forward;
    screen_.orthographic = camera.orthographic();
    screen_.nearPlane = camera.nearClipPlane();
    const float viewHeight = static_cast<float>(state.viewport.height);
    // Pixels covered by one unit: at any distance for an orthographic camera (720 high, size 5:
    // 72), at distance 1 for a perspective one (720 high, 60 degrees: about 624). The 1e-6 floor
    // prevents division by zero.
    screen_.pixelsPerUnit =
        camera.orthographic() ? viewHeight / (2.0f * std::max(1e-6f, camera.orthographicSize()))
                              : viewHeight / (2.0f * std::tan(camera.fieldOfView() * Mathf::Deg2Rad * 0.5f));
    DrawOpaque(scene, camera.cullingMask(), backend, stats);
    CollectTransparent(scene, view, camera.cullingMask());
    DrawTransparent(scene, view, backend, stats);
}

const Mesh& ScenePass::ChooseDetail(const MeshRecord& record) const {
    const Mesh& mesh = *record.mesh;
    if (!mesh.lowDetail())
        return mesh;
    const Matrix4x4& m = record.localToWorld;
    const Vector3 scale = m.lossyScale();
    const float largest = std::max(std::fabs(scale.x), std::max(std::fabs(scale.y), std::fabs(scale.z)));
    // Rough size of the mesh from its bounds diagonal and its largest axis scale, with signs
    // dropped for mirrored objects. Extents of 0.5 on each axis give 1.73, or 3.46 at scale 2; at
    // 72 pixels per unit that is about 249 pixels.
    const float diameter = 2.0f * mesh.bounds().extents.magnitude() * largest;
    float pixels = diameter * screen_.pixelsPerUnit;
    if (!screen_.orthographic) {
        const float depth =
            Vector3::Dot(m.MultiplyPoint3x4(mesh.bounds().center) - screen_.position, screen_.forward);
        // Anything reaching the near plane is close enough to deserve full detail.
        pixels = depth > screen_.nearPlane ? pixels / depth : Mathf::Infinity;
    }
    return mesh.ForScreenSize(pixels);
}

void ScenePass::DrawOpaque(RenderScene& scene, std::uint32_t mask, RenderBackend& backend,
                           RenderStats& stats) {
    opaque_.clear();
    const auto& meshes = scene.meshes();
    meshes.ForEach([&](int handle, const MeshRecord& record) {
        if (!Draws(record, mask) || !record.mesh || !record.mesh->IsDrawable())
            return;
        const Material& material = MaterialOf(record, DefaultMeshMaterial());
        // Left for CollectTransparent, which applies the opposite test, so a mesh is drawn by
        // exactly one of the two.
        if (material.IsTransparent())
            return;
        const Surface surface = Resolve(material, record.overrides);
        const Mesh& mesh = ChooseDetail(record);
        // The key uses the chosen detail's serial, so near and far copies of one mesh may land in
        // different batches.
        opaque_.push_back(
            {material.shader().id(), (*surface.texture)->serial(), mesh.serial(), handle, &mesh, surface});
    });
    // Brings items that can share a draw next to each other. The handle decides between equal
    // keys, so the order within a batch does not vary from frame to frame.
    std::sort(opaque_.begin(), opaque_.end(), [](const OpaqueItem& a, const OpaqueItem& b) {
        return std::tie(a.shader, a.texture, a.meshSerial, a.handle) <
               std::tie(b.shader, b.texture, b.meshSerial, b.handle);
    });

    // Built in sorted order, so instances_[i] belongs to opaque_[i] and a batch is a plain slice
    // of the array.
    instances_.clear();
    instances_.reserve(opaque_.size());
    for (const OpaqueItem& item : opaque_)
        instances_.push_back(MakeInstance(meshes[item.handle].localToWorld, item.surface));

    for (std::size_t begin = 0; begin < opaque_.size();) {
        std::size_t end = begin + 1;
        // Extends the run while shader, texture and mesh match; keys A, A, B give slices (0, 2)
        // and (2, 1) as start and count. Tint and texture scale may differ inside a run because
        // they travel in the instance data.
        while (end < opaque_.size() && opaque_[end].shader == opaque_[begin].shader &&
               opaque_[end].texture == opaque_[begin].texture &&
               opaque_[end].meshSerial == opaque_[begin].meshSerial)
            ++end;
        const MeshRecord& first = meshes[opaque_[begin].handle];
        MeshBatch batch;
        batch.mesh = opaque_[begin].mesh;
        batch.shader = &MaterialOf(first, DefaultMeshMaterial()).shader();
        batch.texture = opaque_[begin].surface.texture;
        batch.instances = instances_.data() + begin;
        batch.count = end - begin;
        backend.DrawMeshes(batch);
        ++stats.meshBatches;
        stats.meshInstances += static_cast<int>(batch.count);
        begin = end;
    }
}

void ScenePass::CollectTransparent(RenderScene& scene, const ViewBasis& view, std::uint32_t mask) {
    transparent_.clear();
    scene.meshes().ForEach([&](int handle, const MeshRecord& record) {
        if (!Draws(record, mask) || !record.mesh || !record.mesh->IsDrawable())
            return;
        const Material& material = MaterialOf(record, DefaultMeshMaterial());
        if (!material.IsTransparent())
            return;
        const Vector3 center = record.localToWorld.MultiplyPoint3x4(record.mesh->bounds().center);
        transparent_.push_back(
            {material.renderQueue(), record.sortingOrder, DepthAlong(view, center), Kind::Mesh, handle});
    });
    // Quads, lines and particles are collected whatever their material says; only meshes are split
    // by IsTransparent.
    scene.quads().ForEach([&](int handle, const QuadRecord& record) {
        if (!Draws(record, mask))
            return;
        const Material& material = MaterialOf(record, DefaultEffectMaterial());
        transparent_.push_back({material.renderQueue(), record.sortingOrder,
                                DepthAlong(view, record.localToWorld.GetPosition()), Kind::Quad, handle});
    });
    scene.lines().ForEach([&](int handle, const LineRecord& record) {
        // A line needs two points to have a segment; the test also keeps the average below from
        // dividing by zero.
        if (!Draws(record, mask) || record.points.size() < 2)
            return;
        Vector3 sum;
        for (const Vector3& p : record.points)
            sum += p;
        const Material& material = MaterialOf(record, DefaultEffectMaterial());
        transparent_.push_back({material.renderQueue(), record.sortingOrder,
                                DepthAlong(view, sum / static_cast<float>(record.points.size())), Kind::Line,
                                handle});
    });
    scene.particles().ForEach([&](int handle, const ParticleRecord& record) {
        if (!Draws(record, mask) || record.particles.empty())
            return;
        const Material& material = MaterialOf(record, DefaultEffectMaterial());
        transparent_.push_back({material.renderQueue(), record.sortingOrder, DepthAlong(view, record.center),
                                Kind::Particles, handle});
    });
    // Far to near within a queue and sorting order; ties keep a stable order so nothing flickers.
    std::stable_sort(transparent_.begin(), transparent_.end(),
                     [](const TransparentItem& a, const TransparentItem& b) {
                         // With equal queues, an item of sorting order 1 draws after one of order
                         // 0 even if it is farther away; depth decides only within one order, so
                         // 12 draws before 5.
                         if (a.queue != b.queue)
                             return a.queue < b.queue;
                         if (a.sortingOrder != b.sortingOrder)
                             return a.sortingOrder < b.sortingOrder;
                         return a.depth > b.depth;
                     });
}

void ScenePass::DrawTransparentMesh(RenderScene& scene, int handle, RenderBackend& backend,
                                    RenderStats& stats) {
    const MeshRecord& record = scene.meshes()[handle];
    const Material& material = MaterialOf(record, DefaultMeshMaterial());
    const Surface surface = Resolve(material, record.overrides);
    // Reuses the buffer of DrawOpaque, which has finished with it by now. One instance per draw
    // keeps the back-to-front order.
    instances_.clear();
    instances_.push_back(MakeInstance(record.localToWorld, surface));
    MeshBatch batch;
    batch.mesh = &ChooseDetail(record);
    batch.shader = &material.shader();
    batch.texture = surface.texture;
    batch.instances = instances_.data();
    batch.count = 1;
    backend.DrawMeshes(batch);
    ++stats.meshBatches;
    ++stats.meshInstances;
}

void ScenePass::DrawTransparent(RenderScene& scene, const ViewBasis& view, RenderBackend& backend,
                                RenderStats& stats) {
    // The counts restart per camera because they are added to the frame's stats at the end.
    dynamic_.ResetCounts();
    for (const TransparentItem& item : transparent_) {
        switch (item.kind) {
            case Kind::Mesh:
                // A mesh goes straight to the backend, so the vertices gathered so far, which sort
                // before it, must be sent first.
                dynamic_.Flush(backend);
                DrawTransparentMesh(scene, item.handle, backend, stats);
                break;
            case Kind::Quad: {
                const QuadRecord& quad = scene.quads()[item.handle];
                const Material& material = MaterialOf(quad, DefaultEffectMaterial());
                const Surface surface = Resolve(material, quad.overrides);
                // The quad's own texture wins even over an overridden one, but the scale and
                // offset still come from the resolved surface.
                const std::shared_ptr<Texture2D>& texture = quad.texture ? quad.texture : *surface.texture;
                dynamic_.Use(backend, material.shader(), texture, surface.textureST);
                const Color color = quad.color * surface.tint;
                if (quad.faceCamera) {
                    const Matrix4x4& m = quad.localToWorld;
                    const Vector3 scale = m.lossyScale();
                    const Rect& r = quad.local;
                    // The quad's own offset from its pivot, in the view plane.
                    const Vector3 center = m.GetPosition() + view.right * (r.center().x * scale.x) +
                                           view.up * (r.center().y * scale.y);
                    // The object's rotation plays no part: a 1 by 1 rectangle centred at (0, 0.5)
                    // with scale 2 becomes 2 by 2, centred 1 unit along view.up.
                    dynamic_.AddFacingQuad(view, center, r.width * scale.x, r.height * scale.y,
                                           quad.rotationDegrees, quad.uv, color);
                } else {
                    const Rect& r = quad.local;
                    const Vector3 corners[4] = {
                        quad.localToWorld.MultiplyPoint3x4({r.xMin(), r.yMin(), 0.0f}),
                        quad.localToWorld.MultiplyPoint3x4({r.xMax(), r.yMin(), 0.0f}),
                        quad.localToWorld.MultiplyPoint3x4({r.xMax(), r.yMax(), 0.0f}),
                        quad.localToWorld.MultiplyPoint3x4({r.xMin(), r.yMax(), 0.0f})};
                    dynamic_.AddQuad(corners, quad.uv, color);
                }
                break;
            }
            case Kind::Line: {
                const LineRecord& line = scene.lines()[item.handle];
                const Material& material = MaterialOf(line, DefaultEffectMaterial());
                const Surface surface = Resolve(material, line.overrides);
                dynamic_.Use(backend, material.shader(), *surface.texture, surface.textureST);
                dynamic_.AddRibbon(view, line, surface.tint);
                break;
            }
            case Kind::Particles: {
                const ParticleRecord& system = scene.particles()[item.handle];
                const Material& material = MaterialOf(system, DefaultEffectMaterial());
                const Surface surface = Resolve(material, system.overrides);
                dynamic_.Use(backend, material.shader(), *surface.texture, surface.textureST);
                const Rect fullUv(0.0f, 0.0f, 1.0f, 1.0f);
                for (const ParticleVertex& p : system.particles)
                    dynamic_.AddFacingQuad(view, p.position, p.size, p.size, p.rotationDegrees, fullUv,
                                           p.color * surface.tint);
                break;
            }
        }
    }
    // Sends what is left after the last item, and must precede the reads of batches and vertices
    // so they include it.
    dynamic_.Flush(backend);
    stats.dynamicBatches += dynamic_.batches();
    stats.dynamicVertices += dynamic_.verticesSent();
}

}  // namespace engine
