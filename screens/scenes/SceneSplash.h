#pragma once
#include "screens/scenes/SceneMenu.h"

// The scene object of the splash scene.
class SceneSplash : public SceneMenu {};
