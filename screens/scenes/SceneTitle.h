#pragma once
#include "screens/scenes/SceneMenu.h"

// The scene object of the title scene.
class SceneTitle : public SceneMenu {};
