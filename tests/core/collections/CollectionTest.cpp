/*
 * Pins down the edge behaviour of the list, array, dictionary, enum and ring buffer helpers: what
 * an index outside the range does, what null or empty input yields, and in which order items come
 * out. Each test builds its own small containers, so the tests do not depend on one another. The
 * shuffle test also uses the engine's global random source, and reseeds it before each sequence it
 * compares.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "core/collections/ArrayExtension.h"
#include "core/collections/CircularBuffer.h"
#include "core/collections/DictionaryExtension.h"
#include "core/collections/EnumExtension.h"
#include "core/collections/EnumWrapper.h"
#include "core/errors/Exceptions.h"
#include "core/collections/ListExtension.h"
#include "core/collections/ListWrapper.h"
#include "engine/core/Random.h"

using namespace Tavix;

TEST(ListExtension, WrappedGet) {
    const std::vector<int> five{0, 1, 2, 3, 4};
    struct Case {
        int index, item;
    };
    // For five items, 7 wraps to 7 % 5 = 2, -1 counts back from the end to 4, and both -5 and -10
    // land on the first item.
    for (const auto& c : {Case{7, 2}, Case{-1, 4}, Case{-5, 0}, Case{-10, 0}, Case{0, 0}})
        EXPECT_EQ(ListExtension::Get(five, c.index), c.item) << c.index;
    // -6 throws although -10 is accepted. That fits adding the length once and then taking the
    // remainder: -6 + 5 = -1 stays negative, while -10 + 5 = -5 leaves 0.
    EXPECT_THROW(ListExtension::Get(five, -6), std::out_of_range);
    EXPECT_THROW(ListExtension::Get(std::vector<int>{}, 0), std::out_of_range);  // not a division by zero
    const std::vector<std::string> dotted{"Tavix", "UI", "Navigator"};
    EXPECT_EQ(ArrayExtension::Get(dotted, -1), "Navigator");
}

TEST(ListExtension, ChoiceAndShuffleDrawCounts) {
    // Each engine draw advances its source: compare with a reseeded reference draw.
    auto nextDraw = [] { return Engine::Random::NextUInt(); };
    // The first draw after seed 11 is the yardstick: a helper that draws nothing must leave this
    // same value as the next one.
    Engine::Random::InitState(11);
    const auto firstDraw = nextDraw();

    Engine::Random::InitState(11);
    std::vector<int>* none = nullptr;
    // A null list and an empty one both give the default value of the item type, here 0, instead
    // of throwing.
    EXPECT_EQ(ListExtension::Choice(none), 0);
    EXPECT_EQ(ListExtension::Choice(std::vector<int>{}), 0);
    std::vector<int> one{9};
    ListExtension::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{9});
    EXPECT_EQ(nextDraw(), firstDraw);  // none of the above drew

    // Counts the draws of a two-item shuffle. The draw after it must equal the second draw of a
    // freshly seeded source, which is why one reference draw is thrown away below.
    Engine::Random::InitState(11);
    std::vector<int> two{1, 2};
    ListExtension::Shuffle(two);  // one draw
    const auto afterOne = nextDraw();
    Engine::Random::InitState(11);
    (void)nextDraw();
    EXPECT_EQ(nextDraw(), afterOne);
    EXPECT_EQ(ListExtension::Choice(std::vector<int>{5}), 5);

    std::vector<int> many{1, 2, 3, 4, 5, 6, 7, 8};
    ListExtension::Shuffle(many);
    // The shuffled order itself is not checked. Sorting a copy shows that no item was lost or
    // doubled.
    std::vector<int> sorted = many;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(ListExtension, ForEachSwapSpliceAndConversions) {
    std::vector<int>* none = nullptr;
    int calls = 0;
    ListExtension::ForEach(none, [&](int) { ++calls; });
    EXPECT_EQ(calls, 0);
    std::vector<int> grow{1, 2};
    std::vector<int> seen;
    // The callback may grow the list while it is being walked, which can move its storage, so
    // ForEach has to look up the size and the item afresh on each round. Only the value 1 appends,
    // so the walk ends after 3.
    ListExtension::ForEach(grow, [&](int v) {
        seen.push_back(v);
        if (v == 1) grow.push_back(3);  // appended items are visited too
    });
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    std::vector<int> s{1, 2, 3};
    ListExtension::Swap(s, 0, 2);
    EXPECT_EQ(s, (std::vector<int>{3, 2, 1}));
    ListExtension::Swap(s, 0, 5);  // outside: nothing
    EXPECT_EQ(s, (std::vector<int>{3, 2, 1}));
    // The two indexes are not treated alike: a second index outside the list is ignored, but a
    // first one outside it throws.
    EXPECT_THROW(ListExtension::Swap(s, 7, 0), std::out_of_range);
    // The results fit a start and a count that is cut off at the end of the list: from index 2
    // only two items are left, so a count of 3 gives {3, 4}, and a count of 0 gives nothing.
    EXPECT_EQ(ListExtension::Splice(std::vector<int>{1, 2, 3, 4}, 2, 3), (std::vector<int>{3, 4}));
    EXPECT_TRUE(ListExtension::Splice(std::vector<int>{1, 2}, 0, 0).empty());
    EXPECT_EQ(ListExtension::ToIntArray(std::vector<std::string>{"4", "-2"}), (std::vector<int>{4, -2}));
    // One text that is not a number fails the whole conversion; no partial array comes back.
    EXPECT_THROW(ListExtension::ToFloatArray(std::vector<std::string>{"1", "x"}), FormatException);
}

TEST(ArrayExtension, SearchesJoinsAndSets) {
    const std::vector<int> a{1, 2, 3, 2};
    EXPECT_EQ(ArrayExtension::IndexOf(a, 2), 1);
    // The third argument is where the search starts and the fourth how many items it looks at.
    // From index 2 with a count of 1 only the value 3 is seen, hence -1 on the next line.
    EXPECT_EQ(ArrayExtension::IndexOf(a, 2, 2), 3);
    EXPECT_EQ(ArrayExtension::IndexOf(a, 2, 2, 1), -1);
    EXPECT_EQ(ArrayExtension::LastIndexOf(a, 2, 3), 3);
    // The backward search starts at index 2 and moves towards the front, so the 2 at index 3 is
    // not found.
    EXPECT_EQ(ArrayExtension::LastIndexOf(a, 2, 2), 1);
    // The range is checked before the search: a count of 9 throws even though a match sits right
    // at index 1.
    EXPECT_THROW(ArrayExtension::IndexOf(a, 2, 1, 9), std::out_of_range);
    // Order and repeats do not matter, only which values occur: {1, 1, 2} and {2, 1} both hold 1
    // and 2.
    EXPECT_TRUE(ArrayExtension::SimilarTo(std::vector<int>{1, 1, 2}, std::vector<int>{2, 1}));
    EXPECT_FALSE(ArrayExtension::SimilarTo(std::vector<int>{1, 2}, std::vector<int>{1, 3}));
    EXPECT_EQ(ArrayExtension::Join(std::vector<int>{}, ","), "");
    EXPECT_EQ(ArrayExtension::Join(std::vector<int>{1, 2}, ""), "12");
    EXPECT_EQ(ArrayExtension::Join(std::vector<std::string>{"a", "b"}, ", "), "a, b");
    EXPECT_EQ(ArrayExtension::Join(std::vector<float>{1.5f, 2}, ", "), "1.5, 2");
    EXPECT_EQ(ArrayExtension::Add(std::vector<int>{1}, 2), (std::vector<int>{1, 2}));
}

TEST(DictionaryExtension, HasAndGet) {
    // Has asks for a usable text, not just for the key: "e" with an empty text and "n" without a
    // value count as missing, like "zz".
    std::map<std::string, std::optional<std::string>> d{{"a", "x"}, {"e", ""}, {"n", std::nullopt}};
    EXPECT_TRUE(DictionaryExtension::Has(d, std::string("a")));
    EXPECT_FALSE(DictionaryExtension::Has(d, std::string("e")));
    EXPECT_FALSE(DictionaryExtension::Has(d, std::string("n")));
    EXPECT_FALSE(DictionaryExtension::Has(d, std::string("zz")));
    const std::map<std::string, int>* none = nullptr;
    EXPECT_FALSE(DictionaryExtension::Has(none, std::string("a")));
    EXPECT_EQ(DictionaryExtension::Get(none, std::string("a"), 7), 7);
    EXPECT_EQ(DictionaryExtension::Get(std::map<std::string, int>{}, std::string("a"), 7), 7);
    EXPECT_EQ(DictionaryExtension::Get(std::map<std::string, int>{{"a", 1}}, std::string("a"), 7), 1);
}

TEST(EnumExtension, SetFlagCombinesBits) {
    // AB is 1 | 4 = 5, so the combined flags have a named value to compare with.
    enum class Loc { None = 0, A = 1, B = 4, AB = 5 };
    EXPECT_EQ(EnumExtension::SetFlag(Loc::A, Loc::B), Loc::AB);
    enum class Slot { X, Y, Z };
    EnumWrapper<Slot, int, 3> w;
    w[Slot::Y] = 4;
    EXPECT_EQ(w[Slot::Y], 4);
    EXPECT_EQ(w[Slot::Z], 0);
    // The third template argument gives the wrapper 3 slots, for values 0 to 2. A cast value of 3
    // is one past Z and must throw rather than read beyond the slots.
    EXPECT_THROW(w[static_cast<Slot>(3)], std::out_of_range);
    IntList list;
    // A new IntList holds no list at all, which differs from holding an empty one.
    EXPECT_FALSE(list.items.has_value());
}

TEST(CircularBuffer, PartlyFullIndexesFromTheOldest) {
    CircularBuffer<std::string> b(4);
    b.Add("A");
    b.Add("B");
    EXPECT_EQ(b.Count(), 2);
    EXPECT_EQ(b[0], "A");  // oldest
    EXPECT_EQ(b[b.Count() - 1], "B");  // newest
    EXPECT_EQ(b[2], "A");  // wraps over the held items, not the capacity
    std::vector<std::string> walk;
    for (const auto& s : b) walk.push_back(s);
    EXPECT_EQ(walk, (std::vector<std::string>{"A", "B"}));
}

TEST(CircularBuffer, SlotOrderOldestFirstAndWrap) {
    CircularBuffer<std::string> b(3);
    // Five adds into three slots: D and E overwrite A and B, so the slots read D, E, C and the
    // oldest item, C, sits in the last slot. Indexing and iteration start from there, while
    // ToString starts from the first slot.
    for (const char* s : {"A", "B", "C", "D", "E"}) b.Add(s);
    EXPECT_EQ(b.Count(), 3);
    EXPECT_EQ(b[0], "C");
    EXPECT_EQ(b[1], "D");
    EXPECT_EQ(b[2], "E");
    EXPECT_EQ(b[4], "D");  // wraps
    std::vector<std::string> walk;
    for (const auto& s : b) walk.push_back(s);
    EXPECT_EQ(walk, (std::vector<std::string>{"C", "D", "E"}));
    EXPECT_EQ(b.ToString(), "D, E, C");  // slot order, not oldest first
    b.Clear();
    EXPECT_EQ(b.ToString(), "");
    EXPECT_EQ(b.Count(), 0);
    EXPECT_THROW(b[0], std::out_of_range);  // empty: no division by zero

    // The 41st add overwrites the 0, so index 0 now means the value 1 and the oldest item sits in
    // slot 1.
    CircularBuffer<int> h(40);
    for (int i = 0; i < 41; ++i) h.Add(i);
    EXPECT_EQ(h.Count(), 40);
    EXPECT_EQ(h[0], 1);
    EXPECT_THROW(h[-42], std::out_of_range);  // (-42 + tail 1) % 40 stays negative
    // A buffer without capacity can be built; the failure comes with the first Add, which has no
    // slot to write to.
    CircularBuffer<int> zero(0);
    EXPECT_THROW(zero.Add(1), std::out_of_range);
}
