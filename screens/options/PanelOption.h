#pragma once
#include "screens/options/VPanelOption.h"

// The option menu ("option"), opened from the title and from the pause menu.
class PanelOption : public VPanelOption {};
