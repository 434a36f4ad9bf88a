/*
 * Loads content by one of two routes, chosen by the resource flag. Resource handles ask the
 * engine's resources for the path, or hand back the value they were made with when the path is
 * empty. Other handles fetch their URL with a blocking request, and the picture, sprite and sound
 * loaders build on those bytes. The write and delete methods use the path directly as a file name,
 * whatever the flags say.
 */
#include "framework/asset/Asset.h"

#include "engine/Runtime.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"

#include <unistd.h>
#include <filesystem>
#include <fstream>

namespace framework {
namespace {

namespace fs = std::filesystem;

// Gives nullptr when the variant is empty or holds another kind, so asking a text handle for a
// texture is harmless. T must be a pointer type.
template <class T>
T LoadedAs(const Asset::Loaded& loaded) {
    if (const T* held = std::get_if<T>(&loaded)) return *held;
    return nullptr;
}

}  // namespace

Asset Asset::CreateForLocalFile(std::string path) {
    Asset asset(std::move(path));
    asset.isLocalFile_ = true;
    return asset;
}

Asset Asset::CreateForResource(std::string path) {
    Asset asset(std::move(path));
    asset.isResourceAsset_ = true;
    return asset;
}

// The path stays empty, and that is how the loaders know to use loadedRes_ instead of looking up a
// resource.
Asset Asset::CreateForResource(Loaded loaded) {
    Asset asset;
    asset.isResourceAsset_ = true;
    asset.loadedRes_ = std::move(loaded);
    return asset;
}

std::string Asset::ext() const { return fs::path(path_).extension().string(); }

// Cuts the extension off by length: "a/b.png" has 7 characters and ".png" 4, which leaves "a/b". A
// path without an extension comes back whole.
std::string Asset::pathNoExt() const {
    const std::string extension = ext();
    return path_.substr(0, path_.size() - extension.size());
}

std::string Asset::name() const { return fs::path(path_).stem().string(); }

std::string Asset::nameWithExt() const { return fs::path(path_).filename().string(); }

std::string Asset::GetUrl() const {
    if (isLocalFile_ && path_.find("file://") == std::string::npos) return "file://" + path_;
    return path_;
}

// Turns the failure into a log line and an empty optional. A successful but empty answer is still
// a value, namely an empty vector.
std::optional<std::vector<uint8_t>> Asset::SendWwW(const std::string& url,
                                                   std::chrono::milliseconds timeout) {
    auto got = HttpGet(url, timeout);
    if (!got) {
        engine::Log::Warning("{}: {}", url, got.Error());
        return std::nullopt;
    }
    return std::move(got.Value());
}

std::shared_ptr<const std::string> Asset::ResourceText() const {
    if (path_.empty()) return LoadedAs<std::shared_ptr<const std::string>>(loadedRes_);
    auto& assets = engine::Runtime::Current().Resources();
    // The extension is split from the path and offered as a candidate, next to an empty one.
    auto file = assets.Resolve(pathNoExt(), {ext(), ""});
    if (!file) return nullptr;
    auto text = assets.ReadText(*file);
    return text ? std::make_shared<const std::string>(std::move(*text)) : nullptr;
}

std::optional<std::vector<uint8_t>> Asset::LoadBytes() const {
    if (isResourceAsset_) {
        auto text = ResourceText();
        if (!text) return std::nullopt;
        // Copies the characters unchanged, so empty text gives an empty vector, while a missing
        // resource gives nothing.
        return std::vector<uint8_t>(text->begin(), text->end());
    }
    return SendWwW(GetUrl());
}

std::optional<std::string> Asset::LoadText() const {
    if (isResourceAsset_) {
        if (path_.empty()) return std::nullopt;
        auto text = ResourceText();
        if (!text) return std::nullopt;
        return *text;
    }
    auto bytes = SendWwW(GetUrl());
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

engine::TextureRef Asset::LoadTexture() const {
    if (isResourceAsset_) {
        if (path_.empty()) return LoadedAs<engine::TextureRef>(loadedRes_);
        return engine::Runtime::Current().Resources().Load<engine::Texture>(pathNoExt());
    }
    auto bytes = LoadBytes();
    if (!bytes) return nullptr;
    auto texture = engine::Texture::Decode(*bytes, name());
    // Applies to pictures decoded here only; resource textures were returned above with the filter
    // they came with.
    if (texture) texture->SetFilter(engine::TextureFilter::Nearest);
    return texture;
}

engine::SpriteRef Asset::LoadSprite() const {
    if (isResourceAsset_) {
        if (path_.empty()) return LoadedAs<engine::SpriteRef>(loadedRes_);
        return engine::Runtime::Current().Resources().Load<engine::Sprite>(pathNoExt());
    }
    // Tested before LoadTexture, so no request is made for such a file. The comparison is
    // case-sensitive.
    if (ext() == ".ase") return nullptr;
    auto texture = LoadTexture();
    if (!texture) return nullptr;
    return engine::Sprite::Whole(texture, name());
}

std::shared_ptr<const engine::AudioClip> Asset::LoadAudio() const {
    using Clip = std::shared_ptr<const engine::AudioClip>;
    if (isResourceAsset_) {
        if (path_.empty()) return LoadedAs<Clip>(loadedRes_);
        return engine::Runtime::Current().Resources().Load<engine::AudioClip>(pathNoExt());
    }
    const std::string kind = ext();
    // Refused by extension before anything is downloaded. The comparison is case-sensitive, and
    // other extensions go on to the device.
    if (kind == ".ogg" || kind == ".mp3") {
        engine::Log::Warning("{}: only WAV sounds can be played", GetUrl());
        return nullptr;
    }
    auto bytes = LoadBytes();
    if (!bytes) return nullptr;
    // The device reads sounds from files: the download goes through a temporary one.
    const fs::path file =
        fs::temp_directory_path() / fmt::format("snackshop-sound-{}-{}.wav", ::getpid(), name());
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before LoadClip opens it.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes->data()), static_cast<long>(bytes->size()));
    Clip clip = engine::AudioDevice::Current().LoadClip(file, name());
    std::error_code ignored;
    // The error-code overload keeps a failed removal from throwing, so the clip is still returned.
    fs::remove(file, ignored);
    return clip;
}

