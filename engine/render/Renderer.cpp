/*
 * Carries a renderer's state into its scene record. Setters only store values and raise
 * surfaceDirty_; SyncRender later copies them into the record, while derived classes push their
 * shape through SyncShape. OnEnable takes a record from the current scene and OnDisable returns
 * it, if that scene still lives.
 */
#include "engine/render/Renderer.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/RenderScene.hpp"
#include "engine/render/Texture2D.hpp"

namespace engine {

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    material_.material = std::move(material);
    material_.owned = false;
    surfaceDirty_ = true;
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    material_.material = std::move(material);
    material_.owned = true;
    surfaceDirty_ = true;
}

Material& Renderer::material() {
    if (!material_.material) {
        material_.material = MakeDefaultMaterial();
        material_.owned = true;
        surfaceDirty_ = true;
    } else if (!material_.owned) {
        // The old material stays untouched for the others that share it. Later edits need no new
        // dirty mark, since the record points at this same object.
        auto copy = std::make_shared<Material>(*material_.material);
        copy->name = material_.material->name + " (Instance)";
        material_.material = std::move(copy);
        material_.owned = true;
        surfaceDirty_ = true;
    }
    return *material_.material;
}

std::shared_ptr<Material> Renderer::MakeDefaultMaterial() const {
    return std::make_shared<Material>(Shader::Standard());
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block) {
    block_ = block;
    const PropertySheet& sheet = block_.properties();
    // Starts from empty so a value missing from the new block does not survive from the previous
    // one.
    overrides_ = SurfaceOverrides{};
    if (const Color* c = sheet.FindColor(PropertySheet::kMainColor))
        overrides_.color = *c;
    if (const Vector4* st = sheet.FindVector("_MainTex_ST"))
        overrides_.textureST = *st;
    if (const std::shared_ptr<Texture2D>* t = sheet.FindTexture(PropertySheet::kMainTexture))
        overrides_.texture = *t;
    surfaceDirty_ = true;
}

void Renderer::SetSortingOrder(int order) {
    sortingOrder_ = order;
    surfaceDirty_ = true;
}

RenderScene* Renderer::scene() const {
    // scene_ may point at a destroyed scene; IsLive only compares the pointer and never
    // dereferences it.
    return RenderScene::IsLive(scene_, sceneSerial_) ? scene_ : nullptr;
}

void Renderer::OnEnable() {
    RenderScene& scene = RenderScene::Current();
    scene_ = &scene;
    sceneSerial_ = scene.serial();
    handle_ = AddRecord(scene);
    scene.AddClient(*this);
    // A fresh record holds defaults, and template fields write material_ without a setter, so the
    // next sync must push everything.
    pushedVersion_ = kNeverPushed;
    surfaceDirty_ = true;
}

void Renderer::OnDisable() {
    if (RenderScene* scene = this->scene()) {
        scene->RemoveClient(*this);
        if (handle_ >= 0)
            RemoveRecord(*scene, handle_);
    }
    scene_ = nullptr;
    handle_ = -1;
}

void Renderer::SyncRender(RenderScene& scene) {
    if (handle_ < 0)
        return;
    RecordBase& record = Record(scene, handle_);
    const int layer = gameObject().layer;
    // Layer 5 gives 32; a layer outside 0 to 31 gives an empty mask, which no camera matches.
    record.layerMask = layer >= 0 && layer < 32 ? 1u << layer : 0u;
    if (surfaceDirty_) {
        record.material = material_.material;
        record.overrides = overrides_;
        record.sortingOrder = sortingOrder_;
        surfaceDirty_ = false;
    }
    const std::uint64_t version = transform().version();
    const bool moved = version != pushedVersion_;
    SyncShape(scene, handle_, moved);
    pushedVersion_ = version;
}

}  // namespace engine
