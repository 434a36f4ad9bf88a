// The immediate-mode debug GUI of a debug run: the in-game debugger and the debug window draw
// their panels with it from components' OnGui hooks. One GuiLayer belongs to the run (a service);
// each frame the platform feeds it input, runs BeginFrame, the scene's OnGui hooks and EndFrame,
// and draws it over the scene with Render. Positions are output pixels, y down.
#pragma once

#include "engine/gui/Gui.h"
#include "engine/render/GpuQueue.h"

#include <glm/glm.hpp>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct ImGuiContext;

namespace engine {

class Input;
class Scene;
struct Viewport;

// A button or toggle of the last GUI frame, in output pixels.
struct GuiItem {
    std::string label;
    std::string id;
    glm::vec2 centre{0.0f};
    glm::vec2 size{0.0f};
};

class GuiLayer {
public:
    GuiLayer();
    ~GuiLayer();
    GuiLayer(const GuiLayer&) = delete;
    GuiLayer& operator=(const GuiLayer&) = delete;

    // The run's layer, or nullptr when there is no run or it has none.
    static GuiLayer* Current();

    // Quicksand Bold with WenQuanYi Micro Hei merged in for the common Chinese characters and
    // every character of extraText, pixelSize GUI units high. Glyphs are made at pixelSize times
    // the larger scale of the GUI so that text stays sharp. False, with the GUI's own font kept,
    // when a face is missing.
    bool LoadFonts(float pixelSize = 20.0f, std::string_view extraText = {});
    const std::string& FontError() const { return fontError_; }

    // Output pixels per GUI unit on each axis (1: the GUI is laid out in pixels). Set it before
    // LoadFonts and BeginFrame.
    void SetScale(glm::vec2 pixelsPerUnit);
    glm::vec2 Scale() const { return scale_; }
    glm::vec2 OutputSize() const { return outputSize_; }

    // This frame's pointer, wheel, keys and text of Input (world space) through the viewport
    // that shows the game. Call before the game handles its input, so that WantsPointer knows
    // where the pointer is now.
    void Feed(const Input& input, const Viewport& viewport);
    // Input, in output pixels; call before BeginFrame.
    void FeedPointer(glm::vec2 position, bool held);
    void FeedPointerLeft();
    void FeedWheel(glm::vec2 steps);
    // Keys by the names engine::Input uses ("Return", "Backspace", "Left", "A", "Control").
    void FeedKey(std::string_view key, bool down);
    void FeedText(std::string_view utf8);
    // True while the GUI uses the pointer or keyboard, or the pointer is over one of its
    // windows, so that the game leaves them alone.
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
    // The buttons and toggles of the last ended frame, in the order drawn; FindItem takes the
    // first whose label or id is the text.
    const std::vector<GuiItem>& Items() const { return items_; }
    const GuiItem* FindItem(std::string_view labelOrId) const;

    // For engine::gui: records of the frame being drawn, in GUI units.
    void RecordItem(std::string_view label, std::string_view id, gui::Rect units);
    void RecordWindow(int id, gui::Rect units);
    // The rectangle a window had when the frame before last reported it.
    const gui::Rect* ReportedWindow(int id) const;

    // Draws the last ended frame through the queue, after the scene.
    void Render(GpuQueue& queue);

    ImGuiContext* Context() const { return context_; }

private:
    void MakeCurrent() const;
    GpuTexture FontTexture(GpuQueue& queue);

    ImGuiContext* context_ = nullptr;
    glm::vec2 scale_{1.0f};
    glm::vec2 outputSize_{1.0f};
    glm::vec2 pointer_{-1e9f};
    std::vector<GuiItem> items_;
    std::vector<GuiItem> drawing_;
    std::vector<gui::Rect> windows_;
    std::vector<gui::Rect> windowsDrawing_;
    std::map<int, gui::Rect> reported_;
    std::string fontError_;
    bool inFrame_ = false;
    bool fontsChanged_ = true;
    GpuQueue* fontOwner_ = nullptr;
    GpuTexture fontTexture_ = 0;
    std::weak_ptr<GpuQueue::Graveyard> fontGraves_;
    int blendMode_ = 0;
    struct Scratch;
    std::unique_ptr<Scratch> scratch_;
};

}  // namespace engine
