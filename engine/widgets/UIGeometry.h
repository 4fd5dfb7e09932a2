#pragma once
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace Engine {

// The geometry a widget fills: quads of four vertices each, in the order bottom-left,
// top-left, top-right, bottom-right, in the widget's local space. uvs are texture coordinates
// with v counted from the texture's bottom.
struct UIGeometry {
    std::vector<Vector3> verts;
    std::vector<Vector2> uvs;
    std::vector<Color32> cols;

    void Clear() {
        verts.clear();
        uvs.clear();
        cols.clear();
    }
    bool hasVertices() const { return !verts.empty(); }
    size_t quadCount() const { return verts.size() / 4; }
    void AddQuad(Vector2 v0, Vector2 v1, Vector2 v2, Vector2 v3, Vector2 t0, Vector2 t1, Vector2 t2, Vector2 t3,
                 Color32 c) {
        verts.insert(verts.end(), {Vector3(v0), Vector3(v1), Vector3(v2), Vector3(v3)});
        uvs.insert(uvs.end(), {t0, t1, t2, t3});
        cols.insert(cols.end(), {c, c, c, c});
    }
    // Axis-aligned quad from (x0, y0) to (x1, y1) with texture region (u0, v0)-(u1, v1).
    void AddRect(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1, Color32 c) {
        AddQuad({x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}, {u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}, c);
    }
};

}  // namespace Engine
