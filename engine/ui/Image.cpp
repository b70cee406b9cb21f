/*
 * Draws a sprite, or a plain coloured rectangle without one, and reports the sprite's natural size
 * to the layout. Texture, size and geometry all ask activeSprite, so an override replaces them
 * together. PopulateMesh fits the aspect before cutting the fill, so the fill amount applies to
 * the fitted picture, not to the whole widget.
 */
#include "engine/ui/Image.hpp"

#include "engine/render/Sprite.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/FillGeometry.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiMesh.hpp"

namespace engine {

Image::Image() = default;

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    // Setting the same sprite again is skipped only while the reference has no path.
    if (sprite_.Get() == sprite && sprite_.path().empty())
        return;
    sprite_.Set(std::move(sprite));
    SetLayoutDirty();
}

void Image::SetOverrideSprite(std::shared_ptr<Sprite> sprite) {
    overrideSprite_ = std::move(sprite);
}

const std::shared_ptr<Sprite>& Image::activeSprite() const {
    return overrideSprite_ ? overrideSprite_ : sprite_.Get();
}

void Image::SetFillAmount(float value) {
    fillAmount_ = Mathf::Clamp01(value);
}

const std::shared_ptr<Texture2D>& Image::mainTexture() const {
    const std::shared_ptr<Sprite>& sprite = activeSprite();
    return sprite && sprite->texture() ? sprite->texture() : Texture2D::white();
}

Vector2 Image::NativeSize() const {
    const std::shared_ptr<Sprite>& sprite = activeSprite();
    if (!sprite)
        return Vector2::zero;
    const Canvas* c = canvas();
    const float reference = c ? c->referencePixelsPerUnit() : 100.0f;
    // A sprite 200 pixels wide at 50 pixels per unit, with a reference of 100, gives 0.5 and so a
    // width of 400. A density of zero or less falls back to 1, which avoids dividing by zero.
    const float pixelsPerUnit = sprite->pixelsPerUnit() > 0.0f ? sprite->pixelsPerUnit() / reference : 1.0f;
    return sprite->rect().size() / pixelsPerUnit;
}

float Image::preferredWidth() const {
    return NativeSize().x;
}

float Image::preferredHeight() const {
    return NativeSize().y;
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !activeSprite())
        return;
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(NativeSize());
    SetLayoutDirty();
}

void Image::PopulateMesh(UiMesh& mesh, const UiDrawContext& context) {
    const std::shared_ptr<Sprite>& sprite = activeSprite();
    Rect rect = context.rect;
    const Rect uv = sprite ? sprite->uv() : Rect(0.0f, 0.0f, 1.0f, 1.0f);
    // The height checks protect the two divisions. A 200 by 100 sprite in a 100 by 100 rectangle
    // has aspect 2 against 1, so the height becomes 50 and y moves by 25 to centre it.
    if (preserveAspect_ && sprite && sprite->rect().height > 0.0f && rect.height > 0.0f) {
        const float spriteAspect = sprite->rect().width / sprite->rect().height;
        const float rectAspect = rect.width / rect.height;
        if (spriteAspect > rectAspect) {
            const float height = rect.width / spriteAspect;
            rect.y += (rect.height - height) / 2.0f;
            rect.height = height;
        } else {
            const float width = rect.height * spriteAspect;
            rect.x += (rect.width - width) / 2.0f;
            rect.width = width;
        }
    }
    mesh.SetTexture(mainTexture());
    const Color color = drawColor();
    if (type_ == ImageType::Filled)
        AddFilledRect(mesh, rect, uv, color, fillMethod_, fillAmount_, fillOrigin_, fillClockwise_);
    else
        mesh.AddRect(rect, uv, color);
}

}  // namespace engine
