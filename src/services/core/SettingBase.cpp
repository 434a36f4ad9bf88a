/*
 * Finds and reads the XML files behind the settings classes. SettingBase::Load asks
 * SettingSearchPaths for the candidate paths and calls ReadSetting with a new asset for each until
 * one succeeds. ReadSetting passes root attributes to the described fields and child elements to
 * the asset's ReadChild, and gathers errors in a SettingContext.
 */
#include "services/core/SettingBase.h"

#include "services/core/SDKSetting.h"

#include "engine/core/Log.h"
#include "engine/types/Fields.h"

#include <pugixml.hpp>

namespace services::detail {

namespace {

// What a settings field may ask while it is read: no references, no scene.
class SettingContext : public engine::FieldContext {
public:
    explicit SettingContext(const engine::TypeRegistry& registry) : registry_(registry) {}
    const engine::TypeRegistry& Registry() const override { return registry_; }
    void ResolveLater(std::string, std::function<bool(engine::SceneObject*)>) override {
        Fail("a settings asset cannot refer to scene objects");
    }
    std::shared_ptr<const void> LoadAsset(std::type_index kind, std::string_view path) override {
        return engine::Runtime::Current().Resources().Load(kind, path);
    }
    // Collects instead of stopping, so one read logs every bad attribute and element of the file.
    void Fail(std::string message) override { errors.push_back(std::move(message)); }
    std::vector<std::string> errors;

private:
    const engine::TypeRegistry& registry_;
};

}  // namespace

std::vector<std::string> SettingSearchPaths(std::string_view fileName) {
    std::vector<std::string> paths;
    const std::string name(fileName);
    // SDKSetting must not ask for its own DebugMode: Ins would load it, come back here and recurse
    // without end. With DebugMode on, ShareSetting is tried as Setting/Debug/ShareSetting,
    // Setting/Android/ShareSetting and then Setting/ShareSetting.
    if (name != "SDKSetting") {
        auto sdk = SDKSetting::Ins();
        if (sdk && sdk->DebugMode) paths.push_back("Setting/Debug/" + name);
    }
    paths.push_back("Setting/Android/" + name);
    paths.push_back("Setting/" + name);
    return paths;
}

bool ReadSetting(SettingAsset& asset, const engine::TypeInfo& type, std::string_view path) {
    auto& run = engine::Runtime::Current();
    auto file = run.Resources().Resolve(path, {".xml"});
    // Not logged, since a file missing from one folder is normal while the search goes on to the
    // next.
    if (!file) return false;
    auto text = run.Resources().ReadText(*file);
    if (!text) return false;

    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text->data(), text->size());
    const pugi::xml_node root = document.document_element();
    // Both tests count: the parser can fail, and a document may have no root element to read.
    if (!parsed || !root) {
        engine::Log::Error("{}: not a settings asset: {}", file->string(), parsed.description());
        return false;
    }
    SettingContext context(run.Types());
    for (const pugi::xml_attribute attribute : root.attributes()) {
        const engine::FieldInfo* field = type.FindField(attribute.name());
        // A field described without a parser cannot be set from text and is reported like an
        // unknown one.
        if (!field || !field->parse) {
            context.Fail(fmt::format("{} has no field {}", type.name, attribute.name()));
        } else if (!field->parse(engine::SelfOf<engine::Object>(&asset), attribute.value(),
                                 context)) {
            context.Fail(
                fmt::format("bad value \"{}\" for {}", attribute.value(), attribute.name()));
        }
    }
    for (const pugi::xml_node child : root.children()) {
        if (child.type() != pugi::node_element) continue;
        SettingAttributes attributes;
        for (const pugi::xml_attribute attribute : child.attributes()) {
            attributes.emplace_back(attribute.name(), attribute.value());
        }
        // The base ReadChild refuses every element, so a class without an override accepts
        // attributes only.
        if (!asset.ReadChild(child.name(), attributes)) {
            context.Fail(fmt::format("{} has no element {}", type.name, child.name()));
        }
    }
    // A single error rejects the file, although the fields read before it are already set. The
    // caller must drop the asset, as Load does before it tries the next path.
    if (!context.errors.empty()) {
        for (const std::string& error : context.errors) {
            engine::Log::Error("{}: {}", file->string(), error);
        }
        return false;
    }
    return true;
}

}  // namespace services::detail
