#pragma once
#include <string>

namespace Tavix {

// One row of the scene table.
struct SceneInfo {
    // The name code changes to ("Title", "Game").
    std::string name;
    // The engine scene to load.
    std::string sceneName;
    // The back key with no open panel goes to backScene; when false it quits the application.
    bool canGoBack = true;
    std::string backScene;
    // The change to this scene runs behind the loading screen.
    bool useLoading = false;

    // "name={0}, sceneName={1}, canGoBack={2}, backScene={3}, useLoading={4}"
    std::string ToString() const;
};

}  // namespace Tavix
