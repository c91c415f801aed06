#pragma once
// The admin password is packaged with the game, so it is kept as a salted, stretched hash and
// never as the text itself: "pbkdf2-sha256$<iterations>$<salt hex>$<hash hex>" (PBKDF2 with
// HMAC-SHA-256, a 32-byte hash). A typed password is checked by hashing it the same way and
// comparing in constant time.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Vesk::Quillo {

class PasswordVerifier {
public:
    static constexpr std::string_view Scheme = "pbkdf2-sha256";

    // Whether typed is the password the verifier was made from; false for a verifier of another
    // form (an empty one included, which no password matches).
    static bool Matches(std::string_view verifier, std::string_view typed);
    // A verifier for password with the given salt bytes.
    static std::string Make(std::string_view password, const std::vector<uint8_t>& salt, uint32_t iterations);

    static std::vector<uint8_t> Sha256(const uint8_t* data, size_t size);
    static std::vector<uint8_t> Pbkdf2Sha256(std::string_view password, const std::vector<uint8_t>& salt,
                                             uint32_t iterations, size_t length);
};

} // namespace Vesk::Quillo
