/*
 * Turns the draw items of a canvas into batched draw calls. The overlay pass that Attach registers
 * updates and paints the scene's root canvases in order. Paint builds each graphic's mesh, moves
 * it to the screen and cuts it into runs of one texture and clip; AssignDepths works out which
 * runs may be drawn ahead of others, and Batcher joins neighbours in the sorted result. The
 * working buffers are static and shared by all canvases, so one Paint must finish before another
 * starts.
 */
#include "engine/ui/CanvasPainter.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Guard.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/RenderBackend.hpp"
#include "engine/render/RenderScene.hpp"
#include "engine/render/Shader.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/UiMesh.hpp"

namespace engine {
namespace {

// Records a scene's overlay pass. The serial tells a scene that is gone from a later one at the
// same address.
struct PassEntry {
    RenderScene* scene;
    std::uint64_t serial;
    int id;
};

std::vector<PassEntry>& Passes() {
    static std::vector<PassEntry> passes;
    return passes;
}

// Runs before each search of the list; otherwise a new scene at a dead one's address would seem to
// have a pass already.
void PruneDead() {
    std::erase_if(Passes(), [](const PassEntry& e) { return !RenderScene::IsLive(e.scene, e.serial); });
}

PixelRect ToPixels(const Rect& r) {
    // Rounds outwards so that partly covered edge pixels stay inside: 10.3 to 20.2 becomes 10 to
    // 21, a width of 11.
    const int x0 = static_cast<int>(std::floor(r.xMin()));
    const int y0 = static_cast<int>(std::floor(r.yMin()));
    const int x1 = static_cast<int>(std::ceil(r.xMax()));
    const int y1 = static_cast<int>(std::ceil(r.yMax()));
    return PixelRect{x0, y0, x1 - x0, y1 - y0};
}

// Collects consecutive runs with one texture and one clip rectangle into one draw.
class Batcher final {
public:
    Batcher(RenderBackend& backend, const std::vector<Rect>& clips, std::vector<DynamicVertex>& vertices,
            std::vector<std::uint32_t>& indices)
        : backend_(backend), clips_(clips), vertices_(vertices), indices_(indices) {
        vertices_.clear();
        indices_.clear();
    }

    void Use(const std::shared_ptr<Texture2D>& texture, int clip) {
        if (texture == texture_ && clip == clip_)
            return;
        // What has been collected belongs to the old texture and clip, so it must be drawn before
        // either changes.
        Flush();
        if (clip != clip_) {
            if (clip >= 0)
                backend_.SetClipRect(ToPixels(clips_[static_cast<std::size_t>(clip)]));
            else
                backend_.SetClipRect(std::nullopt);
            clip_ = clip;
        }
        texture_ = texture;
    }

    void Append(const DynamicVertex* vertices, std::size_t vertexCount, const std::uint32_t* indices,
                std::size_t indexCount) {
        // A run's indices count from its own first vertex. Behind 8 collected vertices, a quad's 0
        // to 3 become 8 to 11.
        const auto base = static_cast<std::uint32_t>(vertices_.size());
        vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
        for (std::size_t i = 0; i < indexCount; ++i)
            indices_.push_back(base + indices[i]);
    }

    void Flush() {
        if (indices_.empty())
            return;
        DynamicBatch batch;
        batch.shader = &Shader::Sprites();
        // The batch only points at the texture and the buffers, so they are left alone until
        // DrawDynamic returns.
        batch.texture = &texture_;
        batch.vertices = vertices_.data();
        batch.vertexCount = vertices_.size();
        batch.indices = indices_.data();
        batch.indexCount = indices_.size();
        backend_.DrawDynamic(batch);
        vertices_.clear();
        indices_.clear();
    }

