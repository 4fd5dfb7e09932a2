#pragma once
#include <optional>
#include <string>

namespace Tavix {

enum class PanelBackdropType { None = 0, Transparent = 1, Gray = 2, Black = 3 };

// The member of that name ("Gray") or number ("2"); nullopt for anything else.
std::optional<PanelBackdropType> ParsePanelBackdropType(const std::string& text);
const char* ToString(PanelBackdropType type);

// A panel's configuration, one per panel; configurations are compared by identity.
struct UIPanelControllerConfig {
    // While this panel is on top, the panels below it are deactivated.
    bool hidePreviousPanels = false;
    // Never deactivated by a panel above it.
    bool alwaysShow = false;
    // Backdrop built behind the panel when it is pushed.
    PanelBackdropType backdropType = PanelBackdropType::None;
    // Does not open by itself; code calls Open.
    bool manuallyStart = false;
    // Children stay hidden and alphas at 0 until the opening starts.
    bool deactivateOnStart = false;
};

}  // namespace Tavix
