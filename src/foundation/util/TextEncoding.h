// Text from one encoding into another, by the C library's converter.
#pragma once

#include <string>
#include <string_view>

namespace foundation::TextEncoding {

// std::invalid_argument for an encoding the converter does not know, or text that is not valid
// in the encoding it is said to be in.
std::string Convert(std::string_view text, std::string_view from, std::string_view to);

}  // namespace foundation::TextEncoding
