// The queue of short announcements that the lantern bar scrolls across the main screen. Any part
// of the game may offer a message; the queue decides whether to take it and where it goes. It
// belongs to the run and is never saved.
#pragma once

#include "vocabulary/Enums.h"

#include "engine/core/Color.h"

#include <memory>
#include <string>
#include <vector>

namespace shop {

class LanterData {
public:
    static LanterData& instance();
    void AddData(vocabulary::LanterEvent lanterEvent, bool IsCycle, bool IsPriority,
                 engine::Color color, std::shared_ptr<std::vector<std::string>> info);
};

}  // namespace shop
