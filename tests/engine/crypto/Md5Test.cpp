/*
 * Computes MD5 digests in three ways, from a whole string, from a stream and from an object fed in
 * pieces, and holds each against the same published value.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/crypto/Md5.h"

using namespace Engine;

// RFC 1321, appendix A.5.
TEST(Md5, Rfc1321Suite) {
    // The last two texts need a second 64-byte block: 62 characters plus at least 9 bytes of
    // padding and length make 71, and 80 exceed one block by themselves.
    const std::pair<std::string, std::string> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [text, hex] : cases) {
        EXPECT_EQ(Md5::Hex(Md5::Of(text)), hex) << text;
        std::istringstream in(text);
        EXPECT_EQ(Md5::Hex(Md5::Of(in)), hex) << text;
        // Fed in pieces, the running digest agrees, and starts over after Final.
        Md5 running;
        for (char c : text) running.Update(std::string_view(&c, 1));
        EXPECT_EQ(Md5::Hex(running.Final()), hex) << text;
        // With nothing fed since the last Final, the result is the digest of empty text, the same
        // value as in the first case.
        EXPECT_EQ(Md5::Hex(running.Final()), "d41d8cd98f00b204e9800998ecf8427e");
    }
}
