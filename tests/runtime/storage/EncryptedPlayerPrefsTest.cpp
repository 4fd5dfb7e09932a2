/*
 * Checks a preference layer that stores a value together with a check text, kept under the same
 * key plus "_dbl_tx", and answers with the caller's default when the two disagree. Tests write
 * through Prefs, then inspect or alter the entries through raw(), which knows nothing of the
 * check. Arrays are packed into text and carry a string check. The private text goes with a
 * per-install id kept in the same store, so clearing the store or switching to another one affects
 * both.
 */
#include <gtest/gtest.h>

#include "core/text/Culture.h"
#include "engine/crypto/Base64.h"
#include "engine/storage/PrefStoreSqlite.h"
#include "engine/storage/prefstore_temp_dir.h"
#include "runtime/storage/EncryptedPlayerPrefs.h"
#include "SavedFixture.h"

using Engine::LogCapture;
using Engine::LogLevel;
using Prefs = Tavix::EncryptedPlayerPrefs;

namespace {

class SavedPrefs : public SavedTest {};

// Tests the form only; the content is compared with ExpectedCheck separately.
bool IsLowerHex32(const std::string& s) {
    return s.size() == 32 && s.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// Records every write batch, to show what goes into one transaction.
class RecordingBackend final : public Engine::PrefStoreBackend {
public:
    // Keeps a reference, so the vector must outlive the store that owns this backend.
    explicit RecordingBackend(std::vector<size_t>& sizes) : sizes_(sizes) {}
    bool Apply(std::span<const Engine::PrefChange> changes, std::string&) override {
        sizes_.push_back(changes.size());
        return true;
    }
    // Not recorded, so the list holds only the sizes passed to Apply.
    bool Clear(std::string&) override { return true; }

private:
    std::vector<size_t>& sizes_;
};

}  // namespace

TEST_F(SavedPrefs, IntegerValueAndItsCheckValue) {
    EXPECT_EQ(Prefs::SetInt("A", 5), 5);
    EXPECT_EQ(raw().GetInt("A", 0), 5);
    std::string check = raw().GetString("A_dbl_tx");
    EXPECT_TRUE(IsLowerHex32(check)) << check;
    // The check covers key, kind and value, with the value in its text form.
    EXPECT_EQ(check, ExpectedCheck("A", "int", "5"));
    EXPECT_EQ(Prefs::PRIVATE_KEY().size(), 59u);
    EXPECT_EQ(Prefs::GetInt("A", 9), 5);
    EXPECT_TRUE(Prefs::HasKey("A"));

    Prefs::SetInt("neg", -42);
    EXPECT_EQ(raw().GetString("neg_dbl_tx"), ExpectedCheck("neg", "int", "-42"));
    Prefs::SetFloat("f", 0.1f);
    // The text is the short form "0.1", not the longer decimal expansion of the nearest float.
    EXPECT_EQ(raw().GetString("f_dbl_tx"), ExpectedCheck("f", "float", "0.1"));
    Prefs::SetString("s", "héllo");
    EXPECT_EQ(raw().GetString("s_dbl_tx"), ExpectedCheck("s", "string", "héllo"));
    EXPECT_FLOAT_EQ(Prefs::GetFloat("f", 2), 0.1f);
    EXPECT_EQ(Prefs::GetString("s", "d"), "héllo");
}

TEST_F(SavedPrefs, ValueChangedBehindTheStoreReadsAsDefault) {
    struct Case {
        const char* what;
        std::function<void()> tamper;
    };
    // Each entry alters one half of the pair written for "i", or removes it. The stored number may
    // still be 5, as when only the check is edited, yet the read must give the default 9.
    const Case cases[] = {
        {"int edited", [] { raw().SetInt("i", 6); }},
        {"check deleted", [] { raw().DeleteKey("i_dbl_tx"); }},
        {"value deleted", [] { raw().DeleteKey("i"); }},
        {"check edited", [] { raw().SetString("i_dbl_tx", std::string(32, '0')); }},
        {"check of another kind", [] { raw().SetInt("i_dbl_tx", 0); }},
        {"value of another kind", [] { raw().SetFloat("i", 5.0f); }},
    };
    for (const auto& c : cases) {
        // Starts from nothing, so that an entry altered by one case cannot decide the next.
        raw().DeleteAll();
        Prefs::SetInt("i", 5);
        Prefs::SetFloat("f", 1.5f);
        Prefs::SetString("s", "text");
        ASSERT_EQ(Prefs::GetInt("i", 9), 5);
        c.tamper();
        EXPECT_EQ(Prefs::GetInt("i", 9), 9) << c.what;
        EXPECT_FALSE(Prefs::GetBool("i", false)) << c.what;
    }
    raw().SetFloat("f", 2.5f);
    EXPECT_EQ(Prefs::GetFloat("f", 7.0f), 7.0f);
    // A change of case in one letter is enough to fail the check.
    raw().SetString("s", "texT");
    EXPECT_EQ(Prefs::GetString("s", "d"), "d");
    // A check value copied from another key does not vouch for this one.
    Prefs::SetInt("x", 5);
    // Both keys hold the int 5, so their checks can differ only through the key name.
    Prefs::SetInt("y", 5);
    raw().SetString("y_dbl_tx", raw().GetString("x_dbl_tx"));
    EXPECT_EQ(Prefs::GetInt("y", 9), 9);
}

TEST_F(SavedPrefs, ValueAndCheckValueAreOneTransaction) {
    std::vector<size_t> batches;
    Engine::PrefStore::SetCurrent(std::make_unique<Engine::PrefStore>(std::make_unique<RecordingBackend>(batches)));
    Prefs::PRIVATE_KEY();  // makes the per-install id: one write of its own
    // Drops the batch that stored the id, leaving only what the calls below write.
    batches.clear();
    Prefs::SetInt("a", 1);
    Prefs::SetFloat("b", 1);
    Prefs::SetBool("c", true);
    Prefs::SetString("d", "x");
    Prefs::SetIntArray("e", {1});
    Prefs::DeleteKey("a");
    // Six calls give six batches of two changes: value and check, or for DeleteKey the removal of
    // both. Separate writes would show up as pairs of 1, and an interruption between them could
    // leave a value without its check.
    EXPECT_EQ(batches, (std::vector<size_t>{2, 2, 2, 2, 2, 2}));
}

TEST_F(SavedPrefs, Booleans) {
    EXPECT_TRUE(Prefs::GetBool("b", true));
    Prefs::SetBool("b", true);
    // A bool is stored as the int 1 or 0, so it shares the int kind and check.
    EXPECT_EQ(raw().GetInt("b"), 1);
    EXPECT_TRUE(Prefs::GetBool("b", false));
    Prefs::SetBool("b", false);
    EXPECT_FALSE(Prefs::GetBool("b", true));
    // A stored 2 with a matching check is not true.
    Prefs::SetInt("b", 2);
    // The check passes, so the default true is not used, and only 1 counts as true.
    EXPECT_FALSE(Prefs::GetBool("b", true));
}

TEST_F(SavedPrefs, FloatCheckFollowsTheNumberFormat) {
    Prefs::SetFloat("f", 0.5f);
    EXPECT_EQ(raw().GetString("f_dbl_tx"), ExpectedCheck("f", "float", "0.5"));
    {
        Tavix::Culture::Scope comma(Tavix::NumberFormat{".", ",", "-"});
        // The stored float is unchanged, but under this format 0.5 is spelled "0,5" while the
        // check of "f" was made from "0.5". The mismatch gives the default 9.
        EXPECT_EQ(Prefs::GetFloat("f", 9.0f), 9.0f);
        Prefs::SetFloat("g", 0.5f);
        EXPECT_EQ(raw().GetString("g_dbl_tx"), ExpectedCheck("g", "float", "0,5"));
        EXPECT_EQ(Prefs::GetFloat("g", 9.0f), 0.5f);
    }
    // With the scope closed, the text is "0.5" again and the old check matches.
    EXPECT_EQ(Prefs::GetFloat("f", 9.0f), 0.5f);
    // Large and small magnitudes round-trip through the exponent form.
    for (float v : {1e20f, -3.5e-12f, 16777216.0f, 1234567.0f}) {
        // The check is made from text, so writing and reading must spell the number alike.
        // 16777216 is 2^24, beyond which a float cannot hold every whole number.
        Prefs::SetFloat("e", v);
        EXPECT_EQ(Prefs::GetFloat("e", 0), v);
    }
}

TEST_F(SavedPrefs, PackedArraysByteForByte) {
    Prefs::SetIntArray("ia", {});
    // One byte, 1, which marks an int array; no elements follow it.
    EXPECT_EQ(raw().GetString("ia"), "AQ==");
    Prefs::SetIntArray("ia", {5});
    // Decodes to 1, 5, 0, 0, 0: the mark, then the element as four bytes, lowest first.
    EXPECT_EQ(raw().GetString("ia"), "AQUAAAA=");
    EXPECT_EQ(raw().GetString("ia_dbl_tx"), ExpectedCheck("ia", "string", "AQUAAAA="));
    Prefs::SetIntArray("ia", {-1, 0x01020304});
    // -1 becomes four 0xff bytes, and 0x01020304 becomes 4, 3, 2, 1.
    EXPECT_EQ(Engine::Base64::Decode(raw().GetString("ia")), (Engine::Bytes{1, 0xff, 0xff, 0xff, 0xff, 4, 3, 2, 1}));
    EXPECT_EQ(Prefs::GetIntArray("ia"), (std::vector<int32_t>{-1, 0x01020304}));

    Prefs::SetStringArray("sa", {});
    // The part before the bar is the single byte 3, the mark of a string array. With no elements,
    // nothing follows the bar.
    EXPECT_EQ(raw().GetString("sa"), "Aw==|");
    EXPECT_TRUE(Prefs::GetStringArray("sa").empty());
    Prefs::SetIntArray("ie", {});
    EXPECT_TRUE(Prefs::GetIntArray("ie").empty());

    Prefs::SetFloatArray("fa", {1.0f, -0.5f});
    // Mark 0, then each float's IEEE bytes, lowest first: 1.0f is 0x3f800000 and -0.5f is
    // 0xbf000000.
    EXPECT_EQ(Engine::Base64::Decode(raw().GetString("fa")),
              (Engine::Bytes{0, 0x00, 0x00, 0x80, 0x3f, 0x00, 0x00, 0x00, 0xbf}));
    EXPECT_EQ(Prefs::GetFloatArray("fa"), (std::vector<float>{1.0f, -0.5f}));

    std::vector<bool> nine{true, false, true, false, false, false, false, true, true};
    Prefs::SetBoolArray("ba", nine);
    // Mark 2, the count 9 in four bytes, then the flags from the lowest bit up. Flags 0, 2 and 7
    // give 1 + 4 + 128 = 0x85, and the ninth flag starts a new byte as 0x01.
    EXPECT_EQ(Engine::Base64::Decode(raw().GetString("ba")), (Engine::Bytes{2, 9, 0, 0, 0, 0x85, 0x01}));
    EXPECT_EQ(Prefs::GetBoolArray("ba"), nine);
    // Whole bytes only: eight flags take one byte, none take none.
    std::vector<bool> eight{true, true, false, false, false, false, false, true};
    Prefs::SetBoolArray("b8", eight);
    EXPECT_EQ(Engine::Base64::Decode(raw().GetString("b8")), (Engine::Bytes{2, 8, 0, 0, 0, 0x83}));
    EXPECT_EQ(Prefs::GetBoolArray("b8"), eight);
    Prefs::SetBoolArray("b0", {});
    EXPECT_EQ(Engine::Base64::Decode(raw().GetString("b0")), (Engine::Bytes{2, 0, 0, 0, 0}));
    EXPECT_TRUE(Prefs::GetBoolArray("b0").empty());

    // Lengths count UTF-16 units: "é" is one, the emoji two; "|" inside elements is kept.
    std::vector<std::string> texts{"a|b", "", "é😀", "||"};
    Prefs::SetStringArray("sa", texts);
    // After mark 3 come the lengths 3, 0, 3 and 2, then a bar and the elements joined without
    // separators. Base64 has no bar in its alphabet, so the first one ends the lengths, and later
    // ones belong to the text.
    EXPECT_EQ(raw().GetString("sa"), Engine::Base64::Encode(Engine::Bytes{3, 3, 0, 3, 2}) + "|a|bé😀||");
    EXPECT_EQ(Prefs::GetStringArray("sa"), texts);
}

TEST_F(SavedPrefs, ArrayDefaults) {
    LogCapture log;
    EXPECT_TRUE(Prefs::GetIntArray("none").empty());
    EXPECT_EQ(Prefs::GetIntArray("none", std::vector<int32_t>{4, 5}), (std::vector<int32_t>{4, 5}));
    // A value and a count: the default is 7 repeated three times.
    EXPECT_EQ(Prefs::GetIntArray("none", 7, 3), (std::vector<int32_t>{7, 7, 7}));
    EXPECT_EQ(Prefs::GetBoolArray("none", true, 2), (std::vector<bool>{true, true}));
    EXPECT_EQ(Prefs::GetStringArray("none", "x", 2), (std::vector<std::string>{"x", "x"}));
    EXPECT_EQ(Prefs::GetFloatArray("none", std::vector<float>{1.5f}), std::vector<float>{1.5f});
    // A negative count throws instead of giving an empty array.
    EXPECT_THROW(Prefs::GetIntArray("none", 7, -1), std::exception);
    // A missing key is a normal case and is not reported as corrupt.
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    Prefs::SetIntArray("have", {1});
    // The count applies only to the default; a stored array is not padded to three.
    EXPECT_EQ(Prefs::GetIntArray("have", 7, 3), std::vector<int32_t>{1});
}

TEST_F(SavedPrefs, CorruptEntriesLogAndReadEmpty) {
    struct Case {
        const char* op;
        std::function<void()> write;   // the entry, under key "k"
        std::function<size_t()> read;  // the element count read back
    };
    // The readers pass no default, so a refused entry comes back with size 0.
    auto ints = [] { return Prefs::GetIntArray("k").size(); };
    auto floats = [] { return Prefs::GetFloatArray("k").size(); };
    auto bools = [] { return Prefs::GetBoolArray("k").size(); };
    auto texts = [] { return Prefs::GetStringArray("k").size(); };
    // The first case breaks the check itself. The others go through SetString, which writes a
    // matching check, so the unpacking has to refuse them. Bytes {1, 2, 3, 4, 5, 6} leave five
    // after the mark, not a multiple of four; {2, 9, 0, 0, 0, 0xff} promises nine flags but holds
    // eight bits; {3, 2, 5} asks for 2 + 5 = 7 units where "abcd" has four.
    const Case cases[] = {
        {"GetIntArray", [] { Prefs::SetIntArray("k", {1}); raw().SetString("k_dbl_tx", "broken"); }, ints},
        {"GetIntArray", [] { Prefs::SetString("k", Engine::Base64::Encode(Engine::Bytes{1, 2, 3, 4, 5, 6})); }, ints},
        {"GetIntArray", [] { Prefs::SetString("k", "not base64"); }, ints},
        {"GetFloatArray", [] { Prefs::SetString("k", Engine::Base64::Encode(Engine::Bytes{0, 1, 2})); }, floats},
        {"GetBoolArray", [] { Prefs::SetString("k", Engine::Base64::Encode(Engine::Bytes{2, 1, 0, 0})); }, bools},
        // A count far beyond the bits present: damage, not a request for two billion flags.
        {"GetBoolArray", [] { Prefs::SetString("k", Engine::Base64::Encode(Engine::Bytes{2, 0xff, 0xff, 0xff, 0x7f, 1})); }, bools},
        {"GetBoolArray", [] { Prefs::SetString("k", Engine::Base64::Encode(Engine::Bytes{2, 9, 0, 0, 0, 0xff})); }, bools},
        {"GetBoolArray", [] { Prefs::SetString("k", Engine::Base64::Encode(Engine::Bytes{2, 0xff, 0xff, 0xff, 0xff})); }, bools},
        {"GetStringArray", [] { Prefs::SetString("k", "Aw|abc"); }, texts},
        {"GetStringArray", [] { Prefs::SetString("k", "no bar at all"); }, texts},
        {"GetStringArray", [] { Prefs::SetString("k", Engine::Base64::Encode(Engine::Bytes{3, 2, 5}) + "|abcd"); }, texts},
        // A length that would split the two units of one character.
        {"GetStringArray", [] { Prefs::SetString("k", Engine::Base64::Encode(Engine::Bytes{3, 1, 1}) + "|😀"); }, texts},
    };
    for (const auto& c : cases) {
        raw().DeleteAll();
        c.write();
        // Created after the write, so only messages from the read are counted.
        LogCapture log;
        EXPECT_EQ(c.read(), 0u) << c.op;
        EXPECT_EQ(log.Count(LogLevel::Error,
                            "[TAVIX::EncryptedPlayerPrefs] " + std::string(c.op) + ":: Corrupt preference file for k"),
                  1)
            << c.op;
    }
    // A well-formed count with its bits, and text after the last element, read fine.
    raw().DeleteAll();
    // 0x05 is binary 101, read from the lowest bit: true, false, true.
    Prefs::SetString("k", Engine::Base64::Encode(Engine::Bytes{2, 3, 0, 0, 0, 0x05}));
    EXPECT_EQ(Prefs::GetBoolArray("k"), (std::vector<bool>{true, false, true}));
    // The single length 2 takes "ab", and the remaining "XYZ" is ignored.
    Prefs::SetString("k", Engine::Base64::Encode(Engine::Bytes{3, 2}) + "|abXYZ");
    EXPECT_EQ(Prefs::GetStringArray("k"), std::vector<std::string>{"ab"});
}

TEST_F(SavedPrefs, OverlongTextElementIsRefused) {
    Prefs::SetStringArray("k", {"old"});
    LogCapture log;
    // Each length is stored in one byte, so 255 units is the most an element can have and 256 is
    // one too many.
    std::vector<std::string> tooLong{"ok", std::string(256, 'x')};
    // The argument is returned even when it is refused, so the result does not tell whether
    // anything was stored.
    EXPECT_EQ(Prefs::SetStringArray("k", tooLong), tooLong);
    // Elements are numbered from 0, so the message points at the long one and not at "ok".
    EXPECT_EQ(log.Count(LogLevel::Error, "SetStringArray:: Element 1 of k"), 1);
    // The refusal covers the whole array: "ok" is not written either, and the earlier value stays.
    EXPECT_EQ(Prefs::GetStringArray("k"), std::vector<std::string>{"old"});
    // 128 emoji are 256 units although fewer characters.
    std::string emoji;
    for (int i = 0; i < 128; ++i) emoji += "😀";
    Prefs::SetStringArray("k", {emoji});
    // The capture is still the same, so this is the earlier error plus one for the emoji.
    EXPECT_EQ(log.Count(LogLevel::Error, "SetStringArray"), 2);

    // Exactly 255 units fits, and the empty element after it shows that the following length is
    // still read correctly.
    std::vector<std::string> longest{std::string(255, 'y'), ""};
    Prefs::SetStringArray("k", longest);
    EXPECT_EQ(Prefs::GetStringArray("k"), longest);
}

TEST_F(SavedPrefs, KeyHelpersAndValueTypes) {
    EXPECT_TRUE(Prefs::IsEncryptedKey("A_dbl_tx"));
    EXPECT_FALSE(Prefs::IsEncryptedKey("A"));
    EXPECT_EQ(Prefs::DecryptKey("A_dbl_tx"), "A");
    // Only the suffix at the end is removed; other underscores belong to the key.
    EXPECT_EQ(Prefs::DecryptKey("my_key_dbl_tx"), "my_key");
    EXPECT_EQ(Prefs::DecryptKey("plain"), "plain");

    using VT = Prefs::ValueType;
    Prefs::SetInt("i", 12);
    Prefs::SetBool("b", true);
    Prefs::SetFloat("f", 2.5f);
    Prefs::SetString("s", "hello");
    Prefs::SetIntArray("ia", {1, 2});
    Prefs::SetFloatArray("fa", {1});
    Prefs::SetBoolArray("ba", {true});
    Prefs::SetStringArray("sa", {"x"});
    EXPECT_EQ(Prefs::GetValueType("i", "12"), VT::Int);
    // A bool cannot be told from an int, because both are stored as one.
    EXPECT_EQ(Prefs::GetValueType("b", "1"), VT::Int);
    EXPECT_EQ(Prefs::GetValueType("f", "2.5"), VT::Float);
    EXPECT_EQ(Prefs::GetValueType("s", "hello"), VT::String);
    // Arrays have the same string check as "s", so it is the mark in the packed text that sets
    // them apart.
    EXPECT_EQ(Prefs::GetValueType("ia", raw().GetString("ia")), VT::IntArray);
    EXPECT_EQ(Prefs::GetValueType("fa", raw().GetString("fa")), VT::FloatArray);
    EXPECT_EQ(Prefs::GetValueType("ba", raw().GetString("ba")), VT::BoolArray);
    EXPECT_EQ(Prefs::GetValueType("sa", raw().GetString("sa")), VT::StringArray);
    // The text passed in has to agree with the stored check; "other" does not, so no kind is
    // reported.
    EXPECT_EQ(Prefs::GetValueType("s", "other"), VT::Unknown);
    EXPECT_EQ(Prefs::GetValueType("missing", "1"), VT::Unknown);
}

TEST_F(SavedPrefs, DeleteKeyAndDeleteAll) {
    Prefs::SetInt("a", 1);
    Prefs::DeleteKey("a");
    EXPECT_FALSE(raw().HasKey("a"));
    EXPECT_FALSE(raw().HasKey("a_dbl_tx"));

    // Both are copied before DeleteAll, which replaces them.
    std::string oldId = raw().GetString("_TX_");
    std::string oldKey = Prefs::PRIVATE_KEY();
    // Planted directly in the store, without a check value, to show that DeleteAll removes such
    // entries too.
    raw().SetString("_ADID_", "ad");
    Prefs::DeleteAll();
    // The ids go, and a new per-install id and private text are made at once.
    EXPECT_FALSE(raw().HasKey("_ADID_"));
    ASSERT_TRUE(raw().HasKey("_TX_"));
    EXPECT_NE(raw().GetString("_TX_"), oldId);
    EXPECT_NE(Prefs::PRIVATE_KEY(), oldKey);
    // The one entry left is the new id.
    EXPECT_EQ(raw().size(), 1u);
}

TEST_F(SavedPrefs, ValuesWrittenAfterDeleteAllPassTheirCheckAfterRestart) {
    PrefStoreTempDir dir;
    auto file = dir / "prefs.db";
    Engine::PrefStore::SetCurrent(Engine::PrefStore::Open(file));
    Prefs::SetInt("before", 1);
    // Replaces the per-install id in the middle of a run. Values written from here on must be
    // checked with the new private text; if the old one stayed in use, they would read well now
    // and fail once the file is opened again.
    Prefs::DeleteAll();
    Prefs::SetInt("after", 7);
    Prefs::SetIntArray("list", {1, 2});

    Engine::PrefStore::SetCurrent(Engine::PrefStore::Open(file));  // the next start
    // Deleted before the restart, so the default comes back.
    EXPECT_EQ(Prefs::GetInt("before", -1), -1);
    EXPECT_EQ(Prefs::GetInt("after", -1), 7);
    EXPECT_EQ(Prefs::GetIntArray("list"), (std::vector<int32_t>{1, 2}));
}
