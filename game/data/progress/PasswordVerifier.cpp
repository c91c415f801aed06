/*
 * Builds password verifiers and checks typed text against them with a self-contained SHA-256.
 * Sha256 feeds 64-byte blocks to Compress, HmacSha256 wraps two Sha256 passes around a key, and
 * Pbkdf2Sha256 repeats HmacSha256 to stretch the password. Make writes the result as text; Matches
 * splits that text, derives a hash with the stored salt and iteration count, and compares. No
 * state is kept between calls.
 */
#include "game/data/progress/PasswordVerifier.h"

#include <array>
#include <charconv>
#include <cstring>

namespace Vesk::Quillo {

namespace {

// The round constants of the SHA-256 standard, one for each round of Compress. Changing one would
// make every verifier already packaged stop matching.
constexpr std::array<uint32_t, 64> RoundConstants{
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// Rotates right. bits must be 1 to 31, since 0 would shift left by 32, which is undefined for a
// 32-bit value; the callers here use 2 to 25.
uint32_t Rotate(uint32_t value, int bits) {
    return (value >> bits) | (value << (32 - bits));
}

// Mixes one block of exactly 64 readable bytes into state. Blocks must come in message order,
// because each result is the starting point of the next.
void Compress(std::array<uint32_t, 8>& state, const uint8_t* block) {
    uint32_t w[64];
    // Words are read most significant byte first whatever the machine's own order: bytes 01 02 03
    // 04 give 0x01020304.
    for (int i = 0; i < 16; ++i)
        w[i] = uint32_t(block[4 * i]) << 24 | uint32_t(block[4 * i + 1]) << 16 |
               uint32_t(block[4 * i + 2]) << 8 | uint32_t(block[4 * i + 3]);
    // Stretches the 16 words to 64, one for each round. The sums rely on unsigned overflow
    // wrapping at 32 bits.
    for (int i = 16; i < 64; ++i) {
        uint32_t s0 = Rotate(w[i - 15], 7) ^ Rotate(w[i - 15], 18) ^ (w[i - 15] >> 3);
        uint32_t s1 = Rotate(w[i - 2], 17) ^ Rotate(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    uint32_t a = state[0], b = state[1], c = state[2], d = state[3], e = state[4], f = state[5], g = state[6],
             h = state[7];
    for (int i = 0; i < 64; ++i) {
        uint32_t t1 = h + (Rotate(e, 6) ^ Rotate(e, 11) ^ Rotate(e, 25)) + ((e & f) ^ (~e & g)) +
                      RoundConstants[i] + w[i];
        uint32_t t2 = (Rotate(a, 2) ^ Rotate(a, 13) ^ Rotate(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
        // The moves run from h back to a so that each word is copied before it is overwritten; t1
        // and t2 already hold what is needed of the old values.
        h = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    // The old state is added to, not replaced, which chains this block to those before it.
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
    state[4] += e;
    state[5] += f;
    state[6] += g;
    state[7] += h;
}

// Hashes the message behind the key mixed with 0x36, then hashes that digest behind the key mixed
// with 0x5c.
std::vector<uint8_t> HmacSha256(const std::vector<uint8_t>& key, const std::vector<uint8_t>& message) {
    constexpr size_t BlockSize = 64;
    // The key must fill one block: a 100-byte key is first hashed to 32 bytes, a 64-byte key is
    // used as it is, and whatever is shorter is padded with zeros below.
    std::vector<uint8_t> block =
        key.size() > BlockSize ? PasswordVerifier::Sha256(key.data(), key.size()) : key;
    block.resize(BlockSize, 0);
    std::vector<uint8_t> inner(BlockSize), outer(BlockSize);
    for (size_t i = 0; i < BlockSize; ++i) {
        inner[i] = block[i] ^ 0x36;
        outer[i] = block[i] ^ 0x5c;
    }
    inner.insert(inner.end(), message.begin(), message.end());
    std::vector<uint8_t> innerHash = PasswordVerifier::Sha256(inner.data(), inner.size());
    outer.insert(outer.end(), innerHash.begin(), innerHash.end());
    return PasswordVerifier::Sha256(outer.data(), outer.size());
}

std::string Hex(const std::vector<uint8_t>& bytes) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text;
    for (uint8_t byte : bytes) {
        text += Digits[byte >> 4];
        text += Digits[byte & 15];
    }
    return text;
}

// Reads two digits per byte, in either case. Empty text succeeds with no bytes, so a caller that
// needs some must check. After a failure bytes may hold the pairs read so far.
bool FromHex(std::string_view text, std::vector<uint8_t>& bytes) {
    if (text.size() % 2 != 0) return false;
    bytes.clear();
    for (size_t i = 0; i < text.size(); i += 2) {
        unsigned value = 0;
        // The end is checked as well as the error because "4g" parses as 4 and stops after one
        // character without an error.
        auto [end, error] = std::from_chars(text.data() + i, text.data() + i + 2, value, 16);
        if (error != std::errc() || end != text.data() + i + 2) return false;
        bytes.push_back(static_cast<uint8_t>(value));
    }
    return true;
}

// The next '$'-separated part of text.
std::string_view NextPart(std::string_view& text) {
    // For "a$b" this returns "a" and leaves "b" in text; without a '$' it returns everything and
    // leaves text empty, so further calls give empty parts.
    size_t cut = text.find('$');
    std::string_view part = text.substr(0, cut);
    text = cut == std::string_view::npos ? std::string_view() : text.substr(cut + 1);
    return part;
}

} // namespace

std::vector<uint8_t> PasswordVerifier::Sha256(const uint8_t* data, size_t size) {
    std::array<uint32_t, 8> state{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                  0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    size_t whole = size / 64 * 64;
    for (size_t i = 0; i < whole; i += 64)
        Compress(state, data + i);
    uint8_t tail[128] = {};
    size_t rest = size - whole;
    // An empty rest skips the copy, so data may be null when size is 0.
    if (rest) std::memcpy(tail, data + whole, rest);
    tail[rest] = 0x80;
    // The padding needs 9 bytes, one for 0x80 and eight for the length. A rest of 55 still fits
    // one block (64); a rest of 56 needs 65 and takes two.
    size_t tailSize = rest + 9 <= 64 ? 64 : 128;
    // The length is counted in bits and ends the last block, low byte last: 3 bytes of data store
    // 24 in the final byte.
    uint64_t bits = uint64_t(size) * 8;
    for (int i = 0; i < 8; ++i)
        tail[tailSize - 1 - i] = static_cast<uint8_t>(bits >> (8 * i));
    for (size_t i = 0; i < tailSize; i += 64)
        Compress(state, tail + i);
    std::vector<uint8_t> digest;
    for (uint32_t word : state)
        for (int shift = 24; shift >= 0; shift -= 8)
            digest.push_back(static_cast<uint8_t>(word >> shift));
    return digest;
}

std::vector<uint8_t> PasswordVerifier::Pbkdf2Sha256(std::string_view password,
                                                    const std::vector<uint8_t>& salt, uint32_t iterations,
                                                    size_t length) {
    const std::vector<uint8_t> key(password.begin(), password.end());
    std::vector<uint8_t> result;
    // Each turn yields 32 bytes from the salt followed by the block number, counted from 1. A
    // length of 40 takes two turns, and the 64 bytes are cut to 40 at the end.
    for (uint32_t blockIndex = 1; result.size() < length; ++blockIndex) {
        std::vector<uint8_t> message = salt;
        for (int shift = 24; shift >= 0; shift -= 8)
            message.push_back(static_cast<uint8_t>(blockIndex >> shift));
        std::vector<uint8_t> u = HmacSha256(key, message);
        std::vector<uint8_t> t = u;
        // The first HMAC above counts as iteration 1. Each later one hashes the previous output
        // and is XORed into t, so the work grows with iterations.
        for (uint32_t i = 1; i < iterations; ++i) {
            u = HmacSha256(key, u);
            for (size_t j = 0; j < t.size(); ++j)
                t[j] ^= u[j];
        }
        result.insert(result.end(), t.begin(), t.end());
    }
    result.resize(length);
    return result;
}

// iterations is not checked here; it must be 1 to 1000000 for Matches to accept the verifier.
std::string PasswordVerifier::Make(std::string_view password, const std::vector<uint8_t>& salt,
                                   uint32_t iterations) {
    return std::string(Scheme) + "$" + std::to_string(iterations) + "$" + Hex(salt) + "$" +
           Hex(Pbkdf2Sha256(password, salt, iterations, 32));
}

bool PasswordVerifier::Matches(std::string_view verifier, std::string_view typed) {
    std::string_view rest = verifier;
    if (NextPart(rest) != Scheme) return false;
    std::string_view iterationsText = NextPart(rest);
    std::string_view saltText = NextPart(rest);
    std::string_view hashText = NextPart(rest);
    // Text left after the fourth part means the verifier has another form.
    if (!rest.empty()) return false;
    uint32_t iterations = 0;
    auto [end, error] =
        std::from_chars(iterationsText.data(), iterationsText.data() + iterationsText.size(), iterations);
    // A ceiling on the work, so that a broken verifier cannot stall the game.
    if (error != std::errc() || end != iterationsText.data() + iterationsText.size() || iterations == 0 ||
        iterations > 1000000)
        return false;
    // An empty salt is accepted but an empty hash is not: with no bytes to compare, difference
    // would stay 0 and every password would match.
    std::vector<uint8_t> salt, expected;
    if (!FromHex(saltText, salt) || !FromHex(hashText, expected) || expected.empty()) return false;
    // Asking for as many bytes as the stored hash has keeps both arrays the same length for the
    // loop below.
    std::vector<uint8_t> actual = Pbkdf2Sha256(typed, salt, iterations, expected.size());
    // Any differing bit stays set in difference, and the loop has no early exit, so its length
    // does not depend on where the first mismatch lies.
    uint8_t difference = 0;
    for (size_t i = 0; i < expected.size(); ++i)
        difference |= static_cast<uint8_t>(expected[i] ^ actual[i]);
    return difference == 0;
}

} // namespace Vesk::Quillo
