#pragma once

#include <memory>
#include <utility>

#include "engine/ui/Graphic.hpp"
#include "engine/ui/LayoutInterfaces.hpp"
#include "engine/ui/UiSprites.hpp"

namespace engine {

class Sprite;

enum class ImageType {
    Simple,  // the sprite stretched over the rectangle
    Filled,  // a part of it, by fillMethod and fillAmount (bars, cooldown dials)
};

// How a Filled image shows fillAmount. fillOrigin says where the fill starts:
//   Horizontal: 0 left, 1 right.           Vertical: 0 bottom, 1 top.
//   Radial90 (around a corner): 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right.
//   Radial180 (around an edge's middle): 0 bottom, 1 left, 2 top, 3 right.
//   Radial360 (around the centre, starting from the middle of an edge): 0 bottom, 1 right, 2 top, 3 left.
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

template <>
struct EnumNames<ImageType> {
    static constexpr bool defined = true;
    static constexpr std::pair<ImageType, const char*> values[] = {{ImageType::Simple, "Simple"},
                                                                   {ImageType::Filled, "Filled"}};
};

template <>
struct EnumNames<FillMethod> {
    static constexpr bool defined = true;
    static constexpr std::pair<FillMethod, const char*> values[] = {{FillMethod::Horizontal, "Horizontal"},
                                                                    {FillMethod::Vertical, "Vertical"},
                                                                    {FillMethod::Radial90, "Radial90"},
                                                                    {FillMethod::Radial180, "Radial180"},
                                                                    {FillMethod::Radial360, "Radial360"}};
};

// A sprite (or, without one, a plain rectangle of its colour) on a screen widget. In templates
// the type is "imageType" ("type" names the component).
class Image final : public Graphic, public ILayoutElement {
public:
    Image();

    const std::shared_ptr<Sprite>& sprite() const { return sprite_.Get(); }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    const std::string& spritePath() const { return sprite_.path(); }
    // Shown instead of the sprite while set (a button's pressed look).
    const std::shared_ptr<Sprite>& overrideSprite() const { return overrideSprite_; }
    void SetOverrideSprite(std::shared_ptr<Sprite> sprite);
    const std::shared_ptr<Sprite>& activeSprite() const;

    ImageType type() const { return type_; }
    void SetType(ImageType value) { type_ = value; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod value) { fillMethod_ = value; }
    // 0..1; values outside are clamped.
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float value);
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int value) { fillOrigin_ = value; }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool value) { fillClockwise_ = value; }
    // Keep the sprite's aspect inside the rectangle, centred.
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool value) { preserveAspect_ = value; }

    // Sizes the rectangle to the sprite's pixels (scaled by the canvas's reference pixels per
    // unit over the sprite's), with both anchors at anchorMin.
    void SetNativeSize();

    const std::shared_ptr<Texture2D>& mainTexture() const override;
    void PopulateMesh(UiMesh& mesh, const UiDrawContext& context) override;

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return 0.0f; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override { return 0.0f; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1.0f; }
    int layoutPriority() const override { return 0; }

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        DeclareGraphicFields<Image>(fields);
        fields.Add("sprite", &Image::sprite_)
            .Add("imageType", &Image::type_)
            .Add("preserveAspect", &Image::preserveAspect_)
            .Add("fillMethod", &Image::fillMethod_)
            .Add("fillAmount", &Image::fillAmount_)
            .Add("fillOrigin", &Image::fillOrigin_)
            .Add("fillClockwise", &Image::fillClockwise_);
    }

private:
    Vector2 NativeSize() const;
    void AddFilled(UiMesh& mesh, const Rect& rect, const Rect& uv, const Color& color) const;

    SpriteRef sprite_;
    std::shared_ptr<Sprite> overrideSprite_;
    ImageType type_ = ImageType::Simple;
    bool preserveAspect_ = false;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1.0f;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
};

}  // namespace engine
