// The immediate-mode debug GUI of a debug run: the in-game debugger and the debug window draw
// their panels with it from components' OnGui hooks. One GuiLayer belongs to the run (a service);
// each frame the platform feeds it input, runs BeginFrame, the scene's OnGui hooks and EndFrame,
// and draws it over the scene with Render. Positions are output pixels, y down.
#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <string_view>

struct ImGuiContext;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Scene;

class GuiLayer {
public:
    GuiLayer();
    ~GuiLayer();
    GuiLayer(const GuiLayer&) = delete;
    GuiLayer& operator=(const GuiLayer&) = delete;

    // Quicksand Bold with WenQuanYi Micro Hei merged in for the common Chinese characters and
    // every character of extraText. False, with the GUI's own font kept, when a face is missing.
    bool LoadFonts(float pixelSize = 20.0f, std::string_view extraText = {});
    const std::string& FontError() const { return fontError_; }

    // Input, in output pixels; call before BeginFrame.
    void FeedPointer(glm::vec2 position, bool held);
    void FeedPointerLeft();
    void FeedWheel(glm::vec2 steps);
    // Keys by the names engine::Input uses ("Return", "Backspace", "Left", "A", "Control").
    void FeedKey(std::string_view key, bool down);
    void FeedText(std::string_view utf8);
    // True while the GUI uses the pointer or keyboard, so that the game leaves them alone.
    bool WantsPointer() const;
    bool WantsKeyboard() const;

    // A frame of GUI: Begin, then any ImGui calls (OnGui hooks), then End.
    void BeginFrame(glm::vec2 outputSize, float deltaSeconds);
    void EndFrame();
    // BeginFrame, every OnGui hook of the scene, EndFrame.
    void Frame(Scene& scene, glm::vec2 outputSize, float deltaSeconds);
    bool InFrame() const { return inFrame_; }
    // Vertices of the last ended frame (tests).
    int VertexCount() const;

    // Draws the last ended frame through SDL_RenderGeometry, after the scene.
    void Render(SDL_Renderer* renderer);

    ImGuiContext* Context() const { return context_; }

private:
    void MakeCurrent() const;
    SDL_Texture* FontTexture(SDL_Renderer* renderer);

    ImGuiContext* context_ = nullptr;
    std::string fontError_;
    bool inFrame_ = false;
    bool fontsChanged_ = true;
    SDL_Renderer* fontOwner_ = nullptr;
    SDL_Texture* fontTexture_ = nullptr;
    int blendMode_ = 0;
    struct Scratch;
    std::unique_ptr<Scratch> scratch_;
};

}  // namespace engine
