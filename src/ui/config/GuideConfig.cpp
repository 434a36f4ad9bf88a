/*
 * Fills the guide settings from XML, turning each trigger's step name into its enum value by the
 * registered enum type.
 */
#include "ui/config/GuideConfig.h"

#include "ui/config/SettingsAsset.h"

#include "engine/Runtime.h"
#include "engine/core/Log.h"

namespace ui {

std::shared_ptr<const GuideConfig> GuideConfig::Load() {
    return SettingsInstance<GuideConfig>(Name);
}

void GuideConfig::Read(const pugi::xml_node& root, GuideConfig& into) {
    into.guideView = root.attribute("guideView").value();
    const auto* steps = engine::Runtime::Current().Types().FindEnum<vocabulary::GuideStep>();
    for (pugi::xml_node node : root.children("trigger")) {
        const char* step = node.attribute("step").value();
        auto value = steps ? steps->Parse(step) : std::nullopt;
        // An unknown name, or an enum that isn't registered, costs only that entry; the others
        // still load. A repeated step keeps its last template.
        if (!value) {
            engine::Log::Error("GuideConfig: unknown guide step '{}'", step);
            continue;
        }
        into.triggers[static_cast<vocabulary::GuideStep>(*value)] =
            node.attribute("template").value();
    }
}

}  // namespace ui
