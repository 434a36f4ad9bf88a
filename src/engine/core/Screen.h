// The size of the window's drawable area in output pixels, as of the last frame the window drew;
// the design size until then and in runs without a window. The design area is fitted inside it
// without stretching; components that fit a camera to the screen's shape read it here.
#pragma once

#include "engine/core/DesignSize.h"

namespace engine {

struct Screen {
    int width = static_cast<int>(DesignSize.x);
    int height = static_cast<int>(DesignSize.y);
};

}  // namespace engine
