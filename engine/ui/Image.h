#pragma once
// A picture on a canvas, drawn into its node's rectangle: whole, as a
// nine-slice, or filled part way (a ring that fills while a button is held).

#include "engine/render/Sprite.h"
#include "engine/render/SpriteDraw.h"
#include "engine/ui/Graphic.h"

namespace Tolvo::Engine {

enum class ImageType { Simple, Sliced, Filled, Tiled };

class Image : public Graphic {
public:
    static void Describe(Type<Image>& type) {
        DescribeBase(type);
        type.Setting("sprite", &Image::sprite)
            .Setting("type", &Image::imageType)
            .Setting("preserveAspect", &Image::preserveAspect)
            .Setting("fillMethod", &Image::fillMethod)
            .Setting("fillAmount", &Image::fillAmount)
            .Setting("fillOrigin", &Image::fillOrigin)
            .Setting("fillClockwise", &Image::fillClockwise)
            .Setting("nativeSize", &Image::nativeSize);
    }
    void Awake() override;
    void Draw(const CanvasDraw& draw) override;

    const SpriteRef& GetSprite() const { return sprite; }
    void SetSprite(const SpriteRef& picture) { sprite = picture; }
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount);
    /// Sizes the rectangle to the picture's own size.
    void SetNativeSize();
    bool Enabled() const { return Component::Enabled(); }

private:
    SpriteRef sprite;
    ImageType imageType = ImageType::Simple;
    bool preserveAspect = false;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool nativeSize = false;
};

/// Shows a texture that code fills, such as a video's frames.
class RawImage : public Graphic {
public:
    static void Describe(Type<RawImage>& type) {
        DescribeBase(type);
        type.Setting("texture", &RawImage::textureName);
    }
    void Draw(const CanvasDraw& draw) override;
    /// The render texture shown, by name.
    const std::string& TextureName() const { return textureName; }

private:
    std::string textureName;
};

}  // namespace Tolvo::Engine
