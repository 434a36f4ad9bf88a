// Draws points, lines, rectangles, circles, polygons and curves into a texture's pixels on the
// processor. Outside a batch each shape writes the texture and applies it; inside one (BenginDraw
// to EndDraw) shapes paint into buffers and the texture changes once, at the end. Pixel (x, y)
// counts from the bottom left; nothing is written outside the texture.
#pragma once

#include "engine/core/Color.h"
#include "engine/render/Texture.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <span>
#include <vector>

namespace kit {

// A colour with 8-bit straight channels.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Color32&) const = default;
    static Color32 From(const engine::Color& color);
    engine::Color ToColor() const;
};

namespace DrawTexutre {

// The one batch of the run.
struct Batch {
    bool UpdateMinmap = false;  // the engine keeps no mipmaps; kept for scene data
    bool BatchDraw = false;
    const engine::Texture* Texture = nullptr;
    uint64_t textureId = 0;
    int Width = 0;
    int Height = 0;
    std::vector<Color32> DrawColors;
    std::vector<Color32> TargetColors;
};
Batch& State();

void BenginDraw(engine::Texture& texture);
void EndDraw(engine::Texture& texture);
void Release();
void Apply(engine::Texture& texture);

void SetPixel(engine::Texture& texture, int x, int y, const engine::Color& color);
void SetPixels(engine::Texture& texture, int x, int y, int width, int height,
               std::span<const Color32> colors);
void Clear(engine::Texture& texture);
void Clear(engine::Texture& texture, const engine::Color& color);
void FillRectangle(engine::Texture& texture, int x, int y, int width, int height,
                   const engine::Color& color);
void DrawRectangle(engine::Texture& texture, int x, int y, int width, int height,
                   const engine::Color& color, int border);
void FillCircle(engine::Texture& texture, int x, int y, int radius, const engine::Color& color);
void DrawCircle(engine::Texture& texture, int x, int y, int radius, const engine::Color& color,
                int border);
void DrawPoint(engine::Texture& texture, int x, int y, const engine::Color& color, int size);
// Unbroken at any slope: a line up to 45 degrees sets one pixel a column with the right end left
// out; a steeper one sets one pixel a row, both ends included.
void DrawLine(engine::Texture& texture, int x1, int y1, int x2, int y2, const engine::Color& color,
              int size);
void DrawPolygon(engine::Texture& texture, const engine::Color& color,
                 std::span<const glm::vec2> points);
// Draws the outline only.
void FillPolygon(engine::Texture& texture, const engine::Color& color,
                 std::span<const glm::vec2> points);
// Does nothing.
void Fill(engine::Texture& texture, int x, int y, const engine::Color& color);
void DrawCurve(engine::Texture& texture, const engine::Color& color, float accuracy, int size,
               std::span<const glm::vec2> vectors);

glm::vec2 CaculateCurrentValue(std::span<const glm::vec2> vectors, int index, float factor);
glm::vec2 CatmullRom(glm::vec2 p0, glm::vec2 p1, glm::vec2 p2, glm::vec2 p3, float t);
float DistanceSquare(float x1, float y1, float x2, float y2);
void ClampIndexInRange(const engine::Texture& texture, int& x, int& y, int& width, int& height);
void ClampIndexInRange(const engine::Texture& texture, int& x, int& y);
bool CheckIndexOutOfRange(const engine::Texture& texture, int x, int y);

}  // namespace DrawTexutre
}  // namespace kit
