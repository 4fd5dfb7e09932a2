/*
 * Polls the preference store from Update and shows each trouble it reports as a localized toast.
 */
#include "screens/base/StoreNotice.h"

#include "engine/core/GameObject.h"
#include "engine/storage/PrefStore.h"
#include "ui/localisation/Localization2.h"
#include "ui/navigation/UINavigationController.h"
#include "ui/scenes/LoadingControllerBase.h"

void StoreNotice::Update() {
    auto* nav = GetComponent<Tavix::UINavigationController>();
    if (!nav) return;
    // Leaving before TakeTroubles keeps the reports in the store for a later update.
    if (auto* loading = nav->GetLoadingPanel(); loading && loading->gameObject()->activeSelf()) return;
    for (Engine::PrefStore::Trouble t : Engine::PrefStore::Current().TakeTroubles()) {
        const std::string& key = t == Engine::PrefStore::Trouble::Damaged ? damagedKey : notKeptKey;
        nav->ShowToastMessage(Tavix::Localization2::Get(key), toastTemplate);
    }
}
