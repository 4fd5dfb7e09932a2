/*
 * Tests two small widgets: one that opens a panel by its type and reports opening and closing, and
 * one that writes a number into a label. The fixture builds a minimal navigation root with a base
 * panel and registers one panel template for the opener to find. Time moves only through explicit
 * world steps, which the delayed opening report depends on.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/widgets/UIButton.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UIPanel.h"
#include "engine/widgets/UIRoot.h"
#include "screens/base/PanelBase.h"
#include "core/numbers/NumericExtension.h"
#include "screens/widgets/WidgetFormattedNumber.h"
#include "screens/widgets/WidgetOpenPanel.h"
#include "ui/navigation/PanelPrefabs.h"
#include "ui/navigation/UINavigationController.h"

namespace {

class ScreenWidgets : public ::testing::Test {
protected:
    ScreenWidgets() {
        Engine::Log::SetEcho(false);
        Engine::Resources::RegisterTemplate("Test/WidgetPanel", [] {
            auto* go = Engine::GameObject::Create("WidgetPanel");
            go->SetActive(false);
            go->AddComponent<Engine::UIPanel>();
            go->AddComponent<PanelBase>();
            return go;
        });
        // Replaces the whole shared table, so the only panel type known here is this one.
        Tavix::PanelPrefabs::instance()->prefabs = {{"widget_panel", "Test/WidgetPanel"}};
        auto* root = Engine::GameObject::Create("UIRoot");
        // Kept inactive until the navigator and its base panel are both in place, so they wake as
        // a complete tree.
        root->SetActive(false);
        root->AddComponent<Engine::UIRoot>();
        nav = root->AddComponent<Tavix::UINavigationController>();
        auto* rootPanel = Engine::GameObject::Create("Root", root->transform());
        rootPanel->AddComponent<Engine::UIPanel>();
        rootPanel->AddComponent<PanelBase>();
        root->SetActive(true);
    }
    // Sets the button, panel type and callbacks before activation, so the widget wakes fully
    // configured. The callbacks only count, which lets a test tell a missing report from a
    // repeated one.
    WidgetOpenPanel* MakeOpener() {
        auto* go = Engine::GameObject::Create("Opener");
        go->SetActive(false);
        auto* w = go->AddComponent<WidgetOpenPanel>();
        w->btnOpen = Engine::Ref<Engine::UIButton>(go->AddComponent<Engine::UIButton>());
        w->panelType = "widget_panel";
        w->onOpened = [this] { ++opened; };
        w->onClosed = [this] { ++closed; };
        go->SetActive(true);
        return w;
    }
    Engine::World world;
    Tavix::UINavigationController* nav = nullptr;
    int opened = 0, closed = 0;
};

TEST_F(ScreenWidgets, OpenPanelReportsOpenedAfterATenthUnlessClosedFirst) {
    WidgetOpenPanel* w = MakeOpener();
    w->Click();
    ASSERT_EQ(nav->topPanel()->panelType, "widget_panel");
    // Three steps still fall short of the tenth of a second; the five after them pass it.
    world.Steps(3);
    EXPECT_EQ(opened, 0);
    world.Steps(5);
    EXPECT_EQ(opened, 1);
    nav->topPanel()->Close();
    world.Steps(30);
    EXPECT_EQ(closed, 1);

    w->Click();
    world.Steps(2);
    nav->topPanel()->Close();  // closed within 0.1 s
    // Runs well past the delay, so an opening report left pending by the early close would show up
    // here. The close is still reported, taking that count to 2.
    world.Steps(30);
    EXPECT_EQ(opened, 1) << "never reported for a panel closed first";
    EXPECT_EQ(closed, 2);
}

TEST_F(ScreenWidgets, FormattedNumberShowsTheDisplayFormInItsTemplate) {
    auto* go = Engine::GameObject::Create("Amount");
    auto* w = go->AddComponent<WidgetFormattedNumber>();
    w->lblAmount = Engine::Ref<Engine::UILabel>(go->AddComponent<Engine::UILabel>());
    w->Init(999);
    EXPECT_EQ(w->lblAmount->text(), Tavix::NumericExtension::FormatNumber(999));
    // Takes effect at the next Set, which puts the formatted number in place of {0}. The amount
    // itself keeps the exact value 1500000, whatever the label shows.
    w->template_ = "x{0} coins";
    w->Set(Tavix::BigInteger("1500000"));
    EXPECT_EQ(w->lblAmount->text(), "x" + Tavix::NumericExtension::FormatNumber(Tavix::BigInteger("1500000")) + " coins");
    EXPECT_EQ(w->amount, Tavix::BigInteger("1500000"));
}

}  // namespace
