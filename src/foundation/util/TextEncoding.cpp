/*
 * Converts text by running iconv in a loop over a 1024-byte buffer and collecting each filled part
 * in a string.
 */
#include "foundation/util/TextEncoding.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace foundation::TextEncoding {

std::string Convert(std::string_view text, std::string_view from, std::string_view to) {
    // iconv_open needs zero-terminated names, which a string_view does not guarantee, hence the
    // copies. It takes the target first.
    iconv_t converter = iconv_open(std::string(to).c_str(), std::string(from).c_str());
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        throw std::invalid_argument("unknown encoding " + std::string(from) + " or " +
                                    std::string(to));
    }
    std::string out;
    char* in = const_cast<char*>(text.data());
    size_t inLeft = text.size();
    char buffer[1024];
    while (true) {
        char* next = buffer;
        size_t outLeft = sizeof buffer;
        const size_t done = iconv(converter, inLeft ? &in : nullptr, &inLeft, &next, &outLeft);
        // Appended before the result is tested, because a call that stops on a full buffer has
        // already written bytes.
        out.append(buffer, static_cast<size_t>(next - buffer));
        if (done != static_cast<size_t>(-1)) {
            if (inLeft == 0) break;
            continue;
        }
        // A full buffer is no failure: iconv has advanced in and inLeft, so the next round resumes
        // there.
        if (errno == E2BIG) continue;
        iconv_close(converter);
        throw std::invalid_argument("text is not valid " + std::string(from));
    }
    iconv_close(converter);
    return out;
}

}  // namespace foundation::TextEncoding
