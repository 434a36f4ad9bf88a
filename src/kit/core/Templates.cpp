/*
 * Keeps one loaded template per path for the run: a cached one is returned at once, and a miss is
 * instantiated beneath a shared inactive root.
 */
#include "kit/core/Templates.h"

#include "engine/Runtime.h"

#include <map>
#include <string>

namespace kit {
namespace {

struct TemplateCache {
    engine::Ref<engine::SceneObject> root;
    std::map<std::string, engine::Ref<engine::SceneObject>, std::less<>> byPath;
};

}  // namespace

engine::SceneObject* TemplateAt(std::string_view path) {
    engine::Runtime& run = engine::Runtime::Current();
    auto& cache = run.Service<TemplateCache>();
    auto it = cache.byPath.find(path);
    if (it != cache.byPath.end() && it->second) return it->second.Get();
    if (!cache.root) {
        engine::SceneObject& root = run.World().CreateObject("KitTemplates");
        // Switched off before the first Instantiate, so every template arrives under an inactive
        // parent.
        root.SetActive(false);
        run.World().KeepAcrossLoads(root);
        cache.root = &root;
    }
    engine::SceneObject* made = run.Loader().Instantiate(path, cache.root.Get());
    // A failed load is not cached, so the next call tries again.
    if (made) cache.byPath[std::string(path)] = made;
    return made;
}

}  // namespace kit
