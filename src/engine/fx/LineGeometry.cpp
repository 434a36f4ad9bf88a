/*
 * Turns a polyline into triangles in a DrawList, with width, colour and texture coordinates
 * varying by the distance covered along the line. AddLine measures the total length first, since
 * the position t of a vertex is its distance divided by that total. It then builds either one
 * mitred strip or separate quads joined by fans, and adds the end caps last. Builder turns t into
 * a finished vertex and joins vertices by the indices DrawList returns.
 */
#include "engine/fx/LineGeometry.h"

#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A quarter turn counterclockwise with y pointing up: (1, 0) becomes (0, 1). The side it gives is
// called left below.
glm::vec2 Perp(glm::vec2 d) { return {-d.y, d.x}; }

struct Builder {
    DrawList& list;
    const LineStyle& style;
    float total;

    float Width(float t) const {
        return style.widthStart + (style.widthEnd - style.widthStart) * t;
    }
    // Colour is evaluated at vertices only, so a gradient key that falls between two points is not
    // sampled itself.
    uint32_t Color(float t) const {
        return (style.color ? style.color->Evaluate(t) : Color::White()).PremultipliedRgba();
    }
    uint32_t Vertex(glm::vec2 at, float t, float v) const {
        const float u = style.uv.u0 + (style.uv.u1 - style.uv.u0) * t;
        return list.AddVertex({at, Color(t), {u, style.uv.v0 + (style.uv.v1 - style.uv.v0) * v}});
    }
    void Triangle(uint32_t a, uint32_t b, uint32_t c) const {
        list.AddIndex(a);
        list.AddIndex(b);
        list.AddIndex(c);
    }
    // a0 and b0 lie on one side of the line, a1 and b1 on the other; swapping one pair would make
    // the quad cross itself.
    void Quad(uint32_t a0, uint32_t a1, uint32_t b0, uint32_t b1) const {
        Triangle(a0, a1, b1);
        Triangle(a0, b1, b0);
    }
    // A fan around centre from direction `from`, turning by sweep radians in extra + 1 steps.
    void Fan(glm::vec2 centre, glm::vec2 from, float sweep, float radius, float t,
             int extra) const {
        // The direction must have unit length, as radius scales it directly. A half turn with
        // extra 3 takes four steps of 45 degrees.
        const float a0 = std::atan2(from.y, from.x);
        const uint32_t middle = Vertex(centre, t, 0.5f);
        uint32_t previous = Vertex(centre + from * radius, t, 0.0f);
        for (int i = 1; i <= extra + 1; ++i) {
            const float a = a0 + sweep * static_cast<float>(i) / static_cast<float>(extra + 1);
            const uint32_t next =
                Vertex(centre + glm::vec2(std::cos(a), std::sin(a)) * radius, t, 0.0f);
            Triangle(middle, previous, next);
            previous = next;
        }
    }
};

}  // namespace

