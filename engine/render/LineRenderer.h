#pragma once
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/Image.h"
#include "engine/render/WorldRenderer.h"

namespace Engine {

class Texture;

// A polyline through positions, of one width and colour, with round joins and ends.
// The software renderer is slow at raw geometry, so the line is rasterised once into a texture
// of its on-screen shape and drawn as one copy; it is rasterised again only when that shape
// changes (positions, width or zoom), not when the camera merely moves.
class LineRenderer : public WorldRenderer {
public:
    float width = 0.1f;          // world units
    Color color = Color::white();
    bool useWorldSpace = true;   // false: positions are in the object's local space
    bool loop = false;           // also joins the last position to the first

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Grows with copies of the last position (or the origin), or drops positions from the end.
    void positionCount(int count);
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
    const std::vector<Vector3>& GetPositions() const { return positions_; }
    // Throws std::out_of_range for an index outside the positions.
    Vector3 GetPosition(int index) const;
    void SetPosition(int index, Vector3 position);

    Bounds bounds() const override;
    void Draw(const DrawContext& ctx) const override;

    // How often the line's picture has been rasterised.
    int rasterCount() const { return rasterCount_; }

    // White, anti-aliased coverage of the segments between consecutive points (pixel space,
    // y down) on a width x height picture.
    static Image Rasterise(const std::vector<Vector2>& points, bool closed, float widthPx, int width, int height);

private:
    std::vector<Vector3> WorldPositions() const;

    std::vector<Vector3> positions_;
    struct Cache {
        std::vector<Vector2> shape;  // points relative to the picture, quantised
        float widthPx = 0;
        bool closed = false;
        std::shared_ptr<Texture> texture;
    };
    mutable Cache cache_;
    mutable int rasterCount_ = 0;
};

}  // namespace Engine
