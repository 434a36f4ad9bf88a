/*
 * Runs an ImGui context for the debug GUI: it turns the game's input into ImGui's, brackets each
 * GUI frame and draws the result through a GpuQueue. Input is fed first, then BeginFrame, the
 * scene's hooks and EndFrame build the frame, and Render submits it. Controls and windows are
 * recorded in lists for the frame under way, which EndFrame swaps with the finished ones, so
 * lookups and pointer tests see a whole frame. Windows and the pointer are kept in GUI units,
 * recorded controls in output pixels.
 */
#include "engine/gui/GuiLayer.h"

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/text/Fonts.h"

#include <SDL.h>
#include <imgui.h>

#include <algorithm>
#include <array>
#include <vector>

namespace engine {

namespace {

// Key names of engine::Input that the GUI understands, with the GUI's key for each.
struct KeyName {
    std::string_view name;
    ImGuiKey key;
};
// A row's index doubles as its slot in ImGui's KeysDown: KeyMap ties the key to that slot, and
// Feed and FeedKey set the slot by the same index. Rows may change order, but a key listed twice
// would answer only to its last row.
constexpr KeyName KeyNames[] = {
    {"Tab", ImGuiKey_Tab},
    {"Left", ImGuiKey_LeftArrow},
    {"Right", ImGuiKey_RightArrow},
    {"Up", ImGuiKey_UpArrow},
    {"Down", ImGuiKey_DownArrow},
    {"PageUp", ImGuiKey_PageUp},
    {"PageDown", ImGuiKey_PageDown},
    {"Home", ImGuiKey_Home},
    {"End", ImGuiKey_End},
    {"Insert", ImGuiKey_Insert},
    {"Delete", ImGuiKey_Delete},
    {"Backspace", ImGuiKey_Backspace},
    {"Space", ImGuiKey_Space},
    {"Return", ImGuiKey_Enter},
    {"Escape", ImGuiKey_Escape},
    {"Keypad Enter", ImGuiKey_KeyPadEnter},
    {"A", ImGuiKey_A},
    {"C", ImGuiKey_C},
    {"V", ImGuiKey_V},
    {"X", ImGuiKey_X},
    {"Y", ImGuiKey_Y},
    {"Z", ImGuiKey_Z},
};

// Scales each colour channel by alpha; adding 127 before the division by 255 rounds to the nearest
// value. A channel of 200 at alpha 128 gives (25600 + 127) / 255 = 100.
uint32_t Premultiplied(ImU32 straight) {
    const uint32_t a = (straight >> IM_COL32_A_SHIFT) & 0xFF;
    auto channel = [&](int shift) {
        return ((((straight >> shift) & 0xFF) * a + 127) / 255) << shift;
    };
    return channel(IM_COL32_R_SHIFT) | channel(IM_COL32_G_SHIFT) | channel(IM_COL32_B_SHIFT) |
           (a << IM_COL32_A_SHIFT);
}

}  // namespace

struct GuiLayer::Scratch {
    std::vector<float> xy;
    std::vector<float> uv;
    std::vector<GpuColor> colors;
    std::vector<int> indices;
    ImVector<ImWchar> ranges;  // the atlas reads them whenever it builds
};

GuiLayer::GuiLayer() : scratch_(std::make_unique<Scratch>()) {
    ImGuiContext* previous = ImGui::GetCurrentContext();
    context_ = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // no file beside the game
    io.LogFilename = nullptr;
    io.BackendRendererName = "snackshop";
    io.BackendPlatformName = "snackshop";
    for (size_t i = 0; i < std::size(KeyNames); ++i)
        io.KeyMap[KeyNames[i].key] = static_cast<int>(i);
    ImGui::StyleColorsDark();
    ImGui::SetCurrentContext(previous ? previous : context_);
}

GuiLayer::~GuiLayer() {
    if (auto graveyard = fontGraves_.lock()) graveyard->Bury(fontTexture_);
    ImGuiContext* previous = ImGui::GetCurrentContext();
    ImGui::DestroyContext(context_);
    // Putting back the destroyed context would leave ImGui with a dangling pointer.
    if (previous != context_) ImGui::SetCurrentContext(previous);
}

void GuiLayer::MakeCurrent() const { ImGui::SetCurrentContext(context_); }

GuiLayer* GuiLayer::Current() {
    return Runtime::Exists() ? Runtime::Current().FindService<GuiLayer>() : nullptr;
}

void GuiLayer::SetScale(glm::vec2 pixelsPerUnit) {
    // The floor keeps the divisions by scale_ in FeedPointer and BeginFrame finite when the given
    // scale is zero or negative.
    scale_ = glm::max(pixelsPerUnit, glm::vec2(0.01f));
}

void GuiLayer::Feed(const Input& input, const Viewport& viewport) {
    // A press released within the same frame still counts as held, so a quick click reaches ImGui.
    // A held pointer is fed even when it is outside, so a drag goes on past the edge.
    const bool held = input.IsPointerHeld() || input.WasPointerPressed();
    if (input.IsPointerInside() || held) {
        FeedPointer(viewport.ToOutput(input.PointerPosition()), held);
    } else {
        FeedPointerLeft();
    }
    if (input.WheelDelta() != glm::vec2(0.0f)) FeedWheel(input.WheelDelta());
    MakeCurrent();
    ImGuiIO& io = ImGui::GetIO();
    auto down = [&](std::string_view key) {
        return input.IsKeyHeld(key) || input.WasKeyPressed(key);
    };
    io.KeyCtrl = down("Left Ctrl") || down("Right Ctrl");
    io.KeyShift = down("Left Shift") || down("Right Shift");
    io.KeyAlt = down("Left Alt") || down("Right Alt");
    for (size_t i = 0; i < std::size(KeyNames); ++i) io.KeysDown[i] = down(KeyNames[i].name);
    if (!input.Text().empty()) FeedText(input.Text());
}

// An empty id never matches, so a control without one is found by its label alone. The result
// points into items_, so look it up again after each frame.
const GuiItem* GuiLayer::FindItem(std::string_view labelOrId) const {
    for (const GuiItem& item : items_) {
        if (item.label == labelOrId || (!item.id.empty() && item.id == labelOrId)) return &item;
    }
    return nullptr;
}

void GuiLayer::RecordItem(std::string_view label, std::string_view id, gui::Rect units) {
    // With a scale of 2, a control at (10, 20) of 100 by 30 units is recorded with size (200, 60)
    // and centre (120, 70).
    const glm::vec2 size = glm::vec2(units.width, units.height) * scale_;
    const glm::vec2 corner = glm::vec2(units.x, units.y) * scale_;
    drawing_.push_back(GuiItem{std::string(label), std::string(id), corner + size * 0.5f, size});
}

// windowsDrawing_ starts empty each frame and serves WantsPointer after EndFrame, while reported_
// keeps the latest rectangle by id, even through frames that do not draw the window.
void GuiLayer::RecordWindow(int id, gui::Rect units) {
    windowsDrawing_.push_back(units);
    reported_[id] = units;
}

const gui::Rect* GuiLayer::ReportedWindow(int id) const {
    auto found = reported_.find(id);
    return found == reported_.end() ? nullptr : &found->second;
}

bool GuiLayer::LoadFonts(float pixelSize, std::string_view extraText) {
    MakeCurrent();
    auto latin = FontLibrary::Find("Quicksand", "Bold");
    auto chinese = FontLibrary::Find("WenQuanYi Micro Hei", "Regular");
    if (!latin || !chinese) {
        fontError_ = latin ? "no WenQuanYi Micro Hei font" : "no Quicksand Bold font";
        return false;
    }
    ImGuiIO& io = ImGui::GetIO();
    // With scale (2, 1.5) and pixelSize 20, glyphs are made 40 high and FontGlobalScale is 0.5, so
    // text is still laid out 20 units high. A later SetScale does not update this.
    const float sharpness = std::max(scale_.x, scale_.y);
    io.FontGlobalScale = 1.0f / sharpness;
    pixelSize *= sharpness;
    io.Fonts->Clear();
    ImFontGlyphRangesBuilder builder;
    builder.AddRanges(io.Fonts->GetGlyphRangesChineseSimplifiedCommon());
    if (!extraText.empty()) {
        const std::string text(extraText);
        builder.AddText(text.c_str());
    }
    ImVector<ImWchar>& ranges = scratch_->ranges;
    ranges.clear();
    builder.BuildRanges(&ranges);
    if (!io.Fonts->AddFontFromFileTTF(latin->file.c_str(), pixelSize)) {
        fontError_ = "cannot read " + latin->file;
        return false;
    }
    // MergeMode adds these glyphs to the font added just before, so the Latin face must come
    // first. Characters that both faces cover keep the Latin glyphs.
    ImFontConfig merge;
    merge.MergeMode = true;
    if (!io.Fonts->AddFontFromFileTTF(chinese->file.c_str(), pixelSize, &merge, ranges.Data)) {
        fontError_ = "cannot read " + chinese->file;
        return false;
    }
    if (!io.Fonts->Build()) {
        fontError_ = "the GUI's font atlas did not build";
        return false;
    }
    // Without this, FontTexture would go on returning the texture of the previous atlas.
    fontsChanged_ = true;
    return true;
}

void GuiLayer::FeedPointer(glm::vec2 position, bool held) {
    MakeCurrent();
    ImGuiIO& io = ImGui::GetIO();
    // Kept beside ImGui's own copy because WantsPointer compares it with the window rectangles,
    // which are in GUI units.
    pointer_ = position / scale_;
    io.MousePos = ImVec2(pointer_.x, pointer_.y);
    io.MouseDown[0] = held;
}

void GuiLayer::FeedPointerLeft() {
    MakeCurrent();
    pointer_ = glm::vec2(-1e9f);
    ImGui::GetIO().MousePos = ImVec2(-FLT_MAX, -FLT_MAX);
    ImGui::GetIO().MouseDown[0] = false;
}

void GuiLayer::FeedWheel(glm::vec2 steps) {
    MakeCurrent();
    ImGui::GetIO().MouseWheelH += steps.x;
    ImGui::GetIO().MouseWheel += steps.y;
}

// An unknown name changes nothing. A key stays down until a call releases it or the next Feed sets
// every known key afresh.
void GuiLayer::FeedKey(std::string_view key, bool down) {
    MakeCurrent();
    ImGuiIO& io = ImGui::GetIO();
    if (key == "Control" || key == "Left Ctrl" || key == "Right Ctrl") io.KeyCtrl = down;
    if (key == "Shift" || key == "Left Shift" || key == "Right Shift") io.KeyShift = down;
    if (key == "Alt" || key == "Left Alt" || key == "Right Alt") io.KeyAlt = down;
    for (size_t i = 0; i < std::size(KeyNames); ++i) {
        if (KeyNames[i].name == key) io.KeysDown[i] = down;
    }
}

void GuiLayer::FeedText(std::string_view utf8) {
    MakeCurrent();
    const std::string text(utf8);
    ImGui::GetIO().AddInputCharactersUTF8(text.c_str());
}

bool GuiLayer::WantsPointer() const {
    MakeCurrent();
    // A press that began on the GUI (a held button, a dragged window) stays with it. Otherwise
    // only where the pointer is now counts: a touch lands far from where the last one left, and
    // the GUI's own hover state still speaks of that old place.
    if (ImGui::IsAnyItemActive()) return true;
    // These are the windows of the last ended frame. The right and bottom edges are outside: a
    // window at x 100, 50 wide, takes 100 up to but not including 150.
    for (const gui::Rect& window : windows_) {
        if (pointer_.x >= window.x && pointer_.y >= window.y &&
            pointer_.x < window.x + window.width && pointer_.y < window.y + window.height)
            return true;
    }
    return false;
}

bool GuiLayer::WantsKeyboard() const {
    MakeCurrent();
    return ImGui::GetIO().WantCaptureKeyboard || ImGui::GetIO().WantTextInput;
}

void GuiLayer::BeginFrame(glm::vec2 outputSize, float deltaSeconds) {
    MakeCurrent();
    ImGuiIO& io = ImGui::GetIO();
    outputSize_ = glm::max(outputSize, glm::vec2(1.0f));
    io.DisplaySize = ImVec2(outputSize_.x / scale_.x, outputSize_.y / scale_.y);
    drawing_.clear();
    windowsDrawing_.clear();
    // ImGui requires a positive time step, so a zero or negative delta counts as a sixtieth of a
    // second.
    io.DeltaTime = deltaSeconds > 0.0f ? deltaSeconds : 1.0f / 60.0f;
    // NewFrame needs a built atlas. When no font was added, Build puts in ImGui's default one, so
    // the GUI also works without LoadFonts.
    if (!io.Fonts->IsBuilt()) io.Fonts->Build();
    ImGui::NewFrame();
    inFrame_ = true;
}

void GuiLayer::EndFrame() {
    if (!inFrame_) return;
    MakeCurrent();
    ImGui::Render();
    inFrame_ = false;
    items_.swap(drawing_);
    windows_.swap(windowsDrawing_);
}

void GuiLayer::Frame(Scene& scene, glm::vec2 outputSize, float deltaSeconds) {
    BeginFrame(outputSize, deltaSeconds);
    scene.Gui();
    EndFrame();
}

// NewFrame invalidates the draw data and ImGui's Render makes it valid again, so this gives 0
// before the first frame and while one is being built.
int GuiLayer::VertexCount() const {
    MakeCurrent();
    const ImDrawData* data = ImGui::GetDrawData();
    return data && data->Valid ? data->TotalVtxCount : 0;
}

// Returns the cached texture while the queue and the fonts are unchanged, else uploads the atlas
// again. It uses the current ImGui context, so the caller must have selected it, as Render does.
GpuTexture GuiLayer::FontTexture(GpuQueue& queue) {
    if (fontTexture_ && fontOwner_ == &queue && !fontsChanged_) return fontTexture_;
    if (auto graveyard = fontGraves_.lock()) graveyard->Bury(fontTexture_);
    ImGuiIO& io = ImGui::GetIO();
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    // A renderer without premultiplied blending (tests on the software renderer) blends
    // straight colour.
    if (queue.CustomBlending()) {
        blendMode_ = SDL_ComposeCustomBlendMode(
            SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
            SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    } else {
        blendMode_ = SDL_BLENDMODE_BLEND;
    }
    // White glyphs with alpha: premultiplied, each colour channel is the alpha.
    std::vector<uint8_t> glyphs(pixels, pixels + static_cast<size_t>(width) * height * 4);
    // The loop works on a copy, so the atlas keeps its own pixels; otherwise a second upload would
    // multiply them by alpha twice.
    for (size_t i = 0; i < glyphs.size(); i += 4) {
        const uint8_t a = glyphs[i + 3];
        for (int c = 0; c < 3; ++c)
            glyphs[i + c] = static_cast<uint8_t>((glyphs[i + c] * a + 127) / 255);
    }
    fontTexture_ = queue.Create(width, height);
    queue.Update(fontTexture_, {0, 0, width, height}, glyphs.data(), width * 4);
    queue.SetBlendMode(fontTexture_, blendMode_);
    io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(static_cast<uintptr_t>(fontTexture_)));
    fontOwner_ = &queue;
    fontGraves_ = queue.Graves();
    fontsChanged_ = false;
    return fontTexture_;
}

void GuiLayer::Render(GpuQueue& queue) {
    MakeCurrent();
    ImDrawData* data = ImGui::GetDrawData();
    if (!data || !data->Valid || data->CmdListsCount == 0) return;
    const GpuTexture font = FontTexture(queue);
    // FontTexture sets blendMode_, so this must come after that call.
    const bool straight = blendMode_ == SDL_BLENDMODE_BLEND;
    int outputWidth = 0;
    int outputHeight = 0;
    queue.OutputSize(outputWidth, outputHeight);
    // Taken from the queue's output rather than from scale_: 960 units on 1920 pixels give 2. A
    // frame built for another output size is stretched to fit.
    const ImVec2 scale(outputWidth / std::max(data->DisplaySize.x, 1.0f),
                       outputHeight / std::max(data->DisplaySize.y, 1.0f));

    for (int n = 0; n < data->CmdListsCount; ++n) {
        const ImDrawList* list = data->CmdLists[n];
        const size_t count = static_cast<size_t>(list->VtxBuffer.Size);
        auto& xy = scratch_->xy;
        auto& uv = scratch_->uv;
        auto& colors = scratch_->colors;
        xy.resize(count * 2);
        uv.resize(count * 2);
        colors.resize(count);
        for (size_t i = 0; i < count; ++i) {
            const ImDrawVert& v = list->VtxBuffer[static_cast<int>(i)];
            const uint32_t color = straight ? v.col : Premultiplied(v.col);
            xy[i * 2] = (v.pos.x - data->DisplayPos.x) * scale.x;
            xy[i * 2 + 1] = (v.pos.y - data->DisplayPos.y) * scale.y;
            uv[i * 2] = v.uv.x;
            uv[i * 2 + 1] = v.uv.y;
            colors[i] = {static_cast<uint8_t>(color >> IM_COL32_R_SHIFT),
                         static_cast<uint8_t>(color >> IM_COL32_G_SHIFT),
                         static_cast<uint8_t>(color >> IM_COL32_B_SHIFT),
                         static_cast<uint8_t>(color >> IM_COL32_A_SHIFT)};
        }
        for (const ImDrawCmd& command : list->CmdBuffer) {
            if (command.UserCallback) {
                command.UserCallback(list, &command);
                continue;
            }
            const ImVec4 c = command.ClipRect;
            // ClipRect holds two corners, so the size is their difference. At scale 2 with the
            // display origin at 0, (10, 20, 110, 70) becomes x 20, y 40, 200 wide and 100 high.
            const GpuRect clip{static_cast<int>((c.x - data->DisplayPos.x) * scale.x),
                               static_cast<int>((c.y - data->DisplayPos.y) * scale.y),
                               static_cast<int>((c.z - c.x) * scale.x),
                               static_cast<int>((c.w - c.y) * scale.y)};
            if (clip.w <= 0 || clip.h <= 0) continue;
            queue.SetClip(&clip);
            auto& indices = scratch_->indices;
            indices.resize(command.ElemCount);
            // The whole list's vertices are passed, so VtxOffset is added to each index: with an
            // offset of 100, a stored 3 becomes 103. IdxOffset is where the command starts in the
            // shared index buffer.
            for (unsigned i = 0; i < command.ElemCount; ++i)
                indices[i] = static_cast<int>(
                    list->IdxBuffer[static_cast<int>(command.IdxOffset + i)] + command.VtxOffset);
            const auto texture =
                static_cast<GpuTexture>(reinterpret_cast<uintptr_t>(command.GetTexID()));
            // A command recorded before the font texture existed carries id 0, and font stands in
            // for it.
            queue.Geometry(texture ? texture : font, xy.data(), colors.data(), uv.data(),
                           static_cast<int>(count), indices.data(),
                           static_cast<int>(indices.size()));
        }
    }
    // Otherwise the last command's clip would go on cutting whatever the queue draws next.
    queue.SetClip(nullptr);
}

}  // namespace engine
