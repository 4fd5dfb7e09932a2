/*
 * Fills the scene table from settings values and looks rows up by name with a linear scan.
 */
#include "ui/scenes/SceneInfos.h"

#include "runtime/storage/SettingsRows.h"

namespace Tavix {

// The pointer refers into scenes, so it must not be kept across a change to that vector.
const SceneInfo* SceneInfos::Get(const std::string& name) const {
    for (const auto& s : scenes)
        if (s.name == name) return &s;
    return nullptr;
}

void SceneInfos::Apply(const Engine::SettingsReader& values) {
    values.Get("titleSceneType", titleSceneType);
    SettingsRows::Read(values, "scenes", scenes, [](const Engine::SettingsReader& r, SceneInfo& s) {
        r.Get("name", s.name);
        r.Get("sceneName", s.sceneName);
        r.Get("canGoBack", s.canGoBack);
        r.Get("backScene", s.backScene);
        r.Get("useLoading", s.useLoading);
    });
}

}  // namespace Tavix
