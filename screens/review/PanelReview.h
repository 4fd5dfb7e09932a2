#pragma once
#include <array>

#include "engine/core/Object.h"
#include "screens/base/PanelBase.h"

namespace Engine {
class UIButton;
}
namespace Tavix {
class AnimationEndListener;
}

// The five-star rating prompt ("review"). The first star tapped is the rating: later taps are
// ignored. High ratings go on to the store's review page; low ones end the asking for good.
class PanelReview : public PanelBase {
public:
    Engine::Ref<Engine::UIButton> btnClose;
    Engine::Ref<Engine::UIButton> btnStar1, btnStar2, btnStar3, btnStar4, btnStar5;
    int starsForIgnoire = 2;
    int starsForOpenReview = 4;
    Engine::Ref<Tavix::AnimationEndListener> animStars;
    // The rating given, 0 until a star is tapped.
    int rating = 0;

    void OnAwake() override;
    void OnStart() override;
    void OnClick_Close();
    void OnClick_Star(int n);
    void OnClick_Star1() { OnClick_Star(1); }
    void OnClick_Star2() { OnClick_Star(2); }
    void OnClick_Star3() { OnClick_Star(3); }
    void OnClick_Star4() { OnClick_Star(4); }
    void OnClick_Star5() { OnClick_Star(5); }

    // "LAni_review_star03" for 3.
    static std::string StarClipName(int n);

private:
    void OnStarsShown(int n);
};