    void Finish() {
        Flush();
        // Leaves the backend unclipped, which is the state the next Batcher assumes when it starts
        // with clip -1.
        if (clip_ >= 0)
            backend_.SetClipRect(std::nullopt);
        clip_ = -1;
    }

private:
    RenderBackend& backend_;
    const std::vector<Rect>& clips_;
    std::vector<DynamicVertex>& vertices_;
    std::vector<std::uint32_t>& indices_;
    std::shared_ptr<Texture2D> texture_ = Texture2D::white();
    int clip_ = -1;
};

// One texture's part of one graphic, moved to the screen.
struct PaintRun {
    // Null until all runs are collected, then points into Scratch::textures.
    const std::shared_ptr<Texture2D>* texture;
    int clip;
    // Positions in the shared arrays rather than pointers, because the arrays can move as they
    // grow.
    std::size_t firstVertex;
    std::size_t vertexCount;
    std::size_t firstIndex;
    std::size_t indexCount;
    Rect bounds;
    int depth = 0;
    int key = 0;  // the same for runs that can share a draw (texture and clip)
};

// The frame's geometry, kept between frames so painting allocates nothing once warm.
struct Scratch {
    UiMesh mesh;
    std::vector<std::shared_ptr<Texture2D>> textures;
    std::vector<DynamicVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<PaintRun> runs;
    std::vector<std::size_t> order;
    // For each screen cell, the indices of the runs placed so far that touch it.
    std::vector<std::vector<int>> grid;
    std::vector<DynamicVertex> batchVertices;
    std::vector<std::uint32_t> batchIndices;
};

Scratch& TheScratch() {
    static Scratch scratch;
    return scratch;
}

constexpr float kGridCell = 64.0f;

// Gives each run a depth: one more than the deepest earlier run it overlaps that cannot share
// its draw, or as deep as an overlapped one that can. Runs of one depth never overlap runs of
// another key at that depth, so sorting by (depth, key) keeps the picture while drawing each
// texture's runs of a depth in one batch. A screen grid keeps the overlap search local.
void AssignDepths(Scratch& s, Vector2 screen) {
    // At least one column and one row, so the clamps below have a valid range even for a screen
    // without area.
    const int columns = std::max(1, static_cast<int>(std::ceil(screen.x / kGridCell)));
    const int rows = std::max(1, static_cast<int>(std::ceil(screen.y / kGridCell)));
    s.grid.resize(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
    // Clearing keeps each cell's memory for the next canvas.
    for (auto& cell : s.grid)
        cell.clear();
    for (std::size_t i = 0; i < s.runs.size(); ++i) {
        PaintRun& run = s.runs[i];
        // Parts beyond the screen count towards the edge cells, so runs that overlap out there
        // still meet in a cell.
        const int x0 = std::clamp(static_cast<int>(run.bounds.xMin() / kGridCell), 0, columns - 1);
        const int x1 = std::clamp(static_cast<int>(run.bounds.xMax() / kGridCell), 0, columns - 1);
        const int y0 = std::clamp(static_cast<int>(run.bounds.yMin() / kGridCell), 0, rows - 1);
        const int y1 = std::clamp(static_cast<int>(run.bounds.yMax() / kGridCell), 0, rows - 1);
        // Say icon A has a label B over it and icon C stands apart, with A and C sharing a key. A
        // and C get depth 0 and B gets 1, so the order becomes A, C, B and both icons go into one
        // draw.
        int depth = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                for (int j : s.grid[static_cast<std::size_t>(y * columns + x)]) {
                    const PaintRun& other = s.runs[static_cast<std::size_t>(j)];
                    // Two runs can share several cells and meet more than once; taking the maximum
                    // makes the repeats harmless.
                    if (other.bounds.Overlaps(run.bounds))
                        depth = std::max(depth, other.depth + (other.key == run.key ? 0 : 1));
                }
        // Stored before the run enters the grid, since later runs build on this depth. Entering it
        // only after the search also keeps a run from meeting itself.
        run.depth = depth;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                s.grid[static_cast<std::size_t>(y * columns + x)].push_back(static_cast<int>(i));
    }
}

}  // namespace

void CanvasPainter::Attach(RenderScene& scene) {
    PruneDead();
    for (const PassEntry& e : Passes())
        if (e.scene == &scene)
            return;
    RenderScene* target = &scene;
    const int id = scene.AddOverlayPass([target](RenderBackend& backend, int width, int height) {
        // The list is fetched anew each time the pass runs, so a canvas enabled later joins in
        // without a pass of its own.
        for (Canvas* canvas : Canvas::RootCanvases(*target)) {
            // Updates at the size the pass was given, so the items painted next fit the target.
            canvas->UpdateCanvas(width, height);
            Paint(*canvas, backend);
        }
    });
    Passes().push_back({&scene, scene.serial(), id});
}

void CanvasPainter::Detach(RenderScene& scene) {
    PruneDead();
    for (auto it = Passes().begin(); it != Passes().end(); ++it)
        if (it->scene == &scene) {
            scene.RemoveOverlayPass(it->id);
            Passes().erase(it);
            // Attach adds no second entry for a scene, so one match is enough, and the erased
            // iterator must not be advanced.
            return;
        }
}

void CanvasPainter::Paint(const Canvas& canvas, RenderBackend& backend) {
    Scratch& s = TheScratch();
    s.textures.clear();
    s.vertices.clear();
    s.indices.clear();
    s.runs.clear();
    const std::vector<Rect>& clips = canvas.clipRects();
    const Rect screen(Vector2::zero, canvas.screenSize());
    UiDrawContext context;
    context.scaleFactor = canvas.scaleFactor();

    // Every graphic's geometry, moved to the screen, in drawing order.
    std::vector<std::pair<const Texture2D*, int>> keys;
    for (const Canvas::DrawItem& item : canvas.drawItems()) {
        // The items date from the last update; a graphic destroyed or disabled since then is
        // skipped.
        Graphic* graphic = item.graphic.Get();
        if (!graphic || !graphic->isActiveAndEnabled())
            continue;
        // Clipped away entirely: a scroll view's rows outside its viewport cost nothing.
        const Rect* clip = item.clip >= 0 ? &clips[static_cast<std::size_t>(item.clip)] : nullptr;
        if (clip && !clip->Overlaps(item.screenBounds))
            continue;
        s.mesh.Clear();
        context.rect = item.rect;
        context.localToScreen = graphic->transform().localToWorldMatrix();
        Guarded(*graphic, "PopulateMesh", [&] { graphic->PopulateMesh(s.mesh, context); });
        const auto& runs = s.mesh.runs();
        for (std::size_t r = 0; r < runs.size(); ++r) {
            const UiMesh::Run& run = runs[r];
            if (run.indexCount == 0)
                continue;
            // A run's vertices end where the next run's begin, or at the end of the mesh. Runs
            // starting at 0 and 4 in a mesh of 10 vertices have 4 and 6.
            const std::size_t end = r + 1 < runs.size() ? runs[r + 1].firstVertex : s.mesh.vertices().size();
            PaintRun out{
                nullptr,        item.clip, s.vertices.size(), end - run.firstVertex, s.indices.size(),
                run.indexCount, Rect()};
            // Starts inside out, so the first vertex sets all four edges.
            float xMin = Mathf::Infinity, yMin = Mathf::Infinity;
            float xMax = Mathf::NegativeInfinity, yMax = Mathf::NegativeInfinity;
            for (std::size_t v = run.firstVertex; v < end; ++v) {
                const UiMesh::Vertex& source = s.mesh.vertices()[v];
                const Vector3 p = context.localToScreen.MultiplyPoint3x4(
                    Vector3(source.position.x, source.position.y, 0.0f));
                // Only x and y are kept, so a widget turned out of the screen plane is drawn flat,
                // without perspective.
                s.vertices.push_back(DynamicVertex{Vector3(p.x, p.y, 0.0f), source.color, source.uv});
                xMin = std::min(xMin, p.x);
                yMin = std::min(yMin, p.y);
                xMax = std::max(xMax, p.x);
                yMax = std::max(yMax, p.y);
            }
            out.bounds = Rect::MinMaxRect(xMin, yMin, xMax, yMax);
            // What is off the screen or outside its clip is never seen.
            if (!out.bounds.Overlaps(screen) || (clip && !clip->Overlaps(out.bounds))) {
                // The vertices were added while the bounds were being measured, so they are taken
                // back. The indices are copied only after this test and need no undoing.
                s.vertices.resize(out.firstVertex);
                continue;
            }
            for (std::size_t i = run.firstIndex; i < run.firstIndex + run.indexCount; ++i)
                s.indices.push_back(s.mesh.indices()[i]);
            const Texture2D* texture = run.texture ? run.texture.get() : Texture2D::white().get();
            const auto key = std::make_pair(texture, item.clip);
            auto known = std::find(keys.begin(), keys.end(), key);
            // The key is the pair's position in the list. Textures are added in step with the
            // pairs, so the same number finds the texture; one texture under two clips gets two
            // keys.
            out.key = static_cast<int>(known - keys.begin());
            if (known == keys.end()) {
                keys.push_back(key);
                // This shared copy holds the texture until drawing, after the mesh has been reused
                // for the next graphic.
                s.textures.push_back(run.texture ? run.texture : Texture2D::white());
            }
            s.runs.push_back(out);
        }
    }
    // Done only now because the texture list can move while it grows, which would leave earlier
    // pointers dangling.
    for (PaintRun& run : s.runs)
        run.texture = &s.textures[static_cast<std::size_t>(run.key)];

    AssignDepths(s, canvas.screenSize());
    s.order.resize(s.runs.size());
    for (std::size_t i = 0; i < s.order.size(); ++i)
        s.order[i] = i;
    // Must be stable: runs of the same depth and key may overlap each other, and only their
    // original order says which is on top.
    std::stable_sort(s.order.begin(), s.order.end(), [&s](std::size_t a, std::size_t b) {
        const PaintRun& x = s.runs[a];
        const PaintRun& y = s.runs[b];
        return x.depth != y.depth ? x.depth < y.depth : x.key < y.key;
    });

    Batcher batcher(backend, clips, s.batchVertices, s.batchIndices);
    for (std::size_t index : s.order) {
        const PaintRun& run = s.runs[index];
        batcher.Use(*run.texture, run.clip);
        batcher.Append(s.vertices.data() + run.firstVertex, run.vertexCount,
                       s.indices.data() + run.firstIndex, run.indexCount);
    }
    // Draws the last batch, which no later change of texture or clip would push out.
    batcher.Finish();
}

}  // namespace engine
