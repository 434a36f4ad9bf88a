/*
 * Turns draws from the current run's generator into numbers, bytes, dates, vectors, rotations,
 * colours and texts. Bounded integers come from RandInt and fractions from NextDouble, and both
 * reach the generator through Rand, as RandBytes does directly. All of them advance one shared
 * sequence, so the number and order of draws inside a function decide what later calls return for
 * a given seed.
 */
#include "foundation/util/RandUtil.h"

#include "foundation/json/Utf16.h"

#include <fmt/format.h>

#include <chrono>
#include <random>
#include <stdexcept>

namespace foundation::RandUtil {

// Indexes 0 to 9 must stay the digits and 10 to 35 the letters: RandNumString draws below 10, and
// RandNumAndCharString takes an index of 10 or more for a letter.
const std::array<std::string_view, 36> Char = {
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "a", "b", "c", "d", "e", "f", "g", "h",
    "i", "j", "k", "l", "m", "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z"};

namespace {

// Looked up at every draw instead of being kept, so a draw uses the run that is current at that
// moment.
engine::Random& Rand() { return engine::Runtime::Current().Rng(); }

double NextDouble() { return std::uniform_real_distribution<double>(0.0, 1.0)(Rand().Generator()); }

// The largest tick count a date-time holds: the last tick of the year 9999.
constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;

}  // namespace

// A negative seed keeps its sign when widened: -1 seeds with 0xFFFFFFFFFFFFFFFF.
void SetRandSeed(int seed) { Rand().Seed(static_cast<uint64_t>(static_cast<int64_t>(seed))); }

void ResetRandSeed() {
    Rand().Seed(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

int RandInt(int min, int max) {
    // Refused before the generator is touched, so a failed call does not shift the sequence.
    if (min > max) throw std::invalid_argument("minValue is greater than maxValue");
    return Rand().Range(min, max);
}

float RandFloat(float min, float max) {
    // The bounds are not checked. With min 5 and max 1 the range is -4, and a draw of 0.25 gives
    // 4.
    const float range = max - min;
    return static_cast<float>(min + NextDouble() * range);
}

float RandZeroToOne() { return static_cast<float>(NextDouble()); }

// With value 0.25 a draw of 0.1 gives false and 0.6 gives true. A value of 1 or more gives false
// every time.
bool RandBool(float value) { return NextDouble() > value; }

std::vector<uint8_t> RandBytes(int length) {
    std::vector<uint8_t> bytes(static_cast<size_t>(length));
    // One call of Next for each byte, of which the low eight bits are kept.
    for (auto& b : bytes) b = static_cast<uint8_t>(Rand().Next());
    return bytes;
}

engine::DateTime RandDateTime(engine::DateTime minValue, engine::DateTime maxValue) {
    const double span = static_cast<double>(maxValue.Ticks() - minValue.Ticks());
    // The offset is cut to whole ticks: a span of 10 and a draw of 0.37 add 3. Equal bounds return
    // minValue.
    return engine::DateTime(minValue.Ticks() + static_cast<int64_t>(NextDouble() * span));
}

engine::DateTime RandDateTime() {
    return RandDateTime(engine::DateTime(0), engine::DateTime(MaxTicks));
}

glm::vec2 RandVector2(float min, float max) {
    // x takes the first draw and y the second. As arguments of an ordinary call their order would
    // be unspecified, and one seed could give different vectors under different compilers.
    const float x = RandFloat(min, max);
    return {x, RandFloat(min, max)};
}

// One fraction serves both components, so the result lies on the line between the two points: from
// (0, 0) to (10, 20), 0.25 gives (2.5, 5).
glm::vec2 RandVector2(glm::vec2 from, glm::vec2 to) { return glm::mix(from, to, RandZeroToOne()); }

glm::vec3 RandVector3(float min, float max) {
    const float x = RandFloat(min, max);
    const float y = RandFloat(min, max);
    return {x, y, RandFloat(min, max)};
}

glm::vec3 RandVector3(glm::vec3 from, glm::vec3 to) { return glm::mix(from, to, RandZeroToOne()); }

glm::quat RandQuaternion(float min, float max) {
    return glm::quat(glm::radians(RandVector3(min, max)));
}

glm::quat RandQuaternion(const glm::quat& from, const glm::quat& to) {
    const float t = RandZeroToOne();
    // The shorter way round, then back to unit length.
    const glm::quat target = glm::dot(from, to) < 0.0f ? -to : to;
    // The weighted sum of two unit quaternions is shorter than 1 unless they coincide: halfway
    // between rotations 90 degrees apart it is about 0.92.
    return glm::normalize(from * (1.0f - t) + target * t);
}

engine::Color RandColor(float min, float max, float alpha) {
    const float r = RandFloat(min, max);
    const float g = RandFloat(min, max);
    return {r, g, RandFloat(min, max), alpha};
}

engine::Color RandColor256(float min, float max, float alpha) {
    const engine::Color c = RandColor(min, max, alpha);
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

std::vector<int> RandIntList(int min, int max, int count, bool allowRepeat) {
    if (max < min) throw std::invalid_argument("max is less than min");
    // Widened to 64 bits because the size of the range can exceed an int. The check also lets the
    // loop below end: with distinct numbers and too small a range it would search forever.
    if (static_cast<int64_t>(max) - min + 1 < count) {
        throw std::out_of_range("count is larger than the range of numbers");
    }
    std::vector<int> list;
    while (static_cast<int>(list.size()) < count) {
        // RandInt leaves out its upper bound, so 1 to 6 is drawn as RandInt(1, 7).
        const int v = RandInt(min, max + 1);
        // A rejected duplicate has still used a draw, so the number of draws varies when repeats
        // are not allowed.
        if (allowRepeat || std::find(list.begin(), list.end(), v) == list.end()) list.push_back(v);
    }
    return list;
}

std::vector<int> RandIntArray(int min, int max, int count, bool allowRepeat) {
    return RandIntList(min, max, count, allowRepeat);
}

std::string RandNumString(int length) {
    std::string text;
    for (int i = 0; i < length; ++i) text += Char[RandInt(0, 10)];
    return text;
}

std::string RandNumAndCharString(int length, bool randUpOrLow) {
    std::string text;
    for (int n = 0; n < length; ++n) {
        const int i = RandInt(0, 36);
        char c = Char[i][0];
        // The case draw happens only for a letter and only when asked for, so digits use one draw
        // and letters two. Index 12 is 'c', which becomes 'C' on 5 to 9.
        if (randUpOrLow && i >= 10 && RandInt(0, 10) >= 5) c = static_cast<char>(c - 'a' + 'A');
        text += c;
    }
    return text;
}

std::string RandGuid() {
    auto bytes = RandBytes(16);
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0f) | 0x40);  // version 4
    // Sets the top two bits to 10, the variant mark, so the fourth group starts with 8, 9, a or b:
    // 0xff becomes 0xbf.
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3f) | 0x80);
    std::string hex;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) hex += '-';
        hex += fmt::format("{:02x}", bytes[i]);
    }
    return hex;
}

std::string StringToRand(std::string_view str) {
    std::u16string units = json::utf16::FromUtf8(str);
    // The span refers to the storage of units, so the shuffle happens in place.
    ArrayToRand(std::span<char16_t>(units));
    return json::utf16::ToUtf8(units);
}

}  // namespace foundation::RandUtil
