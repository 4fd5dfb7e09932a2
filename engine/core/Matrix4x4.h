/*
 * Stores a transform as sixteen floats and declares the operations that build, combine, apply and
 * invert it.
 */
#pragma once
#include <array>
#include "engine/core/Quaternion.h"

namespace Engine {

// Column-major 4x4 matrix: m[col * 4 + row].
struct Matrix4x4 {
    // Starts as identity, which identity() relies on when it returns {}.
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Matrix4x4 identity() { return {}; }
    // The column is the larger step: at(0, 3), the x translation, is m[12].
    float& at(int row, int col) { return m[static_cast<size_t>(col * 4 + row)]; }
    float at(int row, int col) const { return m[static_cast<size_t>(col * 4 + row)]; }

    static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector3 MultiplyPoint(Vector3 p) const;
    Vector3 MultiplyVector(Vector3 v) const;
    Matrix4x4 inverse() const;
};

}  // namespace Engine
