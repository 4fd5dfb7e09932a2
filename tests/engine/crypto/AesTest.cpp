/*
 * Checks AES-256 in CBC mode with PKCS7 padding: first against a published vector, then by round
 * trips at sizes around the 16-byte block, and last with input that must throw CryptoError. Keys,
 * IVs and data are written as hex and pass through FromHex and ToHex.
 */
#include <gtest/gtest.h>

#include "crypto_test_util.h"
#include "engine/crypto/Aes256Cbc.h"
#include "engine/crypto/CryptoError.h"

using namespace Engine;

namespace {

// NIST SP 800-38A, F.2.5 / F.2.6 (CBC-AES256).
const std::string kKey = "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4";
const std::string kIv = "000102030405060708090a0b0c0d0e0f";
const std::string kPlain =
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710";
const std::string kCipher =
    "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
    "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b";

}  // namespace

TEST(Aes256Cbc, MatchesPublishedVectorAndAppendsOnePaddingBlock) {
    Aes256Cbc aes(FromHex(kKey), FromHex(kIv));
    auto out = aes.Encrypt(FromHex(kPlain));
    ASSERT_EQ(out.size(), 80u);  // four data blocks and a whole block of PKCS7 padding
    // The published vector has no padding, so the first 64 bytes alone can be compared with it.
    // The last 16 are covered by the Decrypt below, which must strip them to give back the plain
    // text.
    EXPECT_EQ(ToHex(std::vector<uint8_t>(out.begin(), out.begin() + 64)), kCipher);
    EXPECT_EQ(ToHex(aes.Decrypt(out)), kPlain);
}

TEST(Aes256Cbc, PaddingSizes) {
    Aes256Cbc aes(FromHex(kKey), FromHex(kIv));
    for (size_t n : {0u, 1u, 15u, 16u, 17u, 31u, 32u}) {
        std::vector<uint8_t> plain(n, 0x41);
        auto c = aes.Encrypt(plain);
        // Padding adds 1 to 16 bytes, never none, so the size grows to the next multiple of 16
        // above n: 0 and 15 give 16, while 16 and 17 give 32.
        EXPECT_EQ(c.size(), (n / 16 + 1) * 16) << n;
        EXPECT_EQ(aes.Decrypt(c), plain) << n;
    }
}

TEST(Aes256Cbc, RefusesBadSizesAndBadPadding) {
    // The key must be 32 bytes and the IV 16. Other sizes are refused in the constructor, neither
    // cut nor filled up.
    EXPECT_THROW(Aes256Cbc(std::vector<uint8_t>(31), FromHex(kIv)), CryptoError);
    EXPECT_THROW(Aes256Cbc(std::vector<uint8_t>(33), FromHex(kIv)), CryptoError);
    EXPECT_THROW(Aes256Cbc(FromHex(kKey), std::vector<uint8_t>(15)), CryptoError);
    EXPECT_THROW(Aes256Cbc(FromHex(kKey), std::vector<uint8_t>{}), CryptoError);

    Aes256Cbc aes(FromHex(kKey), FromHex(kIv));
    // Even empty plain text encrypts to one block, so zero bytes are as invalid as 17, which is no
    // multiple of 16.
    EXPECT_THROW(aes.Decrypt({}), CryptoError);
    EXPECT_THROW(aes.Decrypt(std::vector<uint8_t>(17)), CryptoError);
    // The published blocks end in plain data, not in padding, so read alone they must fail.
    EXPECT_THROW(aes.Decrypt(FromHex(kCipher)), CryptoError);
}
