// The library's random values: integers, fractions, booleans, bytes, dates, vectors, rotations,
// colours, digit and letter texts, distinct integer lists and shuffles. Every draw comes from the
// run's generator, so a seed given to the run (or to SetRandSeed) repeats the same values.
#pragma once

#include "engine/core/Color.h"
#include "engine/time/DateTime.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace foundation::RandUtil {

// "0" to "9", then "a" to "z".
extern const std::array<std::string_view, 36> Char;

void SetRandSeed(int seed);
// A seed from the clock.
void ResetRandSeed();

// [min, max); min when they are equal; std::invalid_argument when min > max.
int RandInt(int min, int max);
// min + d * (max - min) for the next double d in [0, 1).
float RandFloat(float min, float max);
float RandZeroToOne();
// True when the next double is above value: value is the chance of false.
bool RandBool(float value);
std::vector<uint8_t> RandBytes(int length);
engine::DateTime RandDateTime(engine::DateTime minValue, engine::DateTime maxValue);
// Between the first and the last representable date-time.
engine::DateTime RandDateTime();
glm::vec2 RandVector2(float min, float max);
glm::vec2 RandVector2(glm::vec2 from, glm::vec2 to);
glm::vec3 RandVector3(float min, float max);
glm::vec3 RandVector3(glm::vec3 from, glm::vec3 to);
// Euler angles in degrees, x, y, z each drawn in [min, max).
glm::quat RandQuaternion(float min, float max);
glm::quat RandQuaternion(const glm::quat& from, const glm::quat& to);
engine::Color RandColor(float min, float max, float alpha);
// The arguments on the 0 to 255 scale; every channel, alpha included, is divided by 255.
engine::Color RandColor256(float min, float max, float alpha);
// count numbers in [min, max], both ends included, in draw order; distinct unless allowRepeat.
// std::invalid_argument when max < min, std::out_of_range when the range holds fewer than count
// numbers (also when repeats are allowed).
std::vector<int> RandIntList(int min, int max, int count, bool allowRepeat);
std::vector<int> RandIntArray(int min, int max, int count, bool allowRepeat);
std::string RandNumString(int length);
// Digits and lower-case letters; with randUpOrLow each letter is upper case half of the time.
std::string RandNumAndCharString(int length, bool randUpOrLow);
// 8-4-4-4-12 lower-case hexadecimal digits.
std::string RandGuid();
// The UTF-16 code units of str exchanged pairwise 2 x length times.
std::string StringToRand(std::string_view str);

// 2 x size exchanges of two drawn positions.
template <class T>
void ArrayToRand(std::span<T> array) {
    const int length = static_cast<int>(array.size());
    for (int i = 0; i < 2 * length; ++i) {
        const int p = RandInt(0, length);
        const int q = RandInt(0, length);
        std::swap(array[p], array[q]);
    }
}
template <class T>
void ArrayToRand(std::vector<T>& array) {
    ArrayToRand(std::span<T>(array));
}

// 2 x count times: pick an element, remove the first one equal to it, append the pick.
template <class T>
void ListToRand(std::vector<T>& list) {
    const int n = static_cast<int>(list.size());
    for (int i = 0; i < 2 * n; ++i) {
        T picked = list[RandInt(0, static_cast<int>(list.size()))];
        list.erase(std::find(list.begin(), list.end(), picked));
        list.push_back(std::move(picked));
    }
}

// A uniformly drawn value of the enumeration's described values (E's first value, 0, when the
// run has not described it).
template <class E>
E RandEnum();

}  // namespace foundation::RandUtil

#include "engine/Runtime.h"

template <class E>
E foundation::RandUtil::RandEnum() {
    const engine::EnumInfo* info = engine::Runtime::Current().Types().template FindEnum<E>();
    if (!info || info->values.empty()) return E{};
    return static_cast<E>(info->values[RandInt(0, static_cast<int>(info->values.size()))].second);
}
