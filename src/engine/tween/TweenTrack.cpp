/*
 * Turns an eased factor into a rotation, shake or path position and hands it to the setter.
 * Capture must come before Apply, since it reads the start; for a path it also measures the
 * distances that PointAt and WaypointFactor look up. Shake offsets are drawn once in the
 * constructor, so replaying a shake repeats the same jolts.
 */
#include "engine/tween/TweenTrack.h"

#include "engine/core/Random.h"
#include "engine/tween/Spline.h"

#include <algorithm>

namespace engine {

void RotationTrack::Capture() {
    start_ = getter_();
    const glm::quat turn(glm::radians(endDegrees_));
    // Multiplying on the right makes a relative turn go about the start orientation's own axes.
    end_ = relative_ ? start_ * turn : turn;
}

void RotationTrack::Apply(float factor, int steps) {
    glm::quat value = factor == 1.0f ? end_ : glm::slerp(start_, end_, factor);
    // Incremental loops turn on by the same turn each time.
    const glm::quat step = end_ * glm::inverse(start_);
    // The step goes on the left because end_ equals step * start_. From 0 to 90 degrees about z,
    // factor 0.5 with two steps gives 45 + 180 = 225 degrees.
    for (int i = 0; i < steps; ++i) value = step * value;
    setter_(value);
}

float RotationTrack::Distance() const {
    return glm::degrees(glm::angle(glm::normalize(end_ * glm::inverse(start_))));
}

ShakeTrack::ShakeTrack(std::function<glm::vec3()> getter,
                       std::function<void(const glm::vec3&)> setter, Random& random,
                       glm::vec3 strength, float duration, int vibrato, float randomness,
                       bool fadeOut)
    : getter_(std::move(getter)), setter_(std::move(setter)), strength_(strength) {
    // At least two jolts, so that one drawn offset lies between the zeros at both ends. A vibrato
    // of 10 over 0.5 seconds gives 5 jolts and 6 offsets, of which 1 to 4 are drawn.
    const int jolts = std::max(2, static_cast<int>(std::lround(vibrato * duration)));
    offsets_.resize(static_cast<size_t>(jolts) + 1, glm::vec3(0.0f));
    // Each jolt leaves roughly opposite to the last, turned by up to `randomness` degrees.
    float angle = random.Range(0.0f, 360.0f);
    for (int i = 1; i < jolts; ++i) {
        const float strengthLeft =
            fadeOut ? 1.0f - static_cast<float>(i - 1) / static_cast<float>(jolts) : 1.0f;
        const float radians = glm::radians(angle);
        offsets_[static_cast<size_t>(i)] =
            glm::vec3(std::cos(radians) * strength_.x, std::sin(radians) * strength_.y, 0.0f) *
            strengthLeft;
        angle += 180.0f + random.Range(-randomness, randomness);
    }
}

void ShakeTrack::Apply(float factor, int) {
    const float x = std::clamp(factor, 0.0f, 1.0f) * static_cast<float>(offsets_.size() - 1);
    // The cap keeps at + 1 inside the array when factor is 1: with 6 offsets x is 5, at is 4 and u
    // is 1, which lands on the last zero offset.
    const size_t at = std::min(static_cast<size_t>(x), offsets_.size() - 2);
    const float u = x - static_cast<float>(at);
    setter_(start_ + offsets_[at] + (offsets_[at + 1] - offsets_[at]) * u);
}

PathTrack::PathTrack(std::function<glm::vec3()> getter,
                     std::function<void(const glm::vec3&)> setter, std::vector<glm::vec3> points,
                     PathType type, int resolution)
    : getter_(std::move(getter)),
      setter_(std::move(setter)),
      points_(std::move(points)),
      type_(type),
      resolution_(type == PathType::Linear ? 1 : std::max(1, resolution)) {
    nodes_.reserve(points_.size() + 1);
    samples_.reserve(points_.size() * static_cast<size_t>(resolution_) + 1);
}

void PathTrack::Capture() {
    nodes_.clear();
    nodes_.push_back(getter_());
    nodes_.insert(nodes_.end(), points_.begin(), points_.end());
    samples_.clear();
    samples_.push_back(0.0f);
    float travelled = 0.0f;
    for (size_t segment = 0; segment + 1 < nodes_.size(); ++segment) {
        glm::vec3 last = nodes_[segment];
        for (int piece = 1; piece <= resolution_; ++piece) {
            const glm::vec3 next =
                SegmentPoint(segment, static_cast<float>(piece) / static_cast<float>(resolution_));
            travelled += glm::length(next - last);
            // One entry a piece puts waypoint n at samples_[n * resolution_], the layout PointAt
            // and WaypointFactor rely on.
            samples_.push_back(travelled);
            last = next;
        }
    }
    length_ = travelled;
}

glm::vec3 PathTrack::SegmentPoint(size_t segment, float u) const {
    const glm::vec3& p1 = nodes_[segment];
    const glm::vec3& p2 = nodes_[segment + 1];
    if (type_ == PathType::Linear) return p1 + (p2 - p1) * u;
    return Spline::SegmentPoint(std::span<const glm::vec3>(nodes_), segment, u);
}

glm::vec3 PathTrack::PointAt(float distance) const {
    if (nodes_.size() < 2) return nodes_.empty() ? glm::vec3(0.0f) : nodes_.front();
    if (distance <= 0.0f) return nodes_.front();
    if (distance >= length_) return nodes_.back();
    // Both ends are handled above, so a larger sample exists and is not the first. On a linear
    // path with samples 0, 2, 5, distance 3 finds index 2: piece 1, segment 1, u = 1/3.
    const auto next = std::upper_bound(samples_.begin(), samples_.end(), distance);
    const size_t piece = static_cast<size_t>(next - samples_.begin()) - 1;
    const float span = samples_[piece + 1] - samples_[piece];
    const float within = span > 0.0f ? (distance - samples_[piece]) / span : 0.0f;
    const size_t segment = piece / static_cast<size_t>(resolution_);
    const float u = (static_cast<float>(piece % static_cast<size_t>(resolution_)) + within) /
                    static_cast<float>(resolution_);
    return SegmentPoint(segment, u);
}

void PathTrack::Apply(float factor, int steps) {
    if (nodes_.empty()) return;
    glm::vec3 point = factor >= 1.0f ? nodes_.back() : PointAt(factor * length_);
    // Incremental loops shift by the straight offset from first to last node, so a path that ends
    // where it began repeats in place.
    if (steps != 0) point += (nodes_.back() - nodes_.front()) * static_cast<float>(steps);
    setter_(point);
}

float PathTrack::WaypointFactor(int index) const {
    const size_t count = nodes_.size();
    if (count < 2) return 0.0f;
    // When all nodes coincide there is no length to divide by, so the waypoints are spread evenly:
    // three nodes get 0, 0.5 and 1.
    if (length_ <= 0.0f) return static_cast<float>(index) / static_cast<float>(count - 1);
    return samples_[static_cast<size_t>(index) * static_cast<size_t>(resolution_)] / length_;
}

}  // namespace engine
