#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/templates/BoardTemplates.h"
#include "content/templates/EffectTemplates.h"
#include "content/templates/PieceTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/effects/PrefabPool.h"
#include "game/model/GameModel.h"
#include "game/units/UnitBase.h"

// A headless frame loop with the game's templates, the template pool, a board model and a
// canvas; pieces are placed the way the play screen places them (cell, grid and board list).
class PieceFixture : public ::testing::Test {
protected:
    void SetUp() override {
        PieceTemplates::Register();
        EffectTemplates::Register();
        BoardTemplates::Register();
        UnitBase::ResetInitialHash();
        pool = PrefabPool::instance();
        canvas = Engine::GameObject::Create("Canvas")->transform();
        logId = Engine::Log::AddListener([this](const Engine::LogMessage& m) {
            if (m.level >= Engine::LogLevel::Warning) logs.push_back(m.text);
        });
    }
    void TearDown() override { Engine::Log::RemoveListener(logId); }

    Engine::Vector3 CellPos(int x, int y) const { return {model.GetRealX(x), model.GetRealY(y), 0}; }

    UnitBase* Spawn(UnitType type, int level, int x, int y) { return SpawnAt(type, level, x, y, CellPos(x, y)); }
    UnitBase* SpawnAt(UnitType type, int level, int x, int y, Engine::Vector3 pos) {
        UnitBase* u = pool->SpawnUnit(type, canvas, pos);
        u->Init(level, &model, x, y);
        model.grids[static_cast<size_t>(y)][static_cast<size_t>(x)] = u->hash;
        model.units.emplace_back(u);
        return u;
    }
    // Moves a piece's cell one row down in the grid, as the turn does after each row of a fall.
    void StepDown(UnitBase* u) {
        model.grids[static_cast<size_t>(u->y)][static_cast<size_t>(u->x)] = 0;
        u->SetGridPos(u->x, u->y + 1);
        model.grids[static_cast<size_t>(u->y)][static_cast<size_t>(u->x)] = u->hash;
    }

    void Run(float seconds) { world.Steps(static_cast<int>(std::lround(seconds * 60.0f))); }
    int Spawned(UnitType t) const { return pool->CountSpawned(PrefabPool::UnitPath(t)); }
    int Pooled(UnitType t) const { return pool->CountPooled(PrefabPool::UnitPath(t)); }

    Engine::World world;
    GameModel model;
    PrefabPool* pool = nullptr;
    Engine::Transform* canvas = nullptr;
    std::vector<std::string> logs;
    int logId = 0;
};
