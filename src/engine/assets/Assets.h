// Resources by path. A path such as "Configs/ElemtValueCfg" or "Sprites/Elements/snack-candy" names
// a file under one of the asset roots (the build's baked assets first, then the source assets),
// whatever its extension. Each kind of asset has a loader; loaded assets are cached and shared.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Assets {
public:
    using Loader =
        std::function<std::shared_ptr<const void>(Assets& assets, std::string_view path)>;

    // Roots are searched in order.
    void AddRoot(std::filesystem::path root);
    const std::vector<std::filesystem::path>& Roots() const { return roots_; }

    // The file for a resource path, trying each extension in order ("" means the path as given).
    std::optional<std::filesystem::path> Resolve(
        std::string_view path, std::initializer_list<std::string_view> extensions) const;
    // Every resource path (without extension) under a folder, e.g. "Sprites/Elements", sorted.
    std::vector<std::string> List(std::string_view folder, std::string_view extension) const;
    std::optional<std::string> ReadText(const std::filesystem::path& file) const;

    template <class A>
    void SetLoader(std::function<std::shared_ptr<const A>(Assets&, std::string_view)> loader) {
        loaders_[typeid(A)] = [loader = std::move(loader)](Assets& assets, std::string_view path) {
            return std::static_pointer_cast<const void>(loader(assets, path));
        };
    }

    // The asset at path, loaded once. nullptr when there is none or it cannot be read; the
    // loader logs why.
    template <class A>
    std::shared_ptr<const A> Load(std::string_view path) {
        return std::static_pointer_cast<const A>(Load(typeid(A), path));
    }
    std::shared_ptr<const void> Load(std::type_index kind, std::string_view path);
    bool HasLoader(std::type_index kind) const { return loaders_.count(kind) != 0; }

    // Drops every cached asset (tests, and the debug window's restart).
    void Clear();
    // Drops the cached assets that nothing but the cache holds; returns how many.
    size_t UnloadUnused();

private:
    std::vector<std::filesystem::path> roots_;
    std::unordered_map<std::type_index, Loader> loaders_;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> cache_;
};

}  // namespace engine
