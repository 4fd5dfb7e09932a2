#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "WidgetFixture.h"
#include "engine/core/Transform.h"

namespace Engine::testing {
namespace {

using ParentLookupTest = WidgetTest;

// Panels keep which ancestor holds their parent rectangle and panel; every change of the
// hierarchy or of the components on it must show in the next lookup (and so in the alpha).
TEST_F(ParentLookupTest, ParentRectAndPanelFollowTheHierarchy) {
    auto* a = GameObject::Create("a")->AddComponent<UIPanel>();
    a->alpha(0.5f);
    auto* b = GameObject::Create("b")->AddComponent<UIPanel>();
    b->alpha(0.25f);
    auto* mid = GameObject::Create("mid", a->transform());
    auto* leaf = GameObject::Create("leaf", mid->transform())->AddComponent<UIPanel>();
    UIPanel* midPanel = nullptr;
    const std::vector<std::tuple<std::string, std::function<void()>, UIPanel*, float>> steps = {
        {"under a through a plain object", [] {}, a, 0.5f},
        {"a panel added in between", [&] { (midPanel = mid->AddComponent<UIPanel>())->alpha(0.8f); }, nullptr, 0.4f},
        {"that panel destroyed", [&] { World::Get().DestroyImmediate(midPanel); }, a, 0.5f},
        {"the plain object moved under b", [&] { mid->transform()->SetParent(b->transform()); }, b, 0.25f},
        {"b's alpha changed", [&] { b->alpha(0.75f); }, b, 0.75f},
        {"the plain object moved to the root", [&] { mid->transform()->SetParent(nullptr); }, nullptr, 1.0f},
        {"the leaf put straight under a", [&] { leaf->transform()->SetParent(a->transform()); }, a, 0.5f},
    };
    for (const auto& [what, change, parent, alpha] : steps) {
        change();
        UIPanel* expected = parent ? parent : (midPanel && !midPanel->isDestroyed() ? midPanel : nullptr);
        EXPECT_EQ(leaf->parentPanel(), expected) << what;
        EXPECT_EQ(leaf->parentRect(), static_cast<UIRect*>(expected)) << what;
        EXPECT_FLOAT_EQ(leaf->finalAlpha(), alpha) << what;
    }
}

}  // namespace
}  // namespace Engine::testing
