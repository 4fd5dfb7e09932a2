#pragma once
// A board as the player sees it at its fullest: the board scene with a theme, the goal guest, the
// chef's preview, all 35 cells holding crates of consecutive levels, and a coin burst. Shared by
// the rendered-board test and the frame benchmark.
#include <filesystem>
#include <memory>
#include <vector>

#include "content/templates/BoardTemplates.h"
#include "content/templates/EffectTemplates.h"
#include "content/templates/PieceTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "game/data/GameData.h"
#include "game/effects/ParticleBurstControl.h"
#include "game/effects/PrefabPool.h"
#include "game/environment/GameEnvironment.h"
#include "game/model/GameModel.h"
#include "game/units/UnitBase.h"
#include "runtime/pool/PrefabUtil.h"

struct FullBoard {
    GameEnvironment* env = nullptr;
    GameModel model;
    std::vector<UnitBase*> pieces;
    ParticleBurstControl* burst = nullptr;

    // The art at the display's scale, cached between runs.
    static void LoadArt(Engine::Display& display) {
        display.LoadArt(std::filesystem::path(TAVIX_CONTENT_DIR) / "art",
                        std::filesystem::temp_directory_path() / "mergecrates-art-cache");
    }

    // Crates of levels firstLevel, firstLevel + 1, ... from the top-left cell.
    void Build(int firstLevel, int chef = 0) {
        PieceTemplates::Register();
        EffectTemplates::Register();
        BoardTemplates::Register();
        Engine::GameObject* root = Tavix::PrefabUtil::Instantiate(std::string(BoardTemplates::kBoardScene));
        env = root->GetComponent<GameEnvironment>();
        model = GameModel(env->grid());
        env->SetChef(chef);
        GameData::instance()->ResetGuestId(firstLevel % 15 + 1);
        env->SetGoal(firstLevel + 10);
        env->ShowNextUnit(UnitData(UnitType::Block, firstLevel + 2));
        UnitBase::ResetInitialHash();
        for (int y = 0; y < env->gridRows(); ++y)
            for (int x = 0; x < env->gridCols(); ++x) {
                int level = firstLevel + y * env->gridCols() + x;
                UnitBase* u = PrefabPool::instance()->SpawnUnit(UnitType::Block, env->canvas(),
                                                                {env->GetRealX(x), env->GetRealY(y), 0});
                u->Init(level, &model, x, y);
                u->SetSortingOrder(static_cast<int>(pieces.size()));
                model.grids[static_cast<size_t>(y)][static_cast<size_t>(x)] = u->hash;
                model.units.emplace_back(u);
                pieces.push_back(u);
            }
    }

    // The board's camera, drawing into a picture of the window's size instead of the window.
    Engine::Camera* CaptureCamera(int width, int height) {
        auto* cam = env->cameraRoot->gameObject()->GetComponentInChildren<Engine::Camera>();
        cam->targetTexture = std::make_shared<Engine::RenderTexture>(width, height);
        return cam;
    }
    static Engine::Image ReadCapture(Engine::Display& display, Engine::Camera* cam) {
        auto& b = display.backend();
        b.SetTarget(cam->targetTexture.get());
        Engine::Image img = b.ReadPixels({0, 0, cam->targetTexture->width(), cam->targetTexture->height()});
        b.SetTarget(nullptr);
        return img;
    }

    // count coins flying into the preview's corner.
    void Burst(int count) {
        Engine::GameObject* go = Tavix::PrefabUtil::Instantiate(std::string(EffectTemplates::kCoinBurst));
        burst = go->GetComponent<ParticleBurstControl>();
        Engine::GameObject* target = Engine::GameObject::Create("CoinCounter");
        target->transform()->position({2.2f, 4.6f, 0});
        burst->SetVacuumTarget(target->transform());
        burst->Play(count);
    }
};