engine::SceneObject* Asset::LoadOrCreateRuntimeTemplate(engine::SceneObject* parent) const {
    // A handle made from a loaded value has no path to instantiate from, so it is turned away too.
    if (!isResourceAsset_ || path_.empty()) return nullptr;
    return engine::Runtime::Current().Loader().Instantiate(pathNoExt(), parent);
}

engine::SceneObject* Asset::InstantiateTemplate(engine::SceneObject& original,
                                                engine::SceneObject* parent) {
    return engine::Runtime::Current().Loader().Clone(original, parent);
}

bool Asset::WriteAllText(std::string_view text) const {
    std::error_code error;
    const fs::path folder = fs::path(path_).parent_path();
    // A bare name such as "a.txt" has no parent folder, so nothing is created. An error here isn't
    // reported itself; without the folder the open below fails and the method answers false.
    if (!folder.empty() && !fs::exists(folder, error)) fs::create_directories(folder, error);
    std::ofstream out(path_, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<long>(text.size()));
    return static_cast<bool>(out);
}

bool Asset::WriteAllBytes(std::span<const uint8_t> bytes) const {
    // Truncates an existing file. If the file cannot be opened, the stream stays in its failed
    // state, the write does nothing and the result is false.
    std::ofstream out(path_, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
    return static_cast<bool>(out);
}

void Asset::DeleteFile() const {
    std::error_code ignored;
    // A file that does not exist is not an error, and other failures are dropped without throwing.
    fs::remove(path_, ignored);
}

}  // namespace framework
