/*
 * Finds, reads and parses a settings file by name; each of the three steps can fail, and each
 * failure is logged and gives nullptr.
 */
#include "ui/config/SettingsAsset.h"

namespace ui {

std::shared_ptr<pugi::xml_document> ReadSettings(std::string_view name) {
    engine::Assets& assets = engine::Runtime::Current().Resources();
    const std::string path = "ScriptableConfigs/" + std::string(name);
    auto file = assets.Resolve(path, {".xml"});
    if (!file) {
        engine::Log::Error("no settings asset {}", path);
        return nullptr;
    }
    auto text = assets.ReadText(*file);
    auto doc = std::make_shared<pugi::xml_document>();
    if (!text) {
        engine::Log::Error("cannot read {}", file->string());
        return nullptr;
    }
    // load_string parses its own copy of the text, so the document stays valid after text is gone.
    const pugi::xml_parse_result parsed = doc->load_string(text->c_str());
    if (!parsed) {
        engine::Log::Error("{}: {} at offset {}", path, parsed.description(), parsed.offset);
        return nullptr;
    }
    return doc;
}

}  // namespace ui
