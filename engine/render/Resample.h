#pragma once
#include "engine/render/Image.h"

namespace Engine {

// Resizes a picture with a triangle filter widened when shrinking (so shrinking averages the
// covered area), in premultiplied alpha so transparent pixels do not darken the edges.
// point: nearest neighbour instead (for point-filtered textures).
Image Resample(const Image& src, int width, int height, bool point = false);

}  // namespace Engine
