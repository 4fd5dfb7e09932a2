#pragma once
#include <memory>
#include <vector>

#include "engine/render/DrawRecording.h"
#include "engine/render/FrameSignature.h"

namespace Engine {

// A stretch of calls as a frame's look over a recording kept them: its steps' numbers and
// areas, the recorded calls, and the pictures they draw (held, so a piece kept for a later
// frame never draws a picture that is gone).
struct DrawPiece {
    std::vector<FrameSignature::Mark> marks;
    std::vector<DrawRecording::Step> steps;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<std::shared_ptr<const Object>> held;
    int draws = 0;
};

}  // namespace Engine
