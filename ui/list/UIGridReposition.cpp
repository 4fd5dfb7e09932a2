/*
 * Runs both layout passes in one routine, so a later Reposition call repeats the whole sequence.
 */
#include "ui/list/UIGridReposition.h"

#include "core/time/WaitUtil.h"
#include "engine/widgets/UIGrid.h"

namespace Tavix {

void UIGridReposition::Awake() { widGrid = GetComponent<Engine::UIGrid>(); }

void UIGridReposition::Start() { Reposition(); }

void UIGridReposition::Reposition() { StartRoutine(DoReposition()); }

Engine::Routine UIGridReposition::DoReposition() {
    if (auto* g = widGrid.get()) g->Reposition();
    co_await WaitUtil::waitForEndOfFrame();
    // Looked up again because the grid may have gone during the wait.
    if (auto* g = widGrid.get()) g->Reposition();
    enabled(false);
}

}  // namespace Tavix
