// The calls that a component's OnGui hook makes to draw the debug GUI: windows, buttons, toggles,
// labels, boxes and scroll areas, in the GUI's units (output pixels divided by the run's
// GuiLayer scale, y down). Each call draws into the current GuiLayer frame and does nothing
// outside one. Buttons and toggles are recorded with their label and place, so that tests and
// the playtest can find and press them as a player would.
#pragma once

#include "engine/core/Color.h"

#include <glm/glm.hpp>

#include <functional>
#include <string_view>

namespace engine::gui {

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    bool operator==(const Rect&) const = default;
};

// True inside a frame of the run's GuiLayer.
bool Active();
// The output in pixels and the GUI units per pixel of the current frame.
glm::vec2 ScreenSize();
glm::vec2 Scale();

// A window with a title strip that drags it. rect is where it stands; the caller's rect wins
// whenever the caller changed it, else the window keeps where the player dragged it, and rect
// reports that. Always pair with EndWindow.
void BeginWindow(int id, std::string_view title, Rect& rect);
void EndWindow();

// Controls in the window's flow. A size of 0 fits the label; a width below 0 fills the line.
// The tint colours the label. id keeps a control the same while its label changes (counters).
bool Button(std::string_view label, glm::vec2 size = {0, 0}, Color tint = Color::White(),
            std::string_view id = {});
// Returns the new value.
bool Toggle(bool value, std::string_view label, Color tint = Color::White(),
            std::string_view id = {});
void Label(std::string_view text, Color tint = Color::White());
// The next control stays on this line.
void SameLine();
void Space(float height);

// A framed area of the given height (0: what is left) that scrolls its content; scroll keeps its
// offset, and a negative y brings the end into view. ScrollList draws only the visible rows of a
// list of equal rows.
void ScrollArea(std::string_view id, glm::vec2& scroll, float height,
                const std::function<void()>& content);
void ScrollList(std::string_view id, glm::vec2& scroll, float height, int count,
                const std::function<void(int)>& row);

// Text from the top left of a place on the screen, outside any window, with a dark shadow so
// that it reads over any scene; rect in output pixels.
void LabelAt(Rect pixels, std::string_view text, Color color, float pixelHeight);

}  // namespace engine::gui
