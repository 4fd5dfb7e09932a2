/*
 * Follows a coin burst from the request to the last arrival: how many coins a request becomes,
 * where they are born, when they reach the target and which sounds go with them. Each test starts
 * from a new burst whose vacuum pulls towards a target at (3, 4, 0). Play starts the burst, Run
 * advances the frames, and callbacks write into local variables that are compared afterwards.
 * Limits such as maxParticles are set before Play, which already works out its totals from them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/templates/EffectTemplates.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "game/effects/ParticleBurstControl.h"
#include "game/effects/ParticleSoundEmittor.h"
#include "game/effects/VacuumParticles.h"
#include "game/units/PieceFixture.h"
#include "runtime/pool/PrefabUtil.h"

namespace {

class CoinBurst : public PieceFixture {
protected:
    // A failed ASSERT here leaves SetUp early and GoogleTest then skips the test body, so the
    // tests use burst and target without checking them again.
    void SetUp() override {
        PieceFixture::SetUp();
        Engine::GameObject* go = Tavix::PrefabUtil::Instantiate(std::string(EffectTemplates::kCoinBurst));
        burst = go->GetComponent<ParticleBurstControl>();
        ASSERT_NE(burst, nullptr);
        target = Engine::GameObject::Create("Counter")->transform();
        target->position({3, 4, 0});
        burst->SetVacuumTarget(target);
    }
    ParticleBurstControl* burst = nullptr;
    Engine::Transform* target = nullptr;
};

TEST_F(CoinBurst, LargeRequestsShrinkSmallOnesBurstAsAsked) {
    struct Case {
        int asked, burst;
    };
    // The three large cases fit asked / 10 + 5: 100 gives 10 + 5 = 15 and 1000 gives 105. The
    // small requests, up to 6 here, are kept; the formula would turn 6 into 5.
    for (Case c : {Case{3, 3}, Case{5, 5}, Case{6, 6}, Case{100, 15}, Case{150, 20}, Case{1000, 105}}) {
        burst->Init(c.asked, false);
        EXPECT_EQ(burst->amount(), c.burst) << c.asked;
    }
}

TEST_F(CoinBurst, EveryCoinArrivesAtTheTargetAndIsCountedOnce) {
    burst->ps->maxParticles = 8;
    std::vector<float> progress;
    int steps = 0, finishes = 0;
    // Ten coins are asked for but the system holds 8, so progress must run 1/8, 2/8 and so on to
    // 8/8; a total left at 10 would end at 0.8.
    burst->Play(10, [&](int n) { steps = n; }, [&](float p) { progress.push_back(p); }, [&] { ++finishes; });
    EXPECT_EQ(burst->vp->totalParticles, 8) << "the vacuum expects no more than the system holds";
    Run(0.05f);
    EXPECT_EQ(burst->ps->particleCount(), 8);
    EXPECT_NEAR(burst->transform()->GetChild(0)->position().x, 3.0f, 1e-4) << "the vacuum sits on its target";
    Run(3.0f);
    EXPECT_EQ(steps, 8);
    ASSERT_EQ(progress.size(), 8u);
    for (size_t i = 0; i < progress.size(); ++i) EXPECT_FLOAT_EQ(progress[i], static_cast<float>(i + 1) / 8.0f);
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(burst->vp->isFinished);
    Run(0.1f);
    EXPECT_EQ(burst->ps->particleCount(), 0);
    EXPECT_EQ(finishes, 1);
}

// On a flat screen the coins are seen to fly from where the burst is placed (the reward on the
// panel) to the target (the counter), not to gather out of a cloud around the counter.
TEST_F(CoinBurst, CoinsStartAtTheBurstAndFlyToTheTarget) {
    burst->Play(10);
    Run(0.05f);
    std::vector<Engine::Particle> coins(static_cast<size_t>(burst->ps->particleCount()));
    ASSERT_GT(burst->ps->GetParticles(coins), 0);
    Engine::Transform* vacuum = burst->vp->transform();
    const Engine::Vector3 home = burst->transform()->position(), goal = target->position();
    for (const Engine::Particle& q : coins) {
        // Particle positions are in the vacuum's local space, so they are turned into world
        // positions before being measured against the burst and the target.
        Engine::Vector3 w = vacuum->TransformPoint(q.position);
        float fromHome = std::hypot(w.x - home.x, w.y - home.y), fromGoal = std::hypot(w.x - goal.x, w.y - goal.y);
        EXPECT_LT(fromHome, fromGoal) << "a coin was born nearer the counter than the burst";
    }
}

TEST_F(CoinBurst, CoinsArriveSpreadOverTheFlight) {
    std::vector<int> arrivalFrame;
    int frame = 0;
    // The lambda reads frame by reference, so each arrival is stamped with the index of the step
    // in progress; frame goes up after Run returns.
    burst->Play(150, [&](int) { arrivalFrame.push_back(frame); });
    int coins = burst->vp->totalParticles;
    // 240 steps of 1/60 s cap the wait at 4 seconds, so a burst that does not finish fails below
    // instead of hanging.
    for (; frame < 240 && !burst->vp->isFinished; ++frame) Run(1 / 60.0f);
    ASSERT_TRUE(burst->vp->isFinished);
    ASSERT_EQ(static_cast<int>(arrivalFrame.size()), coins);
    // Neither one frame for all nor two at most: the first and the last arrival lie apart.
    EXPECT_GE(arrivalFrame.back() - arrivalFrame.front(), 20);
    // The flight times are random: spread means many frames see arrivals (a quarter of the
    // coins' count or more), not that every coin has a frame of its own.
    std::vector<int> distinct(arrivalFrame);
    // std::unique merges equal neighbours alone, which is enough here because frame never goes
    // down and the list is already in order. With 20 coins, 5 different frames are needed.
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    EXPECT_GE(distinct.size(), static_cast<size_t>(coins) / 4);
}

TEST_F(CoinBurst, NothingAskedBurstsTheMinimumAndAParticleAtTheTargetHasArrived) {
    burst->Play(0);
    Run(0.02f);
    EXPECT_EQ(burst->ps->particleCount(), burst->burstAmountMin);

    // Born exactly on the target: counted as arrived at the first step.
    burst->Stop();
    VacuumParticles* vp = burst->vp.get();
    int before = vp->finishedParticles;
    Engine::Particle p;
    p.position = {0.5f, 0.5f, 0.0f};
    // Two seconds of life against a 0.02 s run: the particle cannot have been counted for dying of
    // age.
    p.remainingLifetime = p.startLifetime = 2.0f;
    vp->SetBurstAmount(1);
    vp->Play(nullptr, nullptr, nullptr);
    burst->ps->SetParticles(std::vector<Engine::Particle>{p});
    Run(0.02f);
    EXPECT_EQ(vp->finishedParticles, before + 1);
}

TEST_F(CoinBurst, SoundsFollowBirthsAndDeaths) {
    // The audio system takes ownership through the unique_ptr; the raw pointer is kept to read the
    // events and is never deleted here.
    auto* recording = new Engine::RecordingBackend();
    Engine::AudioSystem::Install(std::unique_ptr<Engine::AudioBackend>(recording));
    auto& audio = Engine::AudioSystem::Get();
    audio.AddCategory("SFX", 1.0f);
    auto clip = [](const char* name) {
        Engine::SoundClip c;
        c.name = name;
        c.samples.assign(220, 0);
        return c;
    };
    audio.AddItem("SFX", "born", clip("born"));
    audio.AddItem("SFX", "gone", clip("gone"));
    auto* sounds = burst->ps->gameObject()->AddComponent<ParticleSoundEmittor>();
    sounds->birthSound = "born";
    sounds->deathSound = "gone";
    burst->ps->maxParticles = 4;
    burst->Play(4);
    Run(3.0f);
    std::vector<std::string> played;
    for (const auto& e : recording->events())
        if (e.kind == Engine::RecordingBackend::Event::Kind::Start) played.push_back(e.clip);
    ASSERT_FALSE(played.empty());
    EXPECT_EQ(played.front(), "born");
    EXPECT_EQ(played.back(), "gone");
}

}  // namespace
