/*
 * Checks the book's list of crate levels, first as the data BookList builds and then as the items
 * the opened panel shows. Entries flattens that data into rows that can be compared, and ItemOf
 * finds the item of a level on the open panel. In the scripted game a Restart stands between
 * writing the counts and reading them, so the rows have to come from what was stored.
 */
#include <memory>
#include <vector>

#include "screens/shop/MetaWorld.h"
#include "engine/widgets/UILabel.h"
#include "core/numbers/NumericExtension.h"
#include "runtime/storage/EncryptedPlayerPrefs.h"
#include "screens/book/BookItem.h"
#include "screens/book/BookList.h"
#include "screens/book/PanelBook.h"

namespace {

class BookTest : public MetaWorld {
protected:
    struct Entry {
        int id, level, count;
        bool locked;
        bool operator==(const Entry&) const = default;
    };
    static std::vector<Entry> Entries() {
        std::vector<Entry> out;
        auto list = BookList::GetBookDataList();
        for (auto& d : *list) {
            auto* e = dynamic_cast<BookItem::Data*>(d.get());
            out.push_back({e->dataId, e->level, e->count, e->locked});
        }
        return out;
    }
    // Searches only what GetVisibleItems returns, so a level outside that set gives null just as
    // an unknown level does.
    BookItem* ItemOf(PanelBook* book, int level) {
        for (auto& item : book->scrollView->GetVisibleItems())
            if (auto* b = dynamic_cast<BookItem*>(item.get()); b && b->realData && b->realData->level == level)
                return b;
        return nullptr;
    }
};

TEST_F(BookTest, ANewPlayerSeesLevelOneAndTheLockedNextLevel) {
    // The id runs one behind the level. With nothing made yet, level 1 is already open at count 0,
    // and a single locked row ends the list.
    EXPECT_EQ(Entries(), (std::vector<Entry>{{0, 1, 0, false}, {1, 2, 0, true}}));
}

// The crates a scripted game made, counted as the turn counts each merge result; the book reads
// them back after a restart.
TEST_F(BookTest, CountsAfterAScriptedGame) {
    GameData* data = GameData::instance();
    const int made[] = {1, 1, 1, 1, 1, 2, 2, 3, 1, 2, 4};
    for (int level : made) data->AddEarnedUnit(level);
    data->AddEarnedUnit(5);
    // Level 5's count is set under its storage key; the list below expects this 12345, not the 1
    // from the call above.
    Tavix::EncryptedPlayerPrefs::SetInt("_CNT_UNIT_5", 12345);  // a long career
    Restart();
    EXPECT_EQ(data->GetEarnedUnitCount(2), 3);
    EXPECT_EQ(Entries(), (std::vector<Entry>{{0, 1, 6, false},
                                             {1, 2, 3, false},
                                             {2, 3, 1, false},
                                             {3, 4, 1, false},
                                             {4, 5, 12345, false},
                                             {5, 6, 0, true}}));

    auto* book = Open<PanelBook>("book");
    ASSERT_NE(book, nullptr);
    BookItem* first = ItemOf(book, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isUnlocked);
    EXPECT_TRUE(first->widNormal->activeSelf());
    EXPECT_FALSE(first->widLocked->activeSelf());
    EXPECT_EQ(first->lblLevel->text(), GameData::ConvertLevelToLabel(1));
    EXPECT_EQ(first->lblCount->text(), "6");
    BookItem* many = ItemOf(book, 5);
    ASSERT_NE(many, nullptr);
    EXPECT_EQ(many->lblCount->text(), Tavix::NumericExtension::FormatNumber(12345));
    // Without this, the comparison above would also pass if FormatNumber returned the plain
    // digits.
    EXPECT_NE(many->lblCount->text(), "12345");
    BookItem* next = ItemOf(book, 6);
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(next->isUnlocked);
    EXPECT_TRUE(next->widLocked->activeSelf());
    EXPECT_FALSE(next->widNormal->activeSelf());
    // The opening's one-shot handler has let go of the list's callbacks.
    EXPECT_FALSE(book->scrollView->onInitialize);
    EXPECT_FALSE(book->scrollView->onFocus);

    Click(book->btnClose.get());
    Run(1.0f);
    EXPECT_EQ(TopType(), "STATIC");
}

}  // namespace
