#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "WidgetFixture.h"
#include "engine/core/ChangeJournal.h"
#include "engine/core/Transform.h"

namespace Engine::testing {
namespace {

using ParentLookupTest = WidgetTest;

// A panel's setters note a change in the change journal only when the value changes: anchors set
// the clip region again every frame, and a frame drawn from the last one's calls needs the
// journal quiet for that.
TEST_F(ParentLookupTest, APanelSetToWhatItHoldsNotesNoChange) {
    auto* p = GameObject::Create("p")->AddComponent<UIPanel>();
    const std::vector<std::pair<std::string, std::function<void()>>> setters = {
        {"alpha", [p] { p->alpha(0.5f); }},
        {"clipping", [p] { p->clipping(UIPanel::Clipping::SoftClip); }},
        {"softness", [p] { p->clipSoftness({2, 3}); }},
        {"region", [p] { p->SetRect(10, 20, 300, 400); }},
        {"offset", [p] { p->clipOffset({5, 6}); }},
        {"depth", [p] { p->depth(3); }},
    };
    for (const auto& [what, set] : setters) {
        const uint64_t before = ChangeJournal::looks();
        set();
        EXPECT_GT(ChangeJournal::looks(), before) << what << ": a new value is a change";
        const uint64_t after = ChangeJournal::looks();
        set();
        EXPECT_EQ(ChangeJournal::looks(), after) << what << ": the same value again is none";
    }
}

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
