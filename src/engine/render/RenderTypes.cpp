#include "engine/render/RenderTypes.h"

#include "engine/Runtime.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/CustomRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureDecoder.h"
#include "engine/text/Fonts.h"
#include "engine/types/Fields.h"
#include "engine/types/TypeRegistry.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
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

// One atlas page, loaded once however many folders' indexes share it.
struct AtlasPage {
    std::shared_ptr<Texture> texture;
};

// One folder's atlas: its pages and every sprite's rectangle on them.
struct AtlasIndex {
    std::vector<std::shared_ptr<const AtlasPage>> shared;  // keeps the pages' cache entries
    std::vector<std::shared_ptr<const Texture>> pages;
    std::unordered_map<std::string, std::shared_ptr<const Sprite>> sprites;
};

// The width and height a PNG's header gives, without reading its pixels.
std::optional<std::pair<int, int>> PngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char header[24] = {};
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return std::nullopt;
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(std::begin(kSignature), std::end(kSignature), header) ||
        std::string_view(reinterpret_cast<const char*>(header + 12), 4) != "IHDR") {
        return std::nullopt;
    }
    auto big = [&](int at) {
        return static_cast<int>((uint32_t{header[at]} << 24) | (uint32_t{header[at + 1]} << 16) |
                                (uint32_t{header[at + 2]} << 8) | uint32_t{header[at + 3]});
    };
    return std::pair{big(16), big(20)};
}

// A page is shared by every atlas that names its file; its pixels are read only when needed.
std::shared_ptr<const AtlasPage> LoadAtlasPage(Assets&, std::string_view file) {
    const std::filesystem::path path(file);
    const auto size = PngSize(path);
    if (!size || size->first <= 0 || size->second <= 0) {
        Log::Error("{} is not a readable PNG", path.string());
        return nullptr;
    }
    auto page = std::make_shared<AtlasPage>();
    page->texture = Texture::FromFile(path, size->first, size->second);
    return page;
}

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
            // "page <file> <width> <height> [white <x> <y>] [text]"; folders packed together
            // name the same file, which is then one texture, so their sprites batch together.
            // Pages are read when first drawn, or earlier by the decoder's worker. The run's
            // glyph page goes below a page marked "text" on the GPU, so that labels batch with
            // the panels and buttons they sit on.
            std::string name, white;
            int width = 0, height = 0;
            float whiteX = 0, whiteY = 0;
            if (!(line >> name >> width >> height) || width <= 0 || height <= 0) {
                Log::Error("{}:{}: bad page line", file->string(), lineNumber);
                return nullptr;
            }
            const bool hasWhite = line >> white >> whiteX >> whiteY && white == "white";
            std::string text;
            const bool hostsText = hasWhite && line >> text && text == "text";
            auto page = assets.Load<AtlasPage>((file->parent_path() / name).string());
            if (!page) return nullptr;
            Texture& texture = *page->texture;
            if (texture.Width() != width || texture.Height() != height) {
                Log::Error("{}:{}: {} is {}x{}, not {}x{}", file->string(), lineNumber, name,
                           texture.Width(), texture.Height(), width, height);
                return nullptr;
            }
            if (hasWhite) {
                texture.SetWhiteSpot(whiteX / texture.Width(), whiteY / texture.Height());
            }
            if (hostsText && Runtime::Exists()) {
                if (auto* fonts = Runtime::Current().FindService<FontLibrary>())
                    fonts->HostGlyphsBelow(page->texture);
            }
            index->pages.push_back(page->texture);
            index->shared.push_back(std::move(page));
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

// A sprite of an atlas page has been asked for, so something that draws from the page has been
// made (a returning player's shop builds its skins, on pages of their own): the run's decoder
// reads the page before those queued on a guess.
void HurryPage(const Sprite& sprite) {
    if (!sprite.texture || !Runtime::Exists()) return;
    if (auto* decoder = Runtime::Current().FindService<TextureDecoder>()) {
        decoder->Hurry(*sprite.texture);
    }
}

}  // namespace

void PrefetchAtlases(Assets& assets, TextureDecoder& decoder,
                     std::initializer_list<std::string_view> first, bool thenTheOthers) {
    std::vector<std::string> order;
    for (std::string_view folder : first) order.push_back("Atlas/" + std::string(folder));
    for (std::string& path :
         thenTheOthers ? assets.List("Atlas", ".atlas") : std::vector<std::string>{}) {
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

void PrefetchGrey(Assets& assets, TextureDecoder& decoder,
                  std::initializer_list<std::string_view> sprites) {
    for (std::string_view path : sprites) {
        if (auto sprite = assets.Load<Sprite>(path)) decoder.PrefetchGrey(sprite->texture);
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
    assets.SetLoader<AtlasPage>(LoadAtlasPage);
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
                            if (it != atlas->sprites.end()) {
                                HurryPage(*it->second);
                                return it->second;
                            }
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
