/*
 * Hides the ad banner for the top panel and plays the panel's sound on show.
 */
#include "screens/base/PanelBase.h"

#include "services/ads/AdControl.h"
#include "ui/navigation/UINavigationController.h"
#include "ui/sound/SoundPlaySingle.h"

void PanelBase::OnBecameTopPanel() { Tavix::AdControl::instance()->HideBanner(false); }

void PanelBase::OnShow(bool /*stateChanged*/) {
    // A panel shown beneath another leaves the banner alone.
    if (auto* nav = navigationController.get(); nav && nav->IsTopPanel(this))
        Tavix::AdControl::instance()->HideBanner(false);
    if (auto* sound = GetComponent<Tavix::SoundPlaySingle>()) sound->Play();
}