void AddLine(DrawList& list, std::span<const glm::vec2> points, const LineStyle& style) {
    if (points.size() < 2) return;
    float total = 0.0f;
    for (size_t i = 1; i < points.size(); ++i) total += glm::distance(points[i - 1], points[i]);
    // A line whose points all coincide draws nothing, which also keeps the divisions by total
    // valid.
    if (total <= 0.0f) return;
    const Builder b{list, style, total};
    auto direction = [&](size_t i) {  // of the segment from i to i + 1
        const glm::vec2 d = points[i + 1] - points[i];
        const float length = glm::length(d);
        // Two equal points in a row have no direction; a fixed one avoids dividing by zero.
        return length > 0.0f ? d / length : glm::vec2(1.0f, 0.0f);
    };
    const size_t last = points.size() - 1;

    if (style.cornerVertices <= 0) {
        // One mitred strip: two vertices a point.
        float along = 0.0f;
        uint32_t previous0 = 0;
        uint32_t previous1 = 0;
        for (size_t i = 0; i <= last; ++i) {
            if (i > 0) along += glm::distance(points[i - 1], points[i]);
            // For points (0, 0), (10, 0), (10, 30) the total is 40, so the middle one has t 0.25;
            // widths from 8 to 4 give 7 there.
            const float t = along / total;
            const float half = b.Width(t) * 0.5f;
            glm::vec2 normal;
            float reach = half;
            if (i == 0) {
                normal = Perp(direction(0));
            } else if (i == last) {
                normal = Perp(direction(last - 1));
            } else {
                const glm::vec2 in = direction(i - 1);
                const glm::vec2 tangent = in + direction(i);
                // The two directions cancel when the line doubles back on itself, and normalising
                // their sum would then divide by almost zero, so the incoming segment's normal is
                // used.
                normal = glm::length(tangent) > 1e-4f ? Perp(glm::normalize(tangent)) : Perp(in);
                // Longer across a sharp joint, but never past twice the width.
                reach = half / std::max(glm::dot(normal, Perp(in)), 0.5f);
            }
            // At a right-angled joint the dot product is about 0.707, so a half width of 5 reaches
            // about 7.07 and the segments keep their width. From a turn of 120 degrees on, the
            // reach stays at 10.
            const uint32_t v0 = b.Vertex(points[i] + normal * reach, t, 0.0f);
            const uint32_t v1 = b.Vertex(points[i] - normal * reach, t, 1.0f);
            if (i > 0) b.Quad(previous0, previous1, v0, v1);
            previous0 = v0;
            previous1 = v1;
        }
    } else {
        // A quad a segment, and a rounded fan on the outer side of every joint.
        float along = 0.0f;
        for (size_t i = 0; i < last; ++i) {
            const float length = glm::distance(points[i], points[i + 1]);
            const float t0 = along / total;
            const float t1 = (along + length) / total;
            const glm::vec2 n = Perp(direction(i));
            const float h0 = b.Width(t0) * 0.5f;
            const float h1 = b.Width(t1) * 0.5f;
            // C++ leaves the evaluation order of these arguments open, so the vertices may be
            // added in a different sequence; Quad relies only on the returned indices.
            b.Quad(b.Vertex(points[i] + n * h0, t0, 0.0f), b.Vertex(points[i] - n * h0, t0, 1.0f),
                   b.Vertex(points[i + 1] + n * h1, t1, 0.0f),
                   b.Vertex(points[i + 1] - n * h1, t1, 1.0f));
            along += length;
            if (i + 1 < last) {
                const glm::vec2 in = direction(i);
                const glm::vec2 out = direction(i + 1);
                const float turn = in.x * out.y - in.y * out.x;  // left turns put the outside right
                const glm::vec2 from = turn > 0 ? -Perp(in) : Perp(in);
                // Rounding can push the dot product of two unit vectors just past 1, where acos
                // gives NaN, hence the clamp. The sign below sweeps the fan from this segment's
                // outer edge to the next one's; a straight joint gives a fan without area.
                const float angle = std::acos(std::clamp(glm::dot(in, out), -1.0f, 1.0f));
                b.Fan(points[i + 1], from, turn > 0 ? angle : -angle, h1, t1, style.cornerVertices);
            }
        }
    }
    if (style.capVertices > 0) {
        const glm::vec2 first = direction(0);
        const glm::vec2 end = direction(last - 1);
        // Half turns: behind the first point, ahead of the last.
        const float half = 3.14159265f;
        // A positive half turn from the left side passes through the backward direction, and one
        // from the right side through the forward direction, so both caps bulge away from the
        // line.
        b.Fan(points[0], Perp(first), half, b.Width(0.0f) * 0.5f, 0.0f, style.capVertices);
        b.Fan(points[last], -Perp(end), half, b.Width(1.0f) * 0.5f, 1.0f, style.capVertices);
    }
}

}  // namespace engine
