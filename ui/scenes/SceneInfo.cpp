/*
 * Formats a scene row as one line of text, writing its flags as True or False.
 */
#include "ui/scenes/SceneInfo.h"

namespace Tavix {

std::string SceneInfo::ToString() const {
    return "name=" + name + ", sceneName=" + sceneName + ", canGoBack=" + (canGoBack ? "True" : "False") +
           ", backScene=" + backScene + ", useLoading=" + (useLoading ? "True" : "False");
}

}  // namespace Tavix
