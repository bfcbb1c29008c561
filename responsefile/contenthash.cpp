#include "responsefile/contenthash.h"

#include "model/targetclones.h"

#include <algorithm>
#include <cstring>

namespace kelvra {

namespace {

constexpr std::uint64_t kPrime1 = 0x9e3779b185ebca87ULL;
constexpr std::uint64_t kPrime2 = 0xc2b2ae3d27d4eb4fULL;

std::uint64_t Rotate(std::uint64_t value, int bits)
{
    return (value << bits) | (value >> (64 - bits));
}

std::uint64_t Mix(std::uint64_t lane, std::uint64_t word)
{
    return Rotate(lane + word * kPrime2, 31) * kPrime1;
}

// An addition and a rotation per word: each step is one-to-one in the lane
// and in the word, so a change confined to one word always changes the
// value, and the lanes keep pace with the memory that feeds them.
std::uint64_t Step(std::uint64_t lane, std::uint64_t word)
{
    return Rotate(lane + word, 29);
}

} // namespace

void ContentHash::Block(const unsigned char *block)
{
    for (std::size_t i = 0; i < lanes_.size(); ++i) {
        std::uint64_t word;
        std::memcpy(&word, block + 8 * i, 8);
        lanes_[i] = Step(lanes_[i], word);
    }
}

KELVRA_TARGET_CLONES void ContentHash::Add(std::string_view bytes)
{
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.data());
    std::size_t size = bytes.size();
    total_ += size;
    if (pendingSize_ > 0) {
        const std::size_t taken = std::min(size, pending_.size() - pendingSize_);
        std::memcpy(pending_.data() + pendingSize_, data, taken);
        pendingSize_ += taken;
        data += taken;
        size -= taken;
        if (pendingSize_ < pending_.size())
            return;
        Block(pending_.data());
        pendingSize_ = 0;
    }
    // The lanes in locals: the bytes may alias anything, so lanes kept in
    // the object would go through memory at every word.
    std::uint64_t a = lanes_[0], b = lanes_[1], c = lanes_[2], d = lanes_[3];
    for (; size >= pending_.size(); data += pending_.size(), size -= pending_.size()) {
        // Each word loaded on its own: copied through an array, the words
        // went by way of the stack, and the load that read them back waited
        // on the stores.
        std::uint64_t w0, w1, w2, w3;
        std::memcpy(&w0, data, 8);
        std::memcpy(&w1, data + 8, 8);
        std::memcpy(&w2, data + 16, 8);
        std::memcpy(&w3, data + 24, 8);
        a = Step(a, w0);
        b = Step(b, w1);
        c = Step(c, w2);
        d = Step(d, w3);
    }
    lanes_ = {a, b, c, d};
    std::memcpy(pending_.data(), data, size);
    pendingSize_ = size;
}

std::uint64_t ContentHash::Value() const
{
    std::uint64_t value = total_ * kPrime1;
    for (const std::uint64_t lane : lanes_)
        value = Mix(value, lane);
    for (std::size_t i = 0; i < pendingSize_; ++i)
        value = Mix(value, pending_[i]);
    value ^= value >> 33;
    value *= kPrime2;
    value ^= value >> 29;
    return value;
}

} // namespace kelvra
