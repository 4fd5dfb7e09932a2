#pragma once

namespace Engine {

class InputSystem;

// Feeds the input stream into the UI camera: pointers, scrolls, keys (Return also as a
// submit) and text; focus loss releases every pointer the UI holds.
class UiInputBridge final {
public:
    UiInputBridge() = delete;
    static void Connect(InputSystem& input);
};

}  // namespace Engine
