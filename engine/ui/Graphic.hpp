#pragma once

#include <memory>

#include "engine/core/Behaviour.hpp"
#include "engine/math/Color.hpp"
#include "engine/math/Matrix4x4.hpp"
#include "engine/math/Rect.hpp"
#include "engine/math/Vector2.hpp"

namespace engine {

class Canvas;
class RectTransform;
class Texture2D;
class UiMesh;

// What a graphic knows about where it is drawn this frame.
struct UiDrawContext {
    // Screen pixels per canvas unit of the root canvas.
    float scaleFactor = 1.0f;
    // The object's local units to screen pixels (its Transform's world matrix).
    Matrix4x4 localToScreen = Matrix4x4::identity;
    // The object's rectangle this frame, in local units.
    Rect rect;
};

// Base of everything a canvas draws: a coloured shape in the object's rectangle, and a target
// for pointer raycasts. Drawing order is the hierarchy's order (children after their parent,
// later siblings on top). Derive and override PopulateMesh to draw something else.
class Graphic : public Behaviour {
public:
    const Color& color() const { return color_; }
    void SetColor(const Color& value);
    float alpha() const { return color_.a; }
    void SetAlpha(float value);
    // Whether pointers hit it (independent of its alpha, so a clear graphic can catch taps).
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }

    // Multipliers that widgets apply on top of the colour without changing it: a button's state
    // tint, a toggle's mark fading out.
    const Color& rendererTint() const { return rendererTint_; }
    void SetRendererTint(const Color& value) { rendererTint_ = value; }
    float rendererAlpha() const { return rendererAlpha_; }
    void SetRendererAlpha(float value) { rendererAlpha_ = value; }
    // color × tint × alpha: what the vertices get.
    Color drawColor() const;

    RectTransform* rectTransform() const;
    // The canvas it is drawn on (the nearest Canvas above or on its object), or nullptr.
    Canvas* canvas() const;

    // The texture the default geometry samples; white unless overridden.
    virtual const std::shared_ptr<Texture2D>& mainTexture() const;
    // Builds this frame's geometry in local units; the default fills the rectangle with the colour.
    virtual void PopulateMesh(UiMesh& mesh, const UiDrawContext& context);
    // A last word on a hit inside the rectangle (`local` in the object's units).
    virtual bool IsRaycastLocationValid(Vector2 local) const {
        (void)local;
        return true;
    }

    // Tells the layout that this graphic's wanted size changed (new text, new sprite).
    void SetLayoutDirty();

protected:
    Graphic() = default;

    // Adds the object's RectTransform when it has none. Overrides call this first.
    void Awake() override;
    void OnEnable() override { SetLayoutDirty(); }
    void OnDisable() override { SetLayoutDirty(); }

    template <class T, class F>
    static void DeclareGraphicFields(F& fields) {
        fields.template Add<Color>("color", static_cast<Color T::*>(&Graphic::color_))
            .template Add<bool>("raycastTarget", static_cast<bool T::*>(&Graphic::raycastTarget_));
    }

    Color color_ = Color::white;
    bool raycastTarget_ = true;

private:
    Color rendererTint_ = Color::white;
    float rendererAlpha_ = 1.0f;
};

}  // namespace engine
