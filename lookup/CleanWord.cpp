#include "CleanWord.h"

namespace quarvel {

void CleanWord(std::string& w) {
    std::size_t out = 0;
    for (char c : w) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + 32);
        if (c >= 'a' && c <= 'z')
            w[out++] = c;
    }
    w.resize(out);
}

} // namespace quarvel
