#pragma once
#include "engine/render/Image.h"

namespace Engine {

// One decoded picture of a clip and the clip time, in seconds from the clip's start, at which
// it is due.
struct VideoFrame {
    Image image;
    double time = 0.0;
};

}  // namespace Engine
