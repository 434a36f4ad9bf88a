/*
 * Rasterises shapes through two write paths, both of which ask InBatch where to write. Points,
 * circles and lines go through SetPixel, which clips and writes one pixel; rectangles and clears
 * go through Paint and then Commit. During a batch, Paint fills the scratch buffer DrawColors and
 * Commit copies the block into TargetColors, the picture that EndDraw writes back, while SetPixel
 * writes TargetColors directly. The buffers and the open flag live in the shared Batch from State,
 * so one batch can be open at a time.
 */
#include "kit/render/DrawTexutre.h"

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/tween/Spline.h"

#include <algorithm>
#include <cmath>

namespace kit {

Color32 Color32::From(const engine::Color& c) {
    auto byte = [](float v) {
        // Adding 0.5 before the cast rounds to nearest: 0.5 becomes 127.5, then 128, and 1 becomes
        // 255.5, cut to 255. The clamp keeps the value within a byte.
        return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

engine::Color Color32::ToColor() const { return engine::Color::FromBytes(r, g, b, a); }

namespace DrawTexutre {
namespace {

// Drawing on a texture other than the batch's goes straight to that texture, even while the batch
// is open.
bool InBatch(const engine::Texture& texture) {
    const Batch& batch = State();
    return batch.BatchDraw && batch.textureId == texture.Id();
}

void Size(const engine::Texture& texture, int& w, int& h) {
    if (InBatch(texture)) {
        w = State().Width;
        h = State().Height;
    } else {
        w = texture.Width();
        h = texture.Height();
    }
}

void Finish(engine::Texture& texture) {
    if (!InBatch(texture)) texture.Apply();
}

// Rectangles and clears paint here inside a batch, then commit their block.
void Paint(engine::Texture& texture, int x, int y, const engine::Color& color) {
    // Has no bounds check of its own; callers clamp their block first or loop over Size.
    if (InBatch(texture)) {
        Batch& batch = State();
        batch.DrawColors[static_cast<size_t>(x + y * batch.Width)] = Color32::From(color);
    } else {
        texture.SetPixel(x, y, color);
    }
}

void Commit(engine::Texture& texture, int x, int y, int width, int height) {
    // The empty span is enough because SetPixels copies from DrawColors when in a batch and does
    // not read the colours it is passed.
    if (InBatch(texture)) SetPixels(texture, x, y, width, height, {});
}

// Above 1, size is the radius of a dot, and zero or less draws nothing because FillCircle returns.
void Plot(engine::Texture& texture, int x, int y, const engine::Color& color, int size) {
    if (size == 1) {
        SetPixel(texture, x, y, color);
    } else {
        FillCircle(texture, x, y, size, color);
    }
}

}  // namespace

Batch& State() { return engine::Runtime::Current().Service<Batch>(); }

void BenginDraw(engine::Texture& texture) {
    Batch& batch = State();
    if (batch.BatchDraw) {
        engine::Log::Error("Batch draw not end");
        return;
    }
    // A new batch on the texture last used keeps the buffers and does not read the pixels again.
    // Release empties them and nulls Texture, so the next batch reads afresh.
    if (batch.textureId != texture.Id() || !batch.Texture) {
        batch.Texture = &texture;
        batch.textureId = texture.Id();
        batch.Width = texture.Width();
        batch.Height = texture.Height();
        const size_t count = static_cast<size_t>(batch.Width) * batch.Height;
        batch.TargetColors.assign(count, Color32{});
        for (int y = 0; y < batch.Height; ++y) {
            for (int x = 0; x < batch.Width; ++x) {
                batch.TargetColors[static_cast<size_t>(x + y * batch.Width)] =
                    Color32::From(texture.GetPixel(x, y));
            }
        }
        batch.DrawColors.assign(count, Color32{});
    }
    batch.BatchDraw = true;
}

void EndDraw(engine::Texture& texture) {
    Batch& batch = State();
    if (!batch.BatchDraw || batch.textureId != texture.Id()) return;
    for (int y = 0; y < batch.Height; ++y) {
        for (int x = 0; x < batch.Width; ++x) {
            texture.SetPixel(
                x, y, batch.TargetColors[static_cast<size_t>(x + y * batch.Width)].ToColor());
        }
    }
    batch.BatchDraw = false;
    texture.Apply();
}

void Release() {
    Batch& batch = State();
    batch.Texture = nullptr;
    batch.textureId = 0;
    batch.DrawColors.clear();
    batch.TargetColors.clear();
}

void Apply(engine::Texture& texture) {
    if (!State().BatchDraw) texture.Apply();
}

void SetPixel(engine::Texture& texture, int x, int y, const engine::Color& color) {
    // Pixels outside are dropped silently; circles and dots near an edge rely on this for
    // clipping.
    if (CheckIndexOutOfRange(texture, x, y)) return;
    if (InBatch(texture)) {
        Batch& batch = State();
        batch.TargetColors[static_cast<size_t>(x + y * batch.Width)] = Color32::From(color);
    } else {
        texture.SetPixel(x, y, color);
    }
}

void SetPixels(engine::Texture& texture, int x, int y, int width, int height,
               std::span<const Color32> colors) {
    ClampIndexInRange(texture, x, y, width, height);
    if (InBatch(texture)) {
        Batch& batch = State();
        for (int j = 0; j < height; ++j) {
            const auto from = batch.DrawColors.begin() + (x + (y + j) * batch.Width);
            std::copy_n(from, width, batch.TargetColors.begin() + (x + (y + j) * batch.Width));
        }
        return;
    }
    for (int j = 0; j < height; ++j) {
        for (int i = 0; i < width; ++i) {
            const size_t at = static_cast<size_t>(i + j * width);
            if (at < colors.size()) texture.SetPixel(x + i, y + j, colors[at].ToColor());
        }
    }
}

void Clear(engine::Texture& texture) { Clear(texture, engine::Color::White()); }

void Clear(engine::Texture& texture, const engine::Color& color) {
    int w = 0, h = 0;
    Size(texture, w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) Paint(texture, x, y, color);
    }
    Commit(texture, 0, 0, w, h);
    Finish(texture);
}

void FillRectangle(engine::Texture& texture, int x, int y, int width, int height,
                   const engine::Color& color) {
    ClampIndexInRange(texture, x, y, width, height);
    for (int j = 0; j < height; ++j) {
        for (int i = 0; i < width; ++i) Paint(texture, x + i, y + j, color);
    }
    Commit(texture, x, y, width, height);
    Finish(texture);
}

void DrawRectangle(engine::Texture& texture, int x, int y, int width, int height,
                   const engine::Color& color, int border) {
    if (border <= 0) return;
    ClampIndexInRange(texture, x, y, width, height);
    for (int j = 0; j < height; ++j) {
        for (int i = 0; i < width; ++i) {
            // With width 10 and border 2, columns 0, 1, 8 and 9 are edge in each row; a border of
            // half the width or more makes the whole block edge.
            const bool edge =
                i < border || i >= width - border || j < border || j >= height - border;
            if (edge) Paint(texture, x + i, y + j, color);
        }
    }
    Commit(texture, x, y, width, height);
    Finish(texture);
}

void FillCircle(engine::Texture& texture, int x, int y, int radius, const engine::Color& color) {
    if (radius <= 0) return;
    for (int i = -radius; i <= radius; ++i) {
        for (int j = -radius; j <= radius; ++j) {
            // The strict comparison leaves out pixels at exactly the radius: radius 1 sets the
            // centre alone, radius 2 a 3 by 3 block.
            if (i * i + j * j < radius * radius) SetPixel(texture, x + i, y + j, color);
        }
    }
    Finish(texture);
}

void DrawCircle(engine::Texture& texture, int x, int y, int radius, const engine::Color& color,
                int border) {
    if (radius <= 0 || border <= 0) return;
    const int inner = (radius - border) * (radius - border);
    for (int i = -radius; i <= radius; ++i) {
        for (int j = -radius; j <= radius; ++j) {
            const int d = i * i + j * j;
            // The ring keeps squared distances from inner up to, but not including, radius
            // squared: radius 5 with border 2 takes 9 to 24.
            if (d >= inner && d < radius * radius) SetPixel(texture, x + i, y + j, color);
        }
    }
    Finish(texture);
}

void DrawPoint(engine::Texture& texture, int x, int y, const engine::Color& color, int size) {
    if (size <= 0 || CheckIndexOutOfRange(texture, x, y)) return;
    Plot(texture, x, y, color, size);
    Finish(texture);
}

void DrawLine(engine::Texture& texture, int x1, int y1, int x2, int y2, const engine::Color& color,
              int size) {
    ClampIndexInRange(texture, x1, y1);
    ClampIndexInRange(texture, x2, y2);
    const int dx = x2 - x1;
    const int dy = y2 - y1;
    if (dx == 0 && dy == 0) return;
    // Steps along the longer axis, so neighbouring points differ by at most one on the other and
    // the divisor is never zero.
    if (std::abs(dy) <= std::abs(dx)) {
        // Sorting the ends lets the loop count upwards and gives the same pixels whichever end
        // comes first.
        if (x1 > x2) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        const float slope = static_cast<float>(y2 - y1) / static_cast<float>(x2 - x1);
        // From (0, 0) to (4, 2) the slope is 0.5, and x 0 to 3 gets y 0, 0, 1, 1 because the cast
        // drops the fraction.
        for (int x = x1; x < x2; ++x) {
            Plot(texture, x, y1 + static_cast<int>(slope * static_cast<float>(x - x1)), color,
                 size);
        }
    } else {
        // Steeper than 45 degrees: one pixel a row, both ends included, so the line has no
        // gaps and a polygon's sides meet at every corner.
        if (y1 > y2) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        const float slope = static_cast<float>(x2 - x1) / static_cast<float>(y2 - y1);
        for (int y = y1; y <= y2; ++y) {
            Plot(texture, x1 + static_cast<int>(slope * static_cast<float>(y - y1)), y, color,
                 size);
        }
    }
    Finish(texture);
}

void DrawPolygon(engine::Texture& texture, const engine::Color& color,
                 std::span<const glm::vec2> points) {
    if (points.size() < 3) return;
    for (size_t i = 0; i < points.size(); ++i) {
        const glm::vec2 a = points[i];
        // The modulo joins the last point to the first: with four points, i = 3 pairs point 3 with
        // point 0.
        const glm::vec2 b = points[(i + 1) % points.size()];
        DrawLine(texture, static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(b.x),
                 static_cast<int>(b.y), color, 1);
    }
}

void FillPolygon(engine::Texture& texture, const engine::Color& color,
                 std::span<const glm::vec2> points) {
    if (points.size() > 2) DrawPolygon(texture, color, points);
}

void Fill(engine::Texture&, int, int, const engine::Color&) {}

void DrawCurve(engine::Texture& texture, const engine::Color& color, float accuracy, int size,
               std::span<const glm::vec2> vectors) {
    accuracy = std::clamp(accuracy, 0.01f, 1.0f);
    const int count = static_cast<int>(vectors.size());
    for (int k = 0; k + 1 < count; ++k) {
        for (float t = 0.0f; t <= 1.0f; t += accuracy) {
            const glm::vec2 a = CaculateCurrentValue(vectors, k, t);
            // The last piece is cut at 1: with accuracy 0.4 the pieces run 0 to 0.4, 0.4 to 0.8
            // and 0.8 to 1. With 0.25, t also reaches 1 and that piece has no length, which
            // DrawLine skips.
            const glm::vec2 b = CaculateCurrentValue(vectors, k, std::min(t + accuracy, 1.0f));
            DrawLine(texture, static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(b.x),
                     static_cast<int>(b.y), color, size);
        }
    }
}

glm::vec2 CaculateCurrentValue(std::span<const glm::vec2> vectors, int index, float factor) {
    // A negative index is raised to 0 before the cast, which would otherwise turn it into a huge
    // number.
    return engine::Spline::SegmentPoint(vectors, static_cast<size_t>(std::max(index, 0)), factor);
}

glm::vec2 CatmullRom(glm::vec2 p0, glm::vec2 p1, glm::vec2 p2, glm::vec2 p3, float t) {
    return engine::Spline::CatmullRom(p0, p1, p2, p3, t);
}

float DistanceSquare(float x1, float y1, float x2, float y2) {
    return (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
}

void ClampIndexInRange(const engine::Texture& texture, int& x, int& y, int& width, int& height) {
    int w = 0, h = 0;
    Size(texture, w, h);
    // x and y are clamped first so that w - x and h - y cannot be negative, as std::clamp needs.
    // On a texture 100 wide, x 95 with width 10 becomes width 5, and x 100 leaves width 0.
    x = std::clamp(x, 0, w);
    y = std::clamp(y, 0, h);
    width = std::clamp(width, 0, w - x);
    height = std::clamp(height, 0, h - y);
}

void ClampIndexInRange(const engine::Texture& texture, int& x, int& y) {
    int w = 0, h = 0;
    Size(texture, w, h);
    // Allows w and h themselves, one past the last pixel: a flat line ending at w then paints up
    // to column w - 1, and SetPixel drops what lands outside.
    x = std::clamp(x, 0, w);
    y = std::clamp(y, 0, h);
}

bool CheckIndexOutOfRange(const engine::Texture& texture, int x, int y) {
    int w = 0, h = 0;
    Size(texture, w, h);
    return x < 0 || y < 0 || x >= w || y >= h;
}

}  // namespace DrawTexutre
}  // namespace kit
