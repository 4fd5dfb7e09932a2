#pragma once
#include <string>
#include <vector>

#include "runtime/singletons/SingletonSO.h"
#include "ui/scenes/SceneInfo.h"

namespace Tavix {

// The scene table ("SceneInfos" settings asset).
class SceneInfos : public SingletonSO<SceneInfos> {
public:
    std::vector<SceneInfo> scenes;
    // Table name of the title scene.
    std::string titleSceneType;

    // The first row of that name (exact match), or null.
    const SceneInfo* Get(const std::string& name) const;
    const SceneInfo* titleSceneInfo() const { return Get(titleSceneType); }

    void Apply(const Engine::SettingsReader& values) override;
};

}  // namespace Tavix
