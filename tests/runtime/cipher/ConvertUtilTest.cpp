/*
 * Checks ConvertUtil's text-level encryption, MD5, Base64, nick and speed helpers against
 * published vectors and against direct calls to the Aes256Cbc and Base64 classes beneath it. The
 * cipher tests share one key and one vector. Passing a vector gives repeatable cipher text, while
 * passing the empty kNone makes Encrypt draw a vector and write it before a "|". The last flag of
 * the cipher calls selects the web-safe Base64 alphabet, and both directions must be given the
 * same choice.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "core/errors/ArgumentExceptions.h"
#include "engine/crypto/Aes256Cbc.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/CryptoError.h"
#include "runtime/cipher/CipherSettings.h"
#include "runtime/cipher/ConvertUtil.h"

using Tavix::ConvertUtil;

namespace {

std::vector<uint8_t> FromHex(const std::string& hex) {
    std::vector<uint8_t> out;
    // Reads two digits per byte, so 64 digits make the 32-byte key and 32 digits the 16-byte
    // vector.
    for (size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

const std::vector<uint8_t> kKey = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
const std::vector<uint8_t> kIv = FromHex("000102030405060708090a0b0c0d0e0f");
// An empty vector is a mode switch, not a missing argument: Encrypt writes its own vector into the
// text and Decrypt expects to find it there.
const std::vector<uint8_t> kNone;

}  // namespace

// AES-256 in CBC mode needs exactly a 32-byte key and a 16-byte vector, so settings of another
// length would break each call that relies on them.
TEST(ConvertUtilCipher, DeploymentSettingsHaveTheirLengths) {
    const auto* s = Tavix::CipherSettings::instance();
    EXPECT_EQ(s->aesKey.size(), 32u);
    EXPECT_EQ(s->aesIV.size(), 16u);
    EXPECT_EQ(s->privateText.size(), 27u);
    EXPECT_EQ(ConvertUtil::TAVIX_AES_IV(), std::vector<uint8_t>(s->aesIV.begin(), s->aesIV.end()));
}

TEST(ConvertUtilCipher, GivenVectorMatchesThePublishedCipherBlocks) {
    // NIST SP 800-38A F.2.5 through the text interface: the first four blocks are the vector's.
    auto plain = FromHex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
    std::string text(plain.begin(), plain.end());
    auto cipher = Engine::Base64::Decode(ConvertUtil::Encrypt(text, kKey, kIv, false));
    // Text that fills its blocks exactly still gains a whole block of padding: 32 bytes become 48.
    // Only the first 32 are compared with the published cipher text, since the rest encrypts
    // padding.
    ASSERT_EQ(cipher.size(), 48u);
    EXPECT_EQ(std::vector<uint8_t>(cipher.begin(), cipher.begin() + 32),
              FromHex("f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"));
    EXPECT_EQ(ConvertUtil::Decrypt(ConvertUtil::Encrypt(text, kKey, kIv, false), kKey, kIv, false), text);
}

// Empty text skips the cipher altogether: no padding block and no vector prefix appear, and
// decrypting it without a vector does not fail for want of a "|".
TEST(ConvertUtilCipher, EmptyTextGivesEmptyTextWithAndWithoutVector) {
    EXPECT_EQ(ConvertUtil::Encrypt("", kKey, kIv, false), "");
    EXPECT_EQ(ConvertUtil::Encrypt("", kKey, kNone, true), "");
    EXPECT_EQ(ConvertUtil::Decrypt("", kKey, kNone, false), "");
}

TEST(ConvertUtilCipher, CipherLengthFollowsWholeBlocks) {
    // Pairs of text bytes and cipher characters. Padding lifts 1 to 15 bytes to 16, which Base64
    // writes as 24 characters; 16 and 17 bytes go to 32, giving 44; 32 go to 48, giving 64.
    const std::pair<size_t, size_t> cases[] = {{1, 24}, {15, 24}, {16, 44}, {17, 44}, {32, 64}};
    for (auto [bytes, chars] : cases) {
        std::string text(bytes, 'x');
        auto c = ConvertUtil::Encrypt(text, kKey, kIv, false);
        EXPECT_EQ(c.size(), chars) << bytes;
        EXPECT_EQ(ConvertUtil::Decrypt(c, kKey, kIv, false), text);
    }
    // UTF-8 bytes count, not characters: 8 two-byte characters are one whole block.
    EXPECT_EQ(ConvertUtil::Encrypt("éééééééé", kKey, kIv, false).size(), 44u);
}

TEST(ConvertUtilCipher, WithoutVectorARandomNonZeroVectorIsWrittenFirst) {
    const std::string text = "form=1&b=two";
    auto a = ConvertUtil::Encrypt(text, kKey, kNone, false);
    auto b = ConvertUtil::Encrypt(text, kKey, kNone, false);
    // Equal text under the same key must differ between calls, which shows that the vector is
    // drawn anew each time.
    EXPECT_NE(a, b);
    for (const auto& c : {a, b}) {
        // Sixteen bytes take 24 Base64 characters ending in "==", so the separator sits at index
        // 24 and the cipher text starts at 25.
        ASSERT_EQ(c.find('|'), 24u) << c;
        EXPECT_EQ(c.substr(22, 2), "==");
        auto iv = Engine::Base64::Decode(c.substr(0, 24));
        ASSERT_EQ(iv.size(), 16u);
        for (uint8_t v : iv) EXPECT_NE(v, 0);
        // The rest is the cipher under that vector, as an independent decipherment shows.
        auto plain = Engine::Aes256Cbc(kKey, iv).Decrypt(Engine::Base64::Decode(c.substr(25)));
        EXPECT_EQ(std::string(plain.begin(), plain.end()), text);
        EXPECT_EQ(ConvertUtil::Decrypt(c, kKey, kNone, false), text);
    }
}

TEST(ConvertUtilCipher, WebSafeFormMapsTheWholeText) {
    // Long enough that the cipher Base64 almost surely holds "+" or "/" somewhere over the rounds.
    for (int round = 0; round < 20; ++round) {
        // Lengths run from 40 to 59 bytes and the letter changes each round, so the cipher texts
        // cover both 48 and 64 bytes.
        std::string text(40 + round, static_cast<char>('a' + round));
        auto c = ConvertUtil::Encrypt(text, kKey, kNone, true);
        // The vector's "==" padding turns into ",,", while the "|" separator stays as it is,
        // because Decrypt splits the text there.
        EXPECT_EQ(c.substr(22, 3), ",,|") << c;
        EXPECT_EQ(c.find_first_of("+/="), std::string::npos) << c;
        EXPECT_EQ(ConvertUtil::Decrypt(c, kKey, kNone, true), text);
        auto fixed = ConvertUtil::Encrypt(text, kKey, kIv, true);
        // Two separate encryptions can be compared only because the vector is fixed; with kNone
        // they would differ in each call.
        EXPECT_EQ(fixed, ConvertUtil::Base64ToWebSafeBase64(ConvertUtil::Encrypt(text, kKey, kIv, false)));
        EXPECT_EQ(ConvertUtil::Decrypt(fixed, kKey, kIv, true), text);
    }
}

TEST(ConvertUtilCipher, MalformedInputEndsWithAnError) {
    // Five bytes pad to one block, so this text has 24 characters, and a cut to 10 is no longer a
    // multiple of four. It was made with a given vector and so carries no prefix.
    auto good = ConvertUtil::Encrypt("hello", kKey, kIv, false);
    const std::string cases[] = {
        "not base64!",               // alphabet
        good.substr(0, 10),          // length
        "AAAAAAAAAAAAAAAAAAAAAA==",  // one whole block whose padding fails
    };
    for (const auto& c : cases) EXPECT_THROW(ConvertUtil::Decrypt(c, kKey, kIv, false), Engine::CryptoError) << c;
    EXPECT_THROW(ConvertUtil::Decrypt(good, kKey, kNone, false), Engine::CryptoError);  // no "|"
    EXPECT_THROW(ConvertUtil::Decrypt("AAAA|" + good, kKey, kNone, false), Engine::CryptoError);  // 3-byte vector
    // A vector that is neither empty nor 16 bytes is refused rather than padded or replaced by a
    // random one; the next line shows the same strictness for a 16-byte key.
    EXPECT_THROW(ConvertUtil::Encrypt("x", kKey, std::vector<uint8_t>(8), false), Engine::CryptoError);
    EXPECT_THROW(ConvertUtil::Encrypt("x", std::vector<uint8_t>(16), kIv, false), Engine::CryptoError);
}

// EncryptData and DecryptData take no key argument. Comparing with a cipher built from the
// settings' aesKey proves which key they use, which a round trip alone could not show.
TEST(ConvertUtilCipher, DeploymentKeyRoundTripMatchesDirectCipher) {
    const auto* s = Tavix::CipherSettings::instance();
    std::vector<uint8_t> key(s->aesKey.begin(), s->aesKey.end());
    auto c = ConvertUtil::EncryptData("12345", ConvertUtil::TAVIX_AES_IV(), false);
    EXPECT_EQ(c, Engine::Base64::Encode(Engine::Aes256Cbc(key, ConvertUtil::TAVIX_AES_IV()).Encrypt(Engine::AsBytes("12345"))));
    EXPECT_EQ(ConvertUtil::DecryptData(c, ConvertUtil::TAVIX_AES_IV(), false), "12345");
    // An empty vector has the same meaning here as in Encrypt: the text carries its own.
    auto prefixed = ConvertUtil::EncryptData("secure form", kNone, true);
    EXPECT_EQ(ConvertUtil::DecryptData(prefixed, kNone, true), "secure form");
}

TEST(ConvertUtilHash, Md5TextsAgreeWithRfc1321) {
    // The last text has 80 bytes, so its digest runs past MD5's 64-byte block.
    const std::pair<std::string, std::string> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [text, hex] : cases) {
        EXPECT_EQ(ConvertUtil::MD5(text), hex);
        EXPECT_EQ(ConvertUtil::MD5Sum(text), hex);
        // Hashing reads the stream to its end, so each case needs a new one.
        std::istringstream in(text);
        EXPECT_EQ(ConvertUtil::MD5(in), hex);
    }
    // d4 1d 8c d9, little-endian: 0xd98c1dd4.
    EXPECT_EQ(ConvertUtil::MD5HashToInt(""), static_cast<int32_t>(0xd98c1dd4u));
    // 90 01 50 98 -> 0x98500190.
    EXPECT_EQ(ConvertUtil::MD5HashToInt("abc"), static_cast<int32_t>(0x98500190u));
}

TEST(ConvertUtilBase64, PlainAndWebSafeForms) {
    // The first three bytes split into the 6-bit values 62, 63, 62 and 63, just the two digits
    // that the web-safe alphabet replaces; the fourth byte forces padding, the third replaced
    // character.
    const std::string bytes("\xfb\xff\xbf?", 4);  // Base64 "+/+/Pw=="
    EXPECT_EQ(ConvertUtil::StringToBase64(bytes, false), "+/+/Pw==");
    EXPECT_EQ(ConvertUtil::StringToBase64(bytes, true), "-_-_Pw,,");
    EXPECT_EQ(ConvertUtil::StringToWebSafeBase64(bytes), "-_-_Pw,,");
    EXPECT_EQ(ConvertUtil::Base64ToWebSafeBase64("+/+/Pw=="), "-_-_Pw,,");
    EXPECT_EQ(ConvertUtil::Base64ToString("-_-_Pw,,", true), bytes);
    EXPECT_EQ(ConvertUtil::Base64ToString("+/+/Pw==", false), bytes);
    EXPECT_EQ(ConvertUtil::StringToBase64("", true), "");
    EXPECT_EQ(ConvertUtil::Base64ToString("", false), "");
    // The flag must match the text's form: the plain decoder refuses web-safe characters instead
    // of accepting both alphabets.
    EXPECT_THROW(ConvertUtil::Base64ToString("-_-_Pw,,", false), Engine::CryptoError);
    // The JSON is written without spaces, as {"a":1}, and comes out web-safe without a flag asking
    // for it.
    EXPECT_EQ(ConvertUtil::JsonToBase64(nlohmann::json{{"a", 1}}), "eyJhIjoxfQ,,");
    EXPECT_THROW(ConvertUtil::JsonToBase64(nlohmann::json::array({1})), Tavix::ArgumentException);
}

TEST(ConvertUtilMisc, NicksAndSpeeds) {
    // A nick joins the first three and the last four characters, so "abcdefgh" loses only its "d".
    // At seven characters the two parts meet and the id appears whole.
    const std::pair<std::string, std::string> nicks[] = {
        {"0123456789", "User#0126789"},  // characters 1-3 and 7-10
        {"abcdefgh", "User#abcefgh"},
        {"abcdefg", "User#abcdefg"},
        {"abc", "User#abc"},  // shorter than seven: the whole id
        {"", "User#"},
        {"αβγδεζηθ", "User#αβγεζηθ"},  // cut at characters, not bytes
    };
    for (const auto& [pid, nick] : nicks) EXPECT_EQ(ConvertUtil::CreateNick(pid), nick) << pid;
    // Both directions use the factor 30: 120 / 30 = 4 and 4 * 30 = 120.
    EXPECT_FLOAT_EQ(ConvertUtil::ConvertSpeedH2M(120), 4.0f);
    EXPECT_FLOAT_EQ(ConvertUtil::ConvertSpeedM2H(4), 120.0f);
    EXPECT_FLOAT_EQ(ConvertUtil::ConvertSpeedH2M(ConvertUtil::ConvertSpeedM2H(2.5f)), 2.5f);
}
