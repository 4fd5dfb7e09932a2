#pragma once
// The real play scene, headless: the scene "Game" built from the game's content, stepped at
// 1/60 s, with synthetic pointer events going through the input system and the gesture
// recogniser. Panels that later screens provide are stood in by FixturePanel under the keys a
// test asks for; a key left out has no template, as in the shipped table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "content/scenes/GameScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PrefStore.h"
#include "engine/widgets/UIPanel.h"
#include "game/app/G.h"
#include "game/app/Game.h"
#include "game/data/GameData.h"
#include "game/environment/GameEnvironment.h"
#include "game/units/UnitBase.h"
#include "screens/base/PanelBase.h"
#include "screens/play/PanelGame.h"
#include "ui/navigation/PanelPrefabs.h"
#include "ui/navigation/UINavigationController.h"

// A stand-in panel: hands back a set close result.
class FixturePanel : public PanelBase {
public:
    std::string key;
    int resultInt = -1;
    int resultBool = -1;  // -1: none, 0 false, 1 true

    void OnBeforeClosing() override {
        if (resultInt >= 0) SetCloseResult(resultInt);
        if (resultBool >= 0) SetCloseResult(resultBool == 1);
    }
};

class PlayFixture : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    // Keys the test's panel table holds (FixturePanel templates).
    virtual std::vector<std::string> PanelKeys() const { return {}; }
    // Flags set before the scene starts; the tutorial is done unless a test says otherwise.
    virtual bool TutorialDone() const { return true; }
    // Stored state a test needs before the scene starts.
    virtual void BeforeStart() {}

    void SetUp() override {
        Engine::Log::SetEcho(false);
        Engine::Screen::SetSize(540, 960);
        Engine::PrefStore::SetCurrent(Engine::PrefStore::InMemory());
        dir = std::filesystem::temp_directory_path() / ("play_test_" + std::to_string(::getpid()));
        Engine::DataFolder::SetPath(dir);
        G::ResetForTests();
        ResetNavigation();
        GameData* data = GameData::instance();
        data->ClearGameData();
        data->ResetInGameData();
        if (TutorialDone()) data->SetTutorialFlag("tutorial_show");
        BeforeStart();
        RegisterPanels();
        GameScenes::Register();
        GameScenes::LoadFirst(GameScenes::kGame);
        world.Step(kDt);
        game = FindGame();
    }
    void TearDown() override {
        G::ResetForTests();
        Game::isStarted = false;
        G::usePausePanel = false;
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    static void ResetNavigation() {
        using Nav = Tavix::UINavigationController;
        Nav::prevSceneInfo.reset();
        Nav::currSceneInfo.reset();
        Nav::currSceneIsFirstLoad = false;
        Nav::hasAutoPushPanel = false;
        Nav::autoPushPanel = "UNKNOWN";
        Nav::GetNavigationHistory().Clear();
        Nav::GetPanelHistory().Clear();
        Nav::GetSceneHistory().Clear();
    }

    void RegisterPanels() {
        auto* table = Tavix::PanelPrefabs::instance();
        table->prefabs.clear();
        for (const std::string& key : PanelKeys()) {
            std::string path = "Test/Fixture_" + key;
            Engine::Resources::RegisterTemplate(path, [key] {
                Engine::GameObject* go = Engine::GameObject::Create("Fixture_" + key);
                go->SetActive(false);
                go->AddComponent<Engine::UIPanel>();
                go->AddComponent<FixturePanel>()->key = key;
                return go;
            });
            table->prefabs.push_back({key, path});
        }
    }

    PanelGame* FindGame() const {
        auto* nav = Tavix::UINavigationController::instance();
        return nav ? dynamic_cast<PanelGame*>(nav->GetPanel(Tavix::PanelPrefabs::STATIC)) : nullptr;
    }
    Tavix::UINavigationController* nav() const { return Tavix::UINavigationController::instance(); }
    FixturePanel* Top() const {
        auto* n = nav();
        return n && n->panelCount() > 0 ? dynamic_cast<FixturePanel*>(n->topPanel()) : nullptr;
    }

    void Frames(int n) { world.Steps(n, kDt); }
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }
    // Steps until the condition holds; false after `limit` frames.
    template <class F>
    bool StepUntil(F cond, int limit = 1200) {
        for (int i = 0; i < limit; ++i) {
            if (cond()) return true;
            world.Step(kDt);
        }
        return cond();
    }
    // Steps until a piece is in hand and the player may act.
    bool UntilPlayable(int limit = 1200) {
        return StepUntil([this] { return game && game->CanInteraction(); }, limit);
    }
    // Closes the top fixture panel and waits until it has left the stack.
    void CloseTop() {
        FixturePanel* p = Top();
        ASSERT_NE(p, nullptr);
        Engine::Ref<FixturePanel> ref(p);
        p->Close();
        StepUntil([&] { return !ref.get() || Top() != ref.get(); }, 120);
    }

    UnitBase* Hand() const { return game && game->model ? game->model->currUnit.get() : nullptr; }
    int HandColumn() const {
        UnitBase* u = Hand();
        return u ? game->model->GetGridX(u->transform()->localPosition().x) : -1;
    }

    // --- pointer input, in screen pixels (bottom-left, y up) ---
    Engine::Camera* BoardCamera() const {
        return game->env->cameraRoot->gameObject()->GetComponentInChildren<Engine::Camera>(true);
    }
    // Screen position of a board cell.
    Engine::Vector2 CellScreen(int x, int y) const {
        Engine::Transform* canvas = game->env->canvas();
        Engine::Vector3 w = canvas->TransformPoint({game->env->GetRealX(x), game->env->GetRealY(y), 0});
        Engine::Vector3 s = BoardCamera()->WorldToScreenPoint(w);
        return {s.x, s.y};
    }
    // Screen pixels per board unit.
    float PixelsPerUnit() const { return BoardCamera()->pixelsPerUnit(); }

    void Pointer(Engine::PointerEvent::Type type, Engine::Vector2 pos) {
        Engine::PointerEvent e;
        e.type = type;
        e.source = mouse ? Engine::PointerEvent::Source::Mouse : Engine::PointerEvent::Source::Touch;
        e.id = 0;
        e.position = pos;
        e.pressed = type != Engine::PointerEvent::Type::Up;
        Engine::InputSystem::Get().Inject(e);
    }
    void Press(Engine::Vector2 p) {
        Pointer(Engine::PointerEvent::Type::Down, p);
        world.Step(kDt);
    }
    void MoveTo(Engine::Vector2 p) {
        Pointer(Engine::PointerEvent::Type::Move, p);
        world.Step(kDt);
    }
    void Release(Engine::Vector2 p) {
        Pointer(Engine::PointerEvent::Type::Up, p);
        world.Step(kDt);
    }
    void Tap(Engine::Vector2 p) {
        Press(p);
        Release(p);
    }
    // A tap that drops the piece in hand, then frames until its turn resolves.
    bool DropAndWaitForTurn(Engine::Vector2 p) {
        Tap(p);
        return StepUntil([this] { return game->isWaitingDropAndHit; }, 60);
    }
    // A drag from `from` by (dx, dy) pixels in steps of at most `step` pixels, one frame each.
    void Drag(Engine::Vector2 from, float dx, float dy, float step, bool release = true) {
        Press(from);
        float len = std::max(std::fabs(dx), std::fabs(dy));
        int n = std::max(1, static_cast<int>(std::ceil(len / step)));
        for (int i = 1; i <= n; ++i) MoveTo({from.x + dx * i / n, from.y + dy * i / n});
        if (release) Release({from.x + dx, from.y + dy});
    }

    Engine::World world;
    std::filesystem::path dir;
    PanelGame* game = nullptr;
    bool mouse = false;
};
