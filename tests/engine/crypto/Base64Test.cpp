/*
 * Checks Base64 in both directions with published pairs and all 256 byte values, then feeds
 * malformed text to the decoder. For bad input TryDecode returns an empty optional, while Decode
 * throws CryptoError.
 */
#include <gtest/gtest.h>

#include "engine/crypto/Base64.h"
#include "engine/crypto/CryptoError.h"

using namespace Engine;

// RFC 4648, section 10.
TEST(Base64, Rfc4648Vectors) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, text] : cases) {
        EXPECT_EQ(Base64::Encode(plain), text);
        EXPECT_EQ(ToText(Base64::Decode(text)), plain);
    }
}

TEST(Base64, AllByteValuesRoundTrip) {
    Bytes all;
    for (int i = 0; i < 256; ++i) all.push_back(static_cast<uint8_t>(i));
    auto text = Base64::Encode(all);
    // Finding both characters shows that the standard alphabet is in use, not the URL variant with
    // '-' and '_'.
    EXPECT_NE(text.find('+'), std::string::npos);
    EXPECT_NE(text.find('/'), std::string::npos);
    EXPECT_EQ(Base64::Decode(text), all);
}

TEST(Base64, StrictDecodingRefusesMalformedText) {
    // "Zh==" fails on its spare bits: h stands for 33, binary 100001, and its low four bits must
    // be zero, as in "Zg==" where g is 32.
    for (const char* bad : {"Zg", "Zg=", "Zg===", "Z===", "====", "Zm9v\n", " Zm9v", "Zm9-", "Zm_v", "Zg=a",
                            "Zg==Zg==", "Zh==", "Zm9=", "Zm,,"}) {
        EXPECT_FALSE(Base64::TryDecode(bad).has_value()) << bad;
        EXPECT_THROW(Base64::Decode(bad), CryptoError) << bad;
    }
}
