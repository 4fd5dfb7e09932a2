#pragma once
#include <memory>
#include <string>

namespace Engine {

struct DrawContext;
class Texture;
class UIWidget;
struct UIGeometry;

// What widgets draw through. The UI drawer implements it over the render layer; tests may
// implement it to record draws.
class UIDrawContext {
public:
    virtual ~UIDrawContext() = default;
    // Draws the widget's quads (local space) with a texture, or flat colour when it is null.
    virtual void DrawGeometry(UIWidget& widget, const UIGeometry& geo, const Texture* texture) = 0;
    // Window pixels per canvas unit of what is being drawn (text is rasterised at this scale).
    virtual float pixelsPerUnit() const = 0;
    // A cached texture of text (white glyphs) at a pixel size; lines split at '\n' and lined up by
    // align (0 left, 1 centre, 2 right). Null when text cannot be drawn here.
    virtual std::shared_ptr<Texture> TextTexture(const std::string& text, const std::string& font, int pixelSize,
                                                 int align, float lineSpacingPx) = 0;
    // The render layer's context of the camera being drawn, for widgets that host a world
    // renderer (particles) and draw it in their place; null when drawing without one.
    virtual const DrawContext* renderContext() const { return nullptr; }
};

}  // namespace Engine
