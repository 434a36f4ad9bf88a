// A handle on one piece of content that lives among the game's resources (by path, or already
// loaded), in a local file, or behind a web address. It loads the content as bytes, text,
// picture, sprite or sound, and writes or deletes local files. File and web loads block their
// caller for at most the request's time-out (kDefaultRequestTimeout) and answer nothing on any
// failure.
#pragma once

#include "framework/asset/Http.h"

#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace framework {

class Asset {
public:
    using Loaded =
        std::variant<std::monostate, std::shared_ptr<const std::string>, engine::TextureRef,
                     engine::SpriteRef, std::shared_ptr<const engine::AudioClip>>;
    static constexpr int pixelsPerUnit = 100;

    explicit Asset(std::string path = {}) : path_(std::move(path)) {}
    static Asset CreateForLocalFile(std::string path);
    static Asset CreateForResource(std::string path);
    static Asset CreateForResource(Loaded loaded);

    const std::string& path() const { return path_; }
    bool isLocalFile() const { return isLocalFile_; }
    void setIsLocalFile(bool value) { isLocalFile_ = value; }
    bool isResourceAsset() const { return isResourceAsset_; }
    void setIsResourceAsset(bool value) { isResourceAsset_ = value; }
    // Informational: the loaders decide by the two flags above.
    bool isNetworkAsset() const { return isNetworkAsset_; }
    void setIsNetworkAsset(bool value) { isNetworkAsset_ = value; }

    // ".png" for "a/b.png"; empty without an extension.
    std::string ext() const;
    std::string pathNoExt() const;
    std::string name() const;
    std::string nameWithExt() const;
    std::string url() const { return GetUrl(); }
    // "file://" before a local file's path that has none; any other path as it is.
    std::string GetUrl() const;

    std::optional<std::vector<uint8_t>> LoadBytes() const;
    std::optional<std::string> LoadText() const;
    engine::TextureRef LoadTexture() const;
    // A sprite over the whole picture, pivot in its centre; none for ".ase".
    engine::SpriteRef LoadSprite() const;
    // WAV sounds; a file or address of another kind answers nothing, with a log line.
    std::shared_ptr<const engine::AudioClip> LoadAudio() const;

    // A resource handle's template, instantiated under parent; nullptr for any other handle.
    engine::SceneObject* LoadOrCreateRuntimeTemplate(engine::SceneObject* parent) const;
    static engine::SceneObject* InstantiateTemplate(engine::SceneObject& original,
                                                    engine::SceneObject* parent);

    // The bytes at an address, or nothing when the request fails or times out (logged).
    static std::optional<std::vector<uint8_t>> SendWwW(
        const std::string& url, std::chrono::milliseconds timeout = kDefaultRequestTimeout);

    // Creates the file's folder when needed and replaces the file.
    bool WriteAllText(std::string_view text) const;
    // The folder must exist.
    bool WriteAllBytes(std::span<const uint8_t> bytes) const;
    void DeleteFile() const;

private:
    std::shared_ptr<const std::string> ResourceText() const;

    std::string path_;
    Loaded loadedRes_;
    bool isLocalFile_ = false;
    bool isResourceAsset_ = false;
    bool isNetworkAsset_ = false;
};

}  // namespace framework
