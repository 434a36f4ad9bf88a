// Turns an object graph into a binary object stream. The root's record comes first; every object
// and array follows, by reference, after the record that first refers to it; repeated classes reuse
// the first record's member list, and equal strings are written once.
#pragma once

#include "engine/serial/NrbfModel.h"
#include "engine/serial/Result.h"

#include <cstdint>
#include <vector>

namespace engine::nrbf {

// The root is an object, an array or a string. Fails, naming the member, when a value does not
// fit its declared type, a member name repeats in one object, or text is not valid UTF-8.
Result<std::vector<std::uint8_t>> Write(const Value& root);

}  // namespace engine::nrbf
