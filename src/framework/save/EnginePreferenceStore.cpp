/*
 * Opens the engine's preferences on a folder and wraps them as a shared store, passing a failed
 * open on as the engine's own error text.
 */
#include "framework/save/EnginePreferenceStore.h"

namespace framework {

engine::Result<std::shared_ptr<EnginePreferenceStore>> EnginePreferenceStore::Open(
    const std::filesystem::path& folder) {
    engine::PreferencesOptions options;
    options.folder = folder;
    auto opened = engine::Preferences::Open(std::move(options));
    if (!opened) return engine::Failure{opened.Error()};
    return std::make_shared<EnginePreferenceStore>(std::move(opened.Value()));
}

}  // namespace framework
