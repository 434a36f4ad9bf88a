/*
 * Finds resource files under an ordered list of roots and caches what the loaders make of them.
 * Load looks in the cache by kind and path, then calls that kind's loader, which is handed this
 * object and so can resolve files or load further assets itself. The cache shares ownership with
 * its callers, so dropping an entry never destroys an asset still in use.
 */
#include "engine/assets/Assets.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace engine {

void Assets::AddRoot(std::filesystem::path root) { roots_.push_back(std::move(root)); }

std::optional<std::filesystem::path> Assets::Resolve(
    std::string_view path, std::initializer_list<std::string_view> extensions) const {
    if (path.empty() || path.find("..") != std::string_view::npos || path.front() == '/') {
        return std::nullopt;  // resource paths stay inside the roots
    }
    // Roots are the outer loop, so an earlier root wins with any of the extensions: its .jpg beats
    // a later root's .png even when .png is listed first.
    for (const auto& root : roots_) {
        for (std::string_view extension : extensions) {
            std::filesystem::path file = root / (std::string(path) + std::string(extension));
            std::error_code error;
            if (std::filesystem::is_regular_file(file, error)) return file;
        }
    }
    return std::nullopt;
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view extension) const {
    std::vector<std::string> found;
    for (const auto& root : roots_) {
        std::error_code error;
        const std::filesystem::path dir = root / std::string(folder);
        if (!std::filesystem::is_directory(dir, error)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir, error)) {
            if (!entry.is_regular_file() || entry.path().extension() != extension) continue;
            std::filesystem::path relative = std::filesystem::relative(entry.path(), root, error);
            relative.replace_extension();
            std::string name = relative.generic_string();
            // The same resource may lie under several roots; its name is listed once.
            if (std::find(found.begin(), found.end(), name) == found.end()) found.push_back(name);
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

std::optional<std::string> Assets::ReadText(const std::filesystem::path& file) const {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::shared_ptr<const void> Assets::Load(std::type_index kind, std::string_view path) {
    auto key = std::make_pair(kind, std::string(path));
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    auto loader = loaders_.find(kind);
    if (loader == loaders_.end()) {
        Log::Error("no loader for the asset kind of '{}'", path);
        return nullptr;
    }
    std::shared_ptr<const void> asset = loader->second(*this, path);
    // A failed load is not cached, so the next request runs the loader again.
    if (asset) cache_.emplace(std::move(key), asset);
    return asset;
}

void Assets::Clear() { cache_.clear(); }

size_t Assets::UnloadUnused() {
    size_t dropped = 0;
    for (auto it = cache_.begin(); it != cache_.end();) {
        // A count of one means the cache holds the last reference.
        if (it->second.use_count() == 1) {
            it = cache_.erase(it);
            ++dropped;
        } else {
            ++it;
        }
    }
    return dropped;
}

}  // namespace engine
