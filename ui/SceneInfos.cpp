#include "ui/SceneInfos.h"

namespace Tavix {

const SceneInfo* SceneInfos::Get(const std::string& name) const {
    for (const auto& s : scenes)
        if (s.name == name) return &s;
    return nullptr;
}

void SceneInfos::Apply(const Engine::SettingsReader& values) {
    values.Get("titleSceneType", titleSceneType);
    if (!values.Has("scenes")) return;
    std::vector<SceneInfo> rows;
    values.ForEach("scenes", [&rows](const Engine::SettingsReader& r) {
        SceneInfo s;
        r.Get("name", s.name);
        r.Get("sceneName", s.sceneName);
        r.Get("canGoBack", s.canGoBack);
        r.Get("backScene", s.backScene);
        r.Get("useLoading", s.useLoading);
        rows.push_back(std::move(s));
    });
    scenes = std::move(rows);
}

}  // namespace Tavix
