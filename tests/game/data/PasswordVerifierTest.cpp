/*
 * Checks password hashing and the stored verifier text from the outside, through fixed inputs and
 * expected outputs. The digest tests come first, since a wrong SHA-256 or PBKDF2 would undermine
 * the verifier tests after them. Make builds a verifier from password, salt and round count, and
 * Matches must accept that password and refuse near misses. The last test turns to the game
 * configuration, which has to hold such a verifier and refuse an empty password.
 */
#include "game/data/progress/PasswordVerifier.h"

#include "game/data/progress/GameConfiguration.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Vesk::Quillo::PasswordVerifier;

std::string Hex(const std::vector<uint8_t>& bytes) {
    std::string text;
    // Two hex digits and the terminating zero: a byte is at most ff, so snprintf does not cut
    // anything off.
    char digits[3];
    for (uint8_t byte : bytes) {
        std::snprintf(digits, sizeof digits, "%02x", byte);
        text += digits;
    }
    return text;
}

std::vector<uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// SHA-256 works on 64-byte blocks. The empty text and "abc" fit in one padded block, while 200
// bytes fill three blocks (192) and leave 8 bytes for a fourth, so carrying state between blocks
// is covered too.
TEST(PasswordVerifierTest, Sha256MatchesKnownDigestsAcrossBlockBoundaries) {
    struct Case {
        std::string Input;
        const char* Digest;
    } cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {std::string(200, 'a'), "c2a908d98f5df987ade41b5fce213067efbcc21ef2240212a41e54b5e7c28ae5"},
    };
    for (const Case& c : cases) {
        auto bytes = Bytes(c.Input);
        EXPECT_EQ(Hex(PasswordVerifier::Sha256(bytes.data(), bytes.size())), c.Digest) << c.Input.size();
    }
}

TEST(PasswordVerifierTest, Pbkdf2MatchesKnownOutputs) {
    // 32 bytes are exactly one SHA-256 output, so this covers a single block with a single round.
    EXPECT_EQ(Hex(PasswordVerifier::Pbkdf2Sha256("passwd", Bytes("salt"), 1, 32)),
              "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc");
    // 40 bytes: more than one block of output.
    EXPECT_EQ(Hex(PasswordVerifier::Pbkdf2Sha256("password", Bytes("salt"), 4096, 40)),
              "c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134af7ad98c1b458ce3f");
}

TEST(PasswordVerifierTest, OnlyTheExactPasswordMatchesAWellFormedVerifier) {
    const std::string verifier = PasswordVerifier::Make("open sesame", Bytes("0123456789abcdef"), 1000);
    // rfind with position 0 can match at the start alone, which makes this a prefix test. The 1000
    // is the round count passed to Make.
    EXPECT_EQ(verifier.rfind("pbkdf2-sha256$1000$", 0), 0u);
    EXPECT_EQ(verifier.find("open sesame"), std::string::npos);
    struct Case {
        const char* Typed;
        // The near misses differ by a trailing space, by the case of one letter and by being
        // empty, so trimming or case folding in Matches would fail here.
        bool Matches;
    } cases[] = {{"open sesame", true}, {"open sesame ", false}, {"Open sesame", false}, {"", false}};
    for (const Case& c : cases)
        EXPECT_EQ(PasswordVerifier::Matches(verifier, c.Typed), c.Matches) << c.Typed;
}

TEST(PasswordVerifierTest, MalformedVerifiersMatchNothing) {
    const char* verifiers[] = {
        "",
        "open sesame",
        "pbkdf2-sha256$1000$00ff",
        "pbkdf2-sha1$1000$00ff$00ff",
        "pbkdf2-sha256$0$00ff$00ff",
        "pbkdf2-sha256$99999999$00ff$00ff",
        "pbkdf2-sha256$x$00ff$00ff",
        "pbkdf2-sha256$1000$0g$00ff",
        "pbkdf2-sha256$1000$00ff$",
        "pbkdf2-sha256$1000$00ff$00ff$00",
    };
    for (const char* verifier : verifiers) {
        // Both passwords are needed: if Matches fell back to comparing plain text, the empty
        // verifier would accept the first and the second entry would accept the other.
        EXPECT_FALSE(PasswordVerifier::Matches(verifier, "")) << verifier;
        EXPECT_FALSE(PasswordVerifier::Matches(verifier, "open sesame")) << verifier;
    }
}

TEST(PasswordVerifierTest, PackagedConfigurationKeepsAVerifierNotThePassword) {
    Vesk::Quillo::GameConfiguration::ResetForTests();
    const std::string& stored = Vesk::Quillo::GameConfiguration::Instance().AdminModePassword();
    EXPECT_EQ(stored.rfind("pbkdf2-sha256$", 0), 0u);
    EXPECT_FALSE(Vesk::Quillo::GameConfiguration::Instance().IsAdminModePassword(""));
    // A default-constructed configuration must refuse the empty password as well, not just the
    // shared instance.
    EXPECT_FALSE(Vesk::Quillo::GameConfigurationData().IsAdminModePassword(""));
    Vesk::Quillo::GameConfiguration::ResetForTests();
}

} // namespace
