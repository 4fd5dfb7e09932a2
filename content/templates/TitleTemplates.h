#pragma once

// The templates of the first screens: "UI/PanelSplash" (the splash with its animated logo),
// "UI/PanelTitle" (the title with its buttons and the cross-promotion clip), "UI/PanelSocialLogin"
// (the sign-in wait panel) and "UI/WidgetCrossPromotion" (the clip widget, inactive until a clip
// plays; the game-over panel places one too).
struct TitleTemplates final {
    TitleTemplates() = delete;
    static constexpr const char* kSplash = "UI/PanelSplash";
    static constexpr const char* kTitle = "UI/PanelTitle";
    static constexpr const char* kSocialLogin = "UI/PanelSocialLogin";
    static constexpr const char* kCrossPromotion = "UI/WidgetCrossPromotion";
    static void Register();
};
