/*
 * Supplies the default drawing of a widget: its rectangle filled with one colour over a white
 * texture. PopulateMesh gets the texture through the virtual mainTexture, so a subclass that
 * overrides only that keeps this geometry. The colour is combined at draw time, which leaves the
 * stored colour untouched by tint and fade.
 */
#include "engine/ui/Graphic.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/LayoutRebuilder.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiMesh.hpp"

namespace engine {

void Graphic::Awake() {
    RequireRectTransform(gameObject());
}

void Graphic::SetColor(const Color& value) {
    color_ = value;
}

void Graphic::SetAlpha(float value) {
    color_.a = value;
}

Color Graphic::drawColor() const {
    Color c = color_ * rendererTint_;
    c.a *= rendererAlpha_;
    return c;
}

RectTransform* Graphic::rectTransform() const {
    return gameObject().GetComponent<RectTransform>();
}

Canvas* Graphic::canvas() const {
    return gameObject().GetComponentInParent<Canvas>();
}

const std::shared_ptr<Texture2D>& Graphic::mainTexture() const {
    return Texture2D::white();
}

void Graphic::PopulateMesh(UiMesh& mesh, const UiDrawContext& context) {
    mesh.SetTexture(mainTexture());
    mesh.AddRect(context.rect, Rect(0.0f, 0.0f, 1.0f, 1.0f), drawColor());
}

// An object without a RectTransform has no layout to rebuild, so the call then does nothing.
void Graphic::SetLayoutDirty() {
    if (RectTransform* rt = rectTransform())
        LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

}  // namespace engine
