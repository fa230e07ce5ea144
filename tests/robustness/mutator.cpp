#include "robustness/mutator.h"

#include <algorithm>
#include <array>

namespace quellor {
namespace {

constexpr int MOST_DAMAGE = 4;
constexpr size_t LONGEST_PIECE = 256;

/// Bytes and words that readers treat specially: ends of ranges, signs, quotes, brackets and YAML's marks.
constexpr std::array<std::string_view, 28> TOKENS = {
    "\0",   "\xff",  "\x7f", "\x80", "-",         "-1", "0", "2147483647", "-2147483648", "4294967296",
    "1e39", "-1e39", "nan",  "inf",  "\"",        "'",  "[", "]",          "{",           "}",
    ":",    "\n",    "*a",   "&a ",  "!!binary ", "~",  "<", "/>"};

}  // namespace

std::string Mutator::mutated() {
    std::string bytes = anySample();
    // One flaw at a time reaches furthest into a reader; a few at once find what one alone cannot.
    for (int times = random.value() < 0.6f ? 1 : random.range(2, MOST_DAMAGE + 1); times > 0; --times) damage(bytes);
    return bytes;
}

void Mutator::damage(std::string& bytes) {
    switch (random.range(0, 7)) {
        case 0:  // Flipped bits.
            for (int bits = random.range(1, 9); bits > 0 && !bytes.empty(); --bits) {
                bytes[random.range(0, int(bytes.size()))] ^= char(1 << random.range(0, 8));
            }
            break;
        case 1:  // A cut end.
            bytes.resize(anyPlace(bytes));
            break;
        case 2: {  // A token put in or over what was there.
            const std::string_view token = TOKENS[random.range(0, int(TOKENS.size()))];
            const size_t at = anyPlace(bytes);
            const size_t covered = random.value() < 0.5f ? 0 : std::min(token.size(), bytes.size() - at);
            bytes.replace(at, covered, token.empty() ? std::string_view("\0", 1) : token);
            break;
        }
        case 3: {  // A number made another.
            const size_t at = bytes.find_first_of("0123456789", anyPlace(bytes));
            if (at == std::string::npos) break;
            const size_t end = std::min(bytes.find_first_not_of("0123456789.", at), bytes.size());
            bytes.replace(at, end - at, TOKENS[random.range(5, 14)]);
            break;
        }
        case 4: {  // A piece of any file, put in or over what was there.
            const std::string& donor = anySample();
            const size_t from = anyPlace(donor);
            const std::string piece = donor.substr(from, size_t(random.range(1, int(LONGEST_PIECE))));
            const size_t at = anyPlace(bytes);
            bytes.replace(at, random.value() < 0.5f ? 0 : std::min(piece.size(), bytes.size() - at), piece);
            break;
        }
        case 5: {  // A piece left out.
            const size_t at = anyPlace(bytes);
            bytes.erase(at, size_t(random.range(1, int(LONGEST_PIECE))));
            break;
        }
        default: {  // A piece said again.
            const size_t at = anyPlace(bytes);
            const std::string piece = bytes.substr(at, size_t(random.range(1, int(LONGEST_PIECE))));
            for (int times = random.range(1, 4); times > 0; --times) bytes.insert(at, piece);
            break;
        }
    }
}

}  // namespace quellor
