#pragma once
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "screens/base/PanelBase.h"

namespace Engine {
class UIButton;
class UIWidget;
}  // namespace Engine
namespace Tavix {
class Task;
}
class GameEnvironment;

// The paged tutorial of the first game ("tutorial"), over the board. Each page takes Next (a next
// button or the back key) only `delay` seconds after it appeared; the last Next sets the tutorial
// flag and closes.
class PanelTutorial : public PanelBase {
public:
    std::vector<Engine::Ref<Engine::UIButton>> btnNext;
    float delay = 0.7f;
    std::vector<Engine::Ref<Engine::UIWidget>> widPages;
    Engine::Ref<GameEnvironment> env;
    int pageIndex = 0;
    bool isReady = false;

    void Init(GameEnvironment* env_);
    void OnStart() override;
    void GoBack() override { Next(); }
    void Next();
    void ShowPage();

private:
    std::shared_ptr<Tavix::Task> readyTask_;
};
