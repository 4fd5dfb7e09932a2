/*
 * Shows block levels page by page on a fixed grid. Start binds the buttons and creates the blocks
 * once; after that a page change only gives them new levels. The buttons go through MoveTo, which
 * bounds pageIndex before MakePage uses it. PreparePage has to run before the first MakePage, as
 * it fills units.
 */
#include "screens/debug/TestUnits.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/widgets/UIButton.h"
#include "engine/widgets/UILabel.h"
#include "game/units/UnitBlock.h"
#include "runtime/pool/PrefabUtil.h"

namespace {
constexpr const char* kBlock = "Game/Block";
}

void TestUnits::Start() {
    Engine::Ref<TestUnits> self(this);
    // Each handler copies self because it outlives this call; bind itself only borrows it.
    auto bind = [&self](const Engine::Ref<Engine::UIButton>& button, void (TestUnits::*click)()) {
        if (auto* b = button.get())
            b->onClick.emplace_back([self, click] {
                if (auto* t = self.get()) (t->*click)();
            });
    };
    bind(btnPrevM, &TestUnits::OnClick_PrevM);
    bind(btnPrev, &TestUnits::OnClick_Prev);
    bind(btnNext, &TestUnits::OnClick_Next);
    bind(btnNextM, &TestUnits::OnClick_NextM);
    // A zero or negative cols or rows gives 0 items, so PreparePage never divides by a zero cols.
    itemsPerPage = std::max(cols, 0) * std::max(rows, 0);
    PreparePage();
    MakePage();
}

void TestUnits::PreparePage() {
    auto prefab = Tavix::PrefabUtil::Load<Engine::Prefab>(kBlock);
    if (!prefab) return;
    for (int i = 0; i < itemsPerPage; ++i) {
        Engine::GameObject* go = Tavix::PrefabUtil::Instantiate(prefab.get(), canvas.get());
        if (!go) continue;
        // With cols 5, item 7 lands in column 2 of row 1.
        go->transform()->localPosition(startPos + Engine::Vector3{unitSize.x * static_cast<float>(i % cols),
                                                                  unitSize.y * static_cast<float>(i / cols), 0});
        if (!go->activeSelf()) go->SetActive(true);
        units.emplace_back(go->GetComponent<UnitBlock>());
    }
}

void TestUnits::MakePage() {
    // With 20 items, pageIndex 3 gives levels 60 to 79 and the label "4: 60 ~ 79".
    const long long first = static_cast<long long>(itemsPerPage) * pageIndex;
    for (size_t index = 0; index < units.size(); ++index)
        if (auto* u = units[index].get()) u->SetLevel(static_cast<int>(first + static_cast<long long>(index)));
    if (auto* l = lblPage.get())
        l->text(std::to_string(pageIndex + 1) + ": " + std::to_string(first) + " ~ " +
                std::to_string(first + itemsPerPage - 1));
}

void TestUnits::MoveTo(long long page) {
    // The last page whose levels all fit an int: with 20 items it is 107374181, ending at level
    // 2147483639.
    long long last = itemsPerPage > 0
                         ? (static_cast<long long>(std::numeric_limits<int>::max()) - itemsPerPage + 1) / itemsPerPage
                         : 0;
    pageIndex = static_cast<int>(std::clamp(page, 0LL, std::max(last, 0LL)));
    MakePage();
}

void TestUnits::OnClick_Prev() {
    if (pageIndex > 0) MoveTo(pageIndex - 1LL);
}

void TestUnits::OnClick_PrevM() {
    // A jump past the first page, such as 3 - 10, is clamped to 0 by MoveTo.
    if (pageIndex > 0) MoveTo(pageIndex - static_cast<long long>(mp));
}

void TestUnits::OnClick_Next() { MoveTo(pageIndex + 1LL); }

// Added as long long, so the sum cannot overflow before the clamp.
void TestUnits::OnClick_NextM() { MoveTo(pageIndex + static_cast<long long>(mp)); }
