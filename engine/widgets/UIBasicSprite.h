#pragma once
#include "engine/widgets/UIWidget.h"

namespace Engine {

class Texture;

// Shared drawing of sprite-like widgets: simple, sliced (nine parts, corners keep their size)
// and filled (a part of the picture shown along a direction, for bars and timers).
class UIBasicSprite : public UIWidget {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3, Advanced = 4 };
    enum class FillDirection { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    enum class Flip { Nothing = 0, Horizontally = 1, Vertically = 2, Both = 3 };

    Type type() const { return type_; }
    void type(Type t);
    FillDirection fillDirection() const { return fillDirection_; }
    void fillDirection(FillDirection d);
    // Part shown of a filled sprite, 0..1.
    float fillAmount() const { return fillAmount_; }
    void fillAmount(float f);
    // Fill from the other end.
    bool invert() const { return invert_; }
    void invert(bool on);
    Flip flip() const { return flip_; }
    void flip(Flip f);
    bool fillCenter = true;

    // Texture coordinates of what is drawn (left, bottom, right, top), v from the texture bottom.
    virtual Vector4 drawingUVs() const = 0;
    // Border of the picture in canvas units (left, bottom, right, top).
    virtual Vector4 border() const { return {}; }
    // Natural size of the picture in canvas units (the border is a part of it).
    virtual Vector2 pictureSize() const { return localSize(); }
    virtual const Texture* mainTexture() const = 0;

    void OnFill(UIGeometry& geo) override;
    void Draw(UIDrawContext& ctx) override;

protected:
    void SimpleFill(UIGeometry& geo, Vector4 v, Vector4 u, Color32 c) const;
    void SlicedFill(UIGeometry& geo, Vector4 v, Vector4 u, Color32 c) const;
    void FilledFill(UIGeometry& geo, Vector4 v, Vector4 u, Color32 c) const;

    Type type_ = Type::Simple;
    FillDirection fillDirection_ = FillDirection::Radial360;
    float fillAmount_ = 1.0f;
    bool invert_ = false;
    Flip flip_ = Flip::Nothing;
};

}  // namespace Engine
