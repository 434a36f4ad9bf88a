#include "engine/render/RenderTypes.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/CustomRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureDecoder.h"
#include "engine/types/Fields.h"
#include "engine/types/TypeRegistry.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <unordered_map>

namespace engine {

void RegisterRenderTypes(TypeRegistry& types) {
    types.AddEnum<Material>(
        "Material",
        {{"Normal", Material::Normal}, {"Grey", Material::Grey}, {"Additive", Material::Additive}});
    types.AddEnum<SpriteDrawMode>("SpriteDrawMode", {{"Simple", SpriteDrawMode::Simple},
                                                     {"Sliced", SpriteDrawMode::Sliced},
                                                     {"Tiled", SpriteDrawMode::Tiled}});
    types.Add<SpriteRenderer>("SpriteRenderer");
    types.Add<Camera>("Camera");
    types.Add<CustomRenderer>("CustomRenderer");
}

namespace {

// Nine-slice borders, pivot and bake scale of a sprite, from the atlas index or a ".sprite"
// sidecar beside a loose picture.
struct SpriteMeta {
    float scale = 1.0f;
    Border border;
    glm::vec2 pivot{0.5f};
};

// "scale 2", "border 64" (all four) or "border 44 0 44 0", "pivot 0.5 0", in any order.
void ReadMetaLine(std::istringstream& line, SpriteMeta& meta) {
    std::vector<std::string> words;
    for (std::string word; line >> word;) words.push_back(word);
    auto number = [&](size_t at, float& out) {
        if (at >= words.size()) return false;
        char* end = nullptr;
        const float value = std::strtof(words[at].c_str(), &end);
        if (end != words[at].c_str() + words[at].size()) return false;
        out = value;
        return true;
    };
    for (size_t i = 0; i < words.size(); ++i) {
        if (words[i] == "scale") {
            number(i + 1, meta.scale);
        } else if (words[i] == "pivot") {
            number(i + 1, meta.pivot.x);
            number(i + 2, meta.pivot.y);
        } else if (words[i] == "border") {
            float v[4] = {};
            int count = 0;
            while (count < 4 && number(i + 1 + count, v[count])) ++count;
            if (count == 1) v[1] = v[2] = v[3] = v[0];
            meta.border = {v[0], v[1], v[2], v[3]};
        }
    }
}

// One folder's atlas: its pages and every sprite's rectangle on them.
struct AtlasIndex {
    std::vector<std::shared_ptr<const Texture>> pages;
    std::unordered_map<std::string, std::shared_ptr<const Sprite>> sprites;
};

std::shared_ptr<const AtlasIndex> LoadAtlas(Assets& assets, std::string_view path) {
    auto file = assets.Resolve(path, {".atlas"});
    if (!file) return nullptr;
    auto text = assets.ReadText(*file);
    if (!text) return nullptr;
    auto index = std::make_shared<AtlasIndex>();
    std::istringstream lines(*text);
    std::string raw;
    int lineNumber = 0;
    while (std::getline(lines, raw)) {
        ++lineNumber;
        std::istringstream line(raw);
        std::string kind;
        if (!(line >> kind) || kind[0] == '#') continue;
        if (kind == "page") {
            // Pages are read when first drawn, or earlier by the decoder's worker.
            std::string name;
            int width = 0, height = 0;
            if (!(line >> name >> width >> height) || width <= 0 || height <= 0) {
                Log::Error("{}:{}: bad page line", file->string(), lineNumber);
                return nullptr;
            }
            index->pages.push_back(Texture::FromFile(file->parent_path() / name, width, height));
        } else if (kind == "sprite") {
            std::string name;
            size_t pageIndex = 0;
            float x = 0, y = 0, w = 0, h = 0;
            if (!(line >> name >> pageIndex >> x >> y >> w >> h) ||
                pageIndex >= index->pages.size()) {
                Log::Error("{}:{}: bad sprite line", file->string(), lineNumber);
                return nullptr;
            }
            SpriteMeta meta;
            ReadMetaLine(line, meta);
            const auto& page = index->pages[pageIndex];
            auto sprite = std::make_shared<Sprite>();
            sprite->name = name;
            sprite->texture = page;
            sprite->uv = {x / page->Width(), y / page->Height(), (x + w) / page->Width(),
                          (y + h) / page->Height()};
            sprite->size = glm::vec2(w, h) / meta.scale;
            sprite->pivot = meta.pivot;
            sprite->border = meta.border;
            index->sprites[name] = std::move(sprite);
        }
    }
    return index;
}

}  // namespace

void PrefetchAtlases(Assets& assets, TextureDecoder& decoder,
                     std::initializer_list<std::string_view> first) {
    std::vector<std::string> order;
    for (std::string_view folder : first) order.push_back("Atlas/" + std::string(folder));
    for (std::string& path : assets.List("Atlas", ".atlas")) {
        if (std::find(order.begin(), order.end(), path) == order.end())
            order.push_back(std::move(path));
    }
    for (const std::string& path : order) {
        if (!assets.Resolve(path, {".atlas"})) continue;
        if (auto atlas = assets.Load<AtlasIndex>(path)) {
            for (const auto& page : atlas->pages) decoder.Prefetch(page);
        }
    }
}

void RegisterRenderAssets(Assets& assets) {
    assets.SetLoader<Texture>(
        [](Assets& assets, std::string_view path) -> std::shared_ptr<const Texture> {
            auto file = assets.Resolve(path, {".png"});
            if (!file) {
                Log::Error("no picture '{}'", path);
                return nullptr;
            }
            return Texture::LoadPng(*file);
        });
    assets.SetLoader<AtlasIndex>(LoadAtlas);
    assets.SetLoader<Sprite>(
        [](Assets& assets, std::string_view path) -> std::shared_ptr<const Sprite> {
            // "Sprites/<Folder>/<name>" is packed into "Atlas/<Folder>"; deeper folders keep their
            // path inside the atlas.
            constexpr std::string_view prefix = "Sprites/";
            if (path.substr(0, prefix.size()) == prefix) {
                const std::string_view rest = path.substr(prefix.size());
                const size_t slash = rest.find('/');
                if (slash != std::string_view::npos) {
                    const std::string atlasPath = "Atlas/" + std::string(rest.substr(0, slash));
                    if (assets.Resolve(atlasPath, {".atlas"})) {
                        if (auto atlas = assets.Load<AtlasIndex>(atlasPath)) {
                            auto it = atlas->sprites.find(std::string(rest.substr(slash + 1)));
                            if (it != atlas->sprites.end()) return it->second;
                        }
                    }
                }
            }
            auto file = assets.Resolve(path, {".png"});
            if (!file) {
                Log::Error("no sprite '{}'", path);
                return nullptr;
            }
            auto texture = Texture::LoadPng(*file);
            if (!texture) return nullptr;
            auto sprite = Sprite::Whole(texture, std::string(path));
            auto sidecar = file->parent_path() / (file->stem().string() + ".sprite");
            if (auto text = assets.ReadText(sidecar)) {
                SpriteMeta meta;
                std::istringstream line(*text);
                ReadMetaLine(line, meta);
                sprite->size /= meta.scale;
                sprite->border = meta.border;
                sprite->pivot = meta.pivot;
            }
            return sprite;
        });
}

}  // namespace engine
