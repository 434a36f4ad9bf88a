/*
 * Offers immediate-mode controls drawn with Dear ImGui inside the current GuiLayer's frame.
 * Drawing calls go through Drawing, which selects the layer's context; outside a frame it yields
 * null and the call does nothing, handing back false or the unchanged value where it returns one.
 * Windows, buttons and toggles also report their rectangles to the layer. BeginWindow and
 * EndWindow must be paired within one frame.
 */
#include "engine/gui/Gui.h"

#include "engine/gui/GuiLayer.h"

#include <imgui.h>

#include <algorithm>
#include <string>

namespace engine::gui {
namespace {

GuiLayer* Drawing() {
    GuiLayer* layer = GuiLayer::Current();
    if (!layer || !layer->InFrame()) return nullptr;
    ImGui::SetCurrentContext(layer->Context());
    return layer;
}

ImVec4 ToImGui(Color c) { return ImVec4(c.r, c.g, c.b, c.a); }

// The GUI's identity of a control: its label, or the label shown with a fixed id behind it.
std::string Key(std::string_view label, std::string_view id) {
    // Label "Buy" with id "shop" gives "Buy##shop": ImGui shows only "Buy" but hashes the whole
    // string, so equal labels in one window stay distinct.
    std::string key(label);
    if (!id.empty()) key.append("##").append(id);
    return key;
}

// Must be called straight after the control, since ImGui reports the rectangle of the latest item.
Rect LastItem() {
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

}  // namespace

bool Active() { return Drawing() != nullptr; }

glm::vec2 ScreenSize() {
    GuiLayer* layer = GuiLayer::Current();
    return layer ? layer->OutputSize() : glm::vec2(0.0f);
}

glm::vec2 Scale() {
    GuiLayer* layer = GuiLayer::Current();
    return layer ? layer->Scale() : glm::vec2(1.0f);
}

void BeginWindow(int id, std::string_view title, Rect& rect) {
    GuiLayer* layer = Drawing();
    if (!layer) return;
    const Rect* reported = layer->ReportedWindow(id);
    // Position and size are forced only when the caller's rect differs from the one the layer
    // reports. A caller that passes back the rect it received leaves ImGui free to let the user
    // drag the window.
    if (!reported || !(*reported == rect)) {
        ImGui::SetNextWindowPos(ImVec2(rect.x, rect.y));
        ImGui::SetNextWindowSize(ImVec2(rect.width, rect.height));
    }
    const std::string name = std::string(title) + "##window" + std::to_string(id);
    // The result of Begin is not needed, because ImGui requires a matching End whatever it
    // returns.
    ImGui::Begin(name.c_str(), nullptr,
                 ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse |
                     ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoSavedSettings);
    const ImVec2 pos = ImGui::GetWindowPos();
    const ImVec2 size = ImGui::GetWindowSize();
    rect = {pos.x, pos.y, size.x, size.y};
    layer->RecordWindow(id, rect);
}

void EndWindow() {
    if (Drawing()) ImGui::End();
}

bool Button(std::string_view label, glm::vec2 size, Color tint, std::string_view id) {
    GuiLayer* layer = Drawing();
    if (!layer) return false;
    ImGui::PushStyleColor(ImGuiCol_Text, ToImGui(tint));
    const bool pressed = ImGui::Button(Key(label, id).c_str(), ImVec2(size.x, size.y));
    ImGui::PopStyleColor();
    layer->RecordItem(label, id, LastItem());
    return pressed;
}

bool Toggle(bool value, std::string_view label, Color tint, std::string_view id) {
    GuiLayer* layer = Drawing();
    if (!layer) return value;
    ImGui::PushStyleColor(ImGuiCol_Text, ToImGui(tint));
    ImGui::Checkbox(Key(label, id).c_str(), &value);
    ImGui::PopStyleColor();
    layer->RecordItem(label, id, LastItem());
    return value;
}

void Label(std::string_view text, Color tint) {
    if (!Drawing()) return;
    ImGui::PushStyleColor(ImGuiCol_Text, ToImGui(tint));
    // The end pointer is passed because a string_view need not end in a zero. Unformatted text
    // also keeps a % literal.
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::PopStyleColor();
}

void SameLine() {
    if (Drawing()) ImGui::SameLine();
}

void Space(float height) {
    if (Drawing()) ImGui::Dummy(ImVec2(0, height));
}

void ScrollArea(std::string_view id, glm::vec2& scroll, float height,
                const std::function<void()>& content) {
    if (!Drawing()) return;
    const std::string name(id);
    ImGui::BeginChild(name.c_str(), ImVec2(0, height), true, ImGuiWindowFlags_HorizontalScrollbar);
    content();
    // A negative y asks for the bottom and is replaced by the maximum, so the jump is made once.
    // Other values are overwritten with the position ImGui reports.
    if (scroll.y < 0) {
        ImGui::SetScrollY(ImGui::GetScrollMaxY());
        scroll.y = ImGui::GetScrollMaxY();
    } else {
        scroll = {ImGui::GetScrollX(), ImGui::GetScrollY()};
    }
    ImGui::EndChild();
}

void ScrollList(std::string_view id, glm::vec2& scroll, float height, int count,
                const std::function<void(int)>& row) {
    ScrollArea(id, scroll, height, [&] {
        // The clipper limits the calls to about the visible rows, so row must not count on being
        // called for each index. It assumes rows of equal height. PushID keeps equal labels in
        // different rows apart.
        ImGuiListClipper clipper;
        clipper.Begin(count);
        while (clipper.Step()) {
            for (int i = clipper.DisplayStart; i < clipper.DisplayEnd; ++i) {
                ImGui::PushID(i);
                row(i);
                ImGui::PopID();
            }
        }
    });
}

void LabelAt(Rect pixels, std::string_view text, Color color, float pixelHeight) {
    GuiLayer* layer = Drawing();
    if (!layer) return;
    const glm::vec2 scale = layer->Scale();
    ImFont* font = ImGui::GetFont();
    ImDrawList* list = ImGui::GetForegroundDrawList();
    // Pixels become GUI units by dividing by the scale: at scale 2, an x of 100 becomes 50 and a
    // height of 48 becomes 24, which makes the shadow offset 1.5.
    const ImVec2 at(pixels.x / scale.x, pixels.y / scale.y);
    const float size = pixelHeight / scale.y;
    // A dark shadow first, so that the label reads over whatever the game shows beneath it.
    const float offset = std::max(1.0f, size / 16.0f);
    const Color shadow{0, 0, 0, color.a * 0.8f};
    list->AddText(font, size, ImVec2(at.x + offset, at.y + offset),
                  ImGui::ColorConvertFloat4ToU32(ToImGui(shadow)), text.data(),
                  text.data() + text.size());
    list->AddText(font, size, at, ImGui::ColorConvertFloat4ToU32(ToImGui(color)), text.data(),
                  text.data() + text.size());
}

}  // namespace engine::gui
