#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {

class UISprite;

// Flips the sprite widget on its object through the atlas sprites whose names start with a
// prefix (in name order), at a frame rate in real time, once or in a loop.
class UISpriteAnimation : public Component {
public:
    int framesPerSecond() const { return fps_; }
    void framesPerSecond(int fps) { fps_ = fps; }
    const std::string& namePrefix() const { return prefix_; }
    // A new prefix rebuilds the name list and starts over from its first frame.
    void namePrefix(const std::string& prefix);
    bool loop() const { return loop_; }
    void loop(bool on) { loop_ = on; }
    // Pixel-perfect size after each frame change.
    bool snap() const { return snap_; }
    void snap(bool on) { snap_ = on; }
    bool isPlaying() const { return active_; }
    int frames() const { return static_cast<int>(spriteNames_.size()); }
    int frameIndex() const { return index_; }
    const std::vector<std::string>& spriteNames() const { return spriteNames_; }

    void Play() { active_ = true; }
    void Pause() { active_ = false; }
    // Back to the first frame (shown at once) and its gathered time cleared; playing is unchanged.
    void ResetToBeginning();
    // Reads the atlas's names with the prefix again (an empty prefix takes every sprite).
    void RebuildSpriteList();

protected:
    void Start() override;
    void Update() override;

    UISprite* sprite() const;
    // Shows the name at the frame index (nothing when the list is empty).
    void ShowCurrent();

    int fps_ = 30;
    std::string prefix_;
    bool loop_ = true;
    bool snap_ = true;
    bool active_ = true;
    int index_ = 0;
    float delta_ = 0.0f;
    std::vector<std::string> spriteNames_;

private:
    Ref<UISprite> sprite_;
};

}  // namespace Engine
