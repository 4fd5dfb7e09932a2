/*
 * Tests wrappers that hold an integer, boolean, float, double, big integer or string, either in
 * memory only or bound to a stored entry. In Normal mode the entry is plain, in Encrypt mode it is
 * cipher text, and a second entry with a check value goes with it. The tests write through a
 * wrapper and inspect the raw store, or change the store and see what a wrapper makes of it. An
 * entry that fails its check or can't be deciphered reads as the caller's default.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/errors/ArgumentExceptions.h"
#include "core/text/Culture.h"
#include "core/math/MathUtil.h"
#include "engine/crypto/Aes256Cbc.h"
#include "engine/crypto/Base64.h"
#include "runtime/cipher/ConvertUtil.h"
#include "runtime/storage/EncryptedPlayerPrefs.h"
#include "runtime/safe/SafeBigInteger.h"
#include "runtime/safe/SafeBool.h"
#include "runtime/safe/SafeData.h"
#include "runtime/safe/SafeDouble.h"
#include "runtime/safe/SafeFloat.h"
#include "runtime/safe/SafeInt.h"
#include "runtime/safe/SafeString.h"
#include "runtime/storage/SavedFixture.h"

using namespace Tavix;
using Mode = SafeData::SyncMode;
using Prefs = EncryptedPlayerPrefs;

namespace {

class SafeValues : public SavedTest {};

// Deciphers an Encrypt-mode entry with the deployment key and vector, apart from SafeData.
std::string Decipher(const std::string& entry) {
    // Undoes the stored form in reverse order, Base64 first and then AES-256 in CBC mode. Doing
    // this without SafeData catches a mistake that its writing and reading sides would share and
    // so hide from a round trip.
    const auto* s = CipherSettings::instance();
    std::vector<uint8_t> key(s->aesKey.begin(), s->aesKey.end()), iv(s->aesIV.begin(), s->aesIV.end());
    auto plain = Engine::Aes256Cbc(key, iv).Decrypt(Engine::Base64::Decode(entry));
    return std::string(plain.begin(), plain.end());
}

}  // namespace

TEST_F(SafeValues, BoundIntCreatesReadsAndRepairsItsEntry) {
    SafeInt a(5, "K", Mode::Normal);
    EXPECT_EQ(raw().GetInt("K"), 5);
    // The check sits under the key plus "_dbl_tx" and depends on the key, the type and the value's
    // text.
    EXPECT_EQ(raw().GetString("K_dbl_tx"), ExpectedCheck("K", "int", "5"));
    // The entry exists and passes its check, so the 0 given here is only a fallback and 5 is read.
    SafeInt b(0, "K", Mode::Normal);
    EXPECT_EQ(b.Get(), 5);

    // Changed outside the program: the constructor's value is taken and written back, checked.
    raw().SetInt("K", 1000);
    SafeInt c(0, "K", Mode::Normal);
    EXPECT_EQ(c.Get(), 0);
    EXPECT_EQ(raw().GetInt("K", -1), 0);
    // Reading through the checking interface as well shows that the check was rewritten along with
    // the value.
    EXPECT_EQ(Prefs::GetInt("K", -1), 0);

    // Every change is written through; storage is not read again.
    c.Incr(3);
    EXPECT_EQ(Prefs::GetInt("K", -1), 3);
    raw().SetInt("K", 77);
    EXPECT_EQ(c.Get(), 3);
}

TEST_F(SafeValues, IntWrapsAroundIn32Bits) {
    SafeInt v(2147483647, "", Mode::None);
    // Written as a subtraction because 2147483648 does not fit in a 32-bit int, so the minimum
    // can't be spelled as one negated int literal.
    EXPECT_EQ(v.Incr(1), -2147483647 - 1);
    EXPECT_EQ(v.Get(), -2147483647 - 1);
    EXPECT_EQ(v.Incr(-1), 2147483647);
    // The limits of the range are included because arithmetic done on the value inside the wrapper
    // would overflow there first.
    for (int32_t n : {0, -1, 1, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()}) {
        for (int i = 0; i < 20; ++i) EXPECT_EQ(v.Reset(n), n);
        EXPECT_EQ(v.Get(), n);
    }
    EXPECT_FALSE(raw().HasKey(""));  // None mode stores nothing
}

TEST_F(SafeValues, Bools) {
    SafeBool b(true, "", Mode::None);
    EXPECT_TRUE(b.Get());
    EXPECT_FALSE(b.Toggle());
    EXPECT_FALSE(b.Get());
    EXPECT_TRUE(b.Toggle());

    SafeBool bound(true, "B", Mode::Normal);
    EXPECT_EQ(raw().GetInt("B"), 1);
    bound.Toggle();
    EXPECT_EQ(raw().GetInt("B"), 0);
    // This constructor takes no initial value, so the false can only come from storage, where
    // Toggle wrote 0.
    EXPECT_FALSE(SafeBool("B", Mode::Normal).Get());
    SafeBool enc(true, "E", Mode::Encrypt);
    EXPECT_EQ(Decipher(raw().GetString("E")), "1");
    EXPECT_TRUE(SafeBool("E", Mode::Encrypt).Get());
}

TEST_F(SafeValues, FloatQueueFoldsAfterTenSlots) {
    SafeFloat f(0, "", Mode::None);
    f.Reset(0.1f);
    for (int i = 0; i < 9; ++i) f.Incr(0.1f);
    // The sum is held in units of 0.00001, so 0.1 counts as 10000. The reset and nine additions
    // give 10 x 10000 = 100000, and the next one makes 110000.
    EXPECT_EQ(f.Calc(), 100000);
    EXPECT_FLOAT_EQ(f.Incr(0.1f), 1.1f);  // the tenth addition folds the queue
    EXPECT_FLOAT_EQ(f.Get(), 1.1f);
    EXPECT_EQ(f.Calc(), 110000);
    EXPECT_TRUE(f.Equal(1.1f));
    // 1.10001 is 110001 units against the 110000 held, so a difference of a single unit already
    // counts as unequal.
    EXPECT_FALSE(f.Equal(1.10001f));
    // 25 x -0.04 takes off 1.0 and leaves 0.1. The run is long enough to fold the queue more than
    // once, with negative parts.
    for (int i = 0; i < 25; ++i) f.Incr(-0.04f);
    EXPECT_FLOAT_EQ(f.Get(), 0.1f);
}

TEST_F(SafeValues, BoundFloatStoresTheValueUnrounded) {
    SafeFloat f(0, "F", Mode::Normal);
    f.Reset(0.1234567f);
    // Storage receives the float as given; only reading rounds. 0.1234567 is 12345.67 units, which
    // becomes 12346 and so 0.12346.
    EXPECT_EQ(raw().GetFloat("F"), 0.1234567f);
    EXPECT_FLOAT_EQ(f.Get(), 0.12346f);
    EXPECT_FLOAT_EQ(SafeFloat("F", Mode::Normal).Get(), 0.12346f);

    // At 100 units per whole the value rounds to 12 units, 0.12. The zero below is refused with
    // the old precision still in force, so the value reads the same afterwards.
    f.SetPrecision(100);
    EXPECT_FLOAT_EQ(f.Get(), 0.12f);
    EXPECT_THROW(f.SetPrecision(0), ArgumentException);
    EXPECT_FLOAT_EQ(f.Get(), 0.12f);
}

TEST_F(SafeValues, Doubles) {
    SafeDouble d(0, "", Mode::None);
    // -0.5 and -0.001 matter because their whole part is zero: a sign kept only with the whole
    // part would be lost.
    for (double v : {1.05, 2.5, -3.25, -0.5, -0.001, 0.0, 123456.789}) {
        d.Reset(v);
        EXPECT_DOUBLE_EQ(d.Get(), v) << v;
        EXPECT_TRUE(d.Equal(v)) << v;
    }
    // Three decimals are kept, so 1.0004 becomes 1.000. The addition starts from that rounded
    // value and gives 1.25, not 1.2504.
    d.Reset(1.0004);
    EXPECT_DOUBLE_EQ(d.Get(), 1.0);
    EXPECT_DOUBLE_EQ(d.Incr(0.25), 1.25);

    SafeDouble bound(2.5, "D", Mode::Normal);
    EXPECT_EQ(raw().GetString("D"), "2.500");
    // -0.0625 lies exactly halfway between -0.062 and -0.063; the stored text rounds away from
    // zero.
    bound.Reset(-0.0625);
    EXPECT_EQ(raw().GetString("D"), "-0.063");
    {
        // The text uses the decimal separator of the current culture, a comma inside this block,
        // so it has to be read back under the same culture.
        Culture::Scope comma(NumberFormat{".", ",", "-"});
        bound.Reset(1234.5);
        EXPECT_EQ(raw().GetString("D"), "1234,500");
        EXPECT_DOUBLE_EQ(SafeDouble("D", Mode::Normal).Get(), 1234.5);
    }
    SafeDouble enc(-7.125, "DE", Mode::Encrypt);
    EXPECT_EQ(Decipher(raw().GetString("DE")), "-7.125");
    EXPECT_DOUBLE_EQ(SafeDouble("DE", Mode::Encrypt).Get(), -7.125);
}

TEST_F(SafeValues, EncryptModeEntryAndUndecipherableEntries) {
    SafeInt v(42, "G", Mode::Encrypt);
    std::string entry = raw().GetString("G");
    EXPECT_EQ(entry.find('|'), std::string::npos);
    EXPECT_EQ(Decipher(entry), "42");
    EXPECT_TRUE(Prefs::HasKey("G"));
    EXPECT_EQ(SafeInt("G", Mode::Encrypt).Get(), 42);

    // Entries with a valid check value that are not our cipher text read as the default.
    for (const char* bad : {"not base64", "AAAAAAAAAAAAAAAAAAAAAA==", "QUJD"}) {
        // SetString writes a matching check too, so the check passes and it is the deciphering
        // that fails. The first text is not Base64 at all, and the last is too short to hold one
        // 16-byte AES block.
        Prefs::SetString("G", bad);
        EXPECT_EQ(SafeData::Get("G", 9, Mode::Encrypt), 9) << bad;
        EXPECT_EQ(SafeData::Get("G", "dflt", Mode::Encrypt), "dflt") << bad;
    }
    // A failed check also reads as the default.
    SafeData::Set("G", 5, Mode::Encrypt);
    // Only the check is overwritten; the cipher text beside it would still decipher to 5.
    raw().SetString("G_dbl_tx", "x");
    EXPECT_EQ(SafeData::Get("G", 9, Mode::Encrypt), 9);

    // The empty text is stored as the empty text.
    SafeData::Set("T", "", Mode::Encrypt);
    EXPECT_EQ(raw().GetString("T", "missing"), "");
    // On reading, an empty entry counts as no value, so a stored empty text comes back as the
    // default.
    EXPECT_EQ(SafeData::Get("T", "dflt", Mode::Encrypt), "dflt");
    SafeData::Set("T", "style?|1|2", Mode::Encrypt);
    EXPECT_EQ(SafeData::Get("T", "", Mode::Encrypt), "style?|1|2");
}

TEST_F(SafeValues, Strings) {
    SafeString free("abc", "", Mode::None);
    EXPECT_EQ(free.Get(), "abc");
    free.Reset("def");
    EXPECT_EQ(free.Get(), "def");

    SafeString bound("first", "S", Mode::Normal);
    EXPECT_EQ(Prefs::GetString("S", ""), "first");
    // This write goes past the wrapper. A bound string takes its value from storage when Get is
    // called, unlike the bound integer, which keeps its own.
    SafeData::Set("S", "rewritten", Mode::Normal);
    EXPECT_EQ(bound.Get(), "rewritten");
    SafeString enc("hidden", "SE", Mode::Encrypt);
    EXPECT_NE(raw().GetString("SE"), "hidden");
    SafeData::Set("SE", "new", Mode::Encrypt);
    EXPECT_EQ(enc.Get(), "new");
}

TEST_F(SafeValues, BigIntegers) {
    // Thirty digits don't fit in 64 bits, so a detour through a built-in integer would show.
    SafeBigInteger::BigInteger big("123456789012345678901234567890");
    SafeBigInteger b(big, "BI", Mode::Normal);
    EXPECT_EQ(raw().GetString("BI"), "123456789012345678901234567890");
    EXPECT_EQ(b.Incr(SafeBigInteger::BigInteger(10)), big + 10);
    EXPECT_EQ(SafeBigInteger("BI", Mode::Normal).Get(), big + 10);
    SafeBigInteger small(-5, "", Mode::None);
    EXPECT_EQ(small.Get(), -5);
    SafeBigInteger enc(big, "BE", Mode::Encrypt);
    EXPECT_EQ(Decipher(raw().GetString("BE")), "123456789012345678901234567890");
    EXPECT_EQ(SafeBigInteger(0, "BE", Mode::Encrypt).Get(), big);
    // The check is valid here, so it is the parsing of the text that fails, and the constructor's
    // value is used instead.
    Prefs::SetString("BI", "12x");
    EXPECT_EQ(SafeBigInteger(7, "BI", Mode::Normal).Get(), 7);
}

// Runs in a fresh process, so the cipher key can be made unusable before its first use.
TEST(SafeValuesDeathTest, EncipherErrorKeepsThePreviousEntry) {
    // This style runs the test program again for the child. A plain fork would inherit whatever
    // cipher state earlier tests had set up.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child reports through its exit code: 0 only if the earlier entry was kept and exactly
    // one error was logged.
    EXPECT_EXIT(
        {
            Engine::Log::SetEcho(false);
            Engine::PrefStore::SetCurrent(Engine::PrefStore::InMemory());
            CipherSettings::instance()->aesKey = "too short";
            Prefs::SetString("G", "previous");
            Engine::LogCapture log;
            SafeData::Set("G", 5, Mode::Encrypt);
            bool kept = Prefs::GetString("G", "") == "previous";
            bool logged = log.Count(Engine::LogLevel::Error, "could not encipher the value for G") == 1;
            std::exit(kept && logged ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}
