/*
 * Gives each achievement test a private starting point: an in-memory preference store, a new world
 * and the small definitions listed below in place of the shared ones. SetUp copies the shared item
 * and setting lists aside before overwriting them, and TearDown puts them back, so tests must
 * reach the definitions through the same instances. Counters live in AchieveStore's memory and in
 * the preference store; Restart drops the first and keeps the second.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/PrefStore.h"
#include "services/achievements/AchieveItems.h"
#include "services/achievements/AchieveSettings.h"
#include "services/achievements/AchieveStore.h"

// A world, an empty preference store and small definitions of our own:
// items 1 visit_daily, 2 gatcha, 3 gatcha/GATCHA_COIN, 10 A, 11 B; achievements
// 100 (A >= 3 and B < 1, reward 12), 101 (gatcha >= 2, reward 1005), 102 (A >= 5, no reward).
class AchieveFixture : public ::testing::Test {
protected:
    using Item = Tavix::Achievement::AchieveItem;
    using Setting = Tavix::Achievement::AchieveSetting;
    using Property = Tavix::Achievement::AchieveProperty;
    using Condition = Tavix::Achievement::AchieveCondition;

    void SetUp() override {
        Engine::Log::SetEcho(false);
        Engine::PrefStore::SetCurrent(Engine::PrefStore::InMemory());
        world = std::make_unique<Engine::World>();
        auto* items = Tavix::Achievement::AchieveItems::instance();
        // This is a copy of the vector, so assigning the test items below does not disturb what
        // TearDown restores.
        savedItems = items->items;
        items->items = {Item(1, "visit_daily", "", ""), Item(2, "gatcha", "", ""), Item(3, "gatcha", "GATCHA_COIN", ""),
                        Item(10, "A", "", ""), Item(11, "B", "", "")};
        auto* settings = Tavix::Achievement::AchieveSettings::instance();
        savedSettings = settings->items;
        settings->items = {MakeSetting(100, 12, {{10, Condition::GreaterOrEquals, 3}, {11, Condition::Less, 1}}),
                           MakeSetting(101, 1005, {{2, Condition::GreaterOrEquals, 2}}),
                           MakeSetting(102, 0, {{10, Condition::GreaterOrEquals, 5}})};
        // The table is emptied on each swap of the setting list, here and in TearDown, so no entry
        // made under the previous list outlives it.
        settings->table.clear();
        Tavix::Achievement::AchieveStore::Clear();
    }
    void TearDown() override {
        Tavix::Achievement::AchieveItems::instance()->items = savedItems;
        auto* settings = Tavix::Achievement::AchieveSettings::instance();
        settings->items = savedSettings;
        settings->table.clear();
        Tavix::Achievement::AchieveStore::Clear();
        world.reset();
        Engine::PrefStore::SetCurrent(Engine::PrefStore::InMemory());
    }

    // A new process: a fresh world (fresh caches) reading the counters back from storage.
    void Restart() {
        Tavix::Achievement::AchieveStore::Clear();
        // The old world must be gone before the next is built; assigning the new one directly
        // would construct it while the old still existed.
        world.reset();
        world = std::make_unique<Engine::World>();
    }

    struct Cond {
        int32_t itemId;
        Condition condition;
        int32_t target;
    };
    // Properties keep the order of conds. MakeSetting(100, 12, ...) with two conditions gives id
    // 100, rewardId 12, the description "achievement 100" and two related properties.
    static Setting MakeSetting(int32_t id, int32_t reward, std::initializer_list<Cond> conds) {
        Setting s;
        s.id = id;
        s.rewardId = reward;
        s.description = "achievement " + std::to_string(id);
        for (const Cond& c : conds) {
            Property p;
            p.itemId = c.itemId;
            p.condition = c.condition;
            p.target = c.target;
            s.relatedProperties.push_back(p);
        }
        return s;
    }

    std::unique_ptr<Engine::World> world;
    std::vector<Item> savedItems;
    std::vector<Setting> savedSettings;
};
