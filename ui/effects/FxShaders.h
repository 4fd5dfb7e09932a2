#pragma once

namespace Tavix {

// The render states and materials the effects find by name: the five material-cache shaders,
// and the sprite outline material. Registers only what is not registered yet, so content may
// register its own under the same names first.
struct FxShaders final {
    FxShaders() = delete;
    static void Register();
};

}  // namespace Tavix
