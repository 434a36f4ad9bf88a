// The guide's settings asset: the overlay template that the window manager puts under its guide
// root, and the trigger template of each sequence. It holds only template paths, so the window
// manager can read it without knowing the guide's classes.
#pragma once

#include "vocabulary/Enums.h"

#include <pugixml.hpp>

#include <map>
#include <memory>
#include <string>

namespace ui {

class GuideConfig {
public:
    static constexpr const char* Name = "GuideConfig";

    // The run's configuration, or nullptr when the file is missing.
    static std::shared_ptr<const GuideConfig> Load();
    static void Read(const pugi::xml_node& root, GuideConfig& into);

    std::string guideView;
    std::map<vocabulary::GuideStep, std::string> triggers;
};

}  // namespace ui
