/*
 * Saved games are read from a text of fields parted by '|', compared field by field, and in one
 * case written back. Reading checks the text against a board of given size and throws an error
 * that names the reason, so a bad save never yields a half-filled game. A later check compares the
 * crates with a goal that may differ from the saved one.
 */
#include <gtest/gtest.h>

#include "game/save/SavedGame.h"

namespace {

// Seven rows and five columns, so a piece may stand at x 0 to 4 and y 0 to 6. Row 7, the spare
// row, is refused when reading.
const BoardGrid kGrid(7, 5, 1.0f);

TEST(SavedGame, AFullTextReadsIntoItsFieldsAndWritesBackTheSame) {
    // After the style come stage, goal, merge count, user level, score, piece in hand, pieces on
    // the board, goal crate, queue, guest and revive count. A piece is kind;level:x:y, so 0;4:2:0
    // is a crate of level 4 at column 2, row 0. Queue entries are kind:level, because they have no
    // cell yet.
    const std::string text = "style?|3|8|12|2|345|0;4:2:0|0;2:0:6,-11;3:1:6,-12;1:4:5|0;8:3:6|-15:1,-11:2,0:3|21|2";
    const SavedGame g = SavedGame::Read(text, kGrid);
    EXPECT_EQ(g.stage, 3);
    EXPECT_EQ(g.goal, 8);
    EXPECT_EQ(g.mergeCount, 12);
    EXPECT_EQ(g.userLevel, 2);
    EXPECT_EQ(g.score, 345);
    EXPECT_EQ(g.currUnit, UnitData(UnitType::Block, 4, 2, 0));
    EXPECT_EQ(g.units, (std::vector<UnitData>{UnitData(UnitType::Block, 2, 0, 6), UnitData(UnitType::Coin, 3, 1, 6),
                                               UnitData(UnitType::Chest, 1, 4, 5)}));
    EXPECT_EQ(g.goalUnit, UnitData(UnitType::Block, 8, 3, 6));
    EXPECT_EQ(g.queue, (std::vector<UnitData>{UnitData(UnitType::LevelUpTop, 1), UnitData(UnitType::Coin, 2),
                                               UnitData(UnitType::Block, 3)}));
    EXPECT_EQ(g.guestId, 21);
    EXPECT_EQ(g.reviveCount, 2);
    // Compares the whole text, so the order of pieces and every separator must survive reading and
    // writing.
    EXPECT_EQ(g.Write(), text);
}

// The last two fields are optional. When missing they stay without a value instead of becoming 0,
// so a caller can tell "not saved" from "saved as zero".
TEST(SavedGame, OlderTextsOfTenAndElevenFieldsLeaveGuestAndReviveCountOpen) {
    const SavedGame ten = SavedGame::Read("style?|1|6|0|1|0||||", kGrid);
    EXPECT_FALSE(ten.guestId);
    EXPECT_FALSE(ten.reviveCount);
    EXPECT_FALSE(ten.currUnit);
    EXPECT_TRUE(ten.units.empty());
    // Blanks around a number are accepted: " 9 " reads as 9.
    const SavedGame eleven = SavedGame::Read("style?|1|6|0|1|0||||| 9 ", kGrid);
    EXPECT_EQ(eleven.guestId, 9);
    EXPECT_FALSE(eleven.reviveCount);
}

TEST(SavedGame, TheTutorialBoardStandsOnTheBoardNotInTheSpareRow) {
    const SavedGame g = SavedGame::Read(SavedGame::kTutorialBoard, kGrid);
    // An assert, because the next line indexes the first piece and must not run on an empty list.
    ASSERT_EQ(g.units.size(), 1u);
    EXPECT_EQ(g.units[0], UnitData(UnitType::Block, 2, 2, kGrid.gridRows - 1));
    EXPECT_EQ(g.guestId, 13);
}

// Each text breaks one rule. The goal is 6 in all of them, which matters for the last three: a
// block at or above the goal needs a goal crate set aside, and one above it is refused even then.
TEST(SavedGame, BadTextsAreRejectedWithAReason) {
    struct Case {
        const char* text;
        // Only a part of the message is given, so wording may change around it as long as the
        // reason can still be recognised.
        const char* reason;
    };
    const Case cases[] = {
        {"", "fields"},
        {"style?|1|6|0|1|1||0;2:2:6", "fields"},
        {"style?|1|6|0|1|1||0;2:2:6,-99;1:0:6|||13|0", "unknown kind"},
        {"style?|1|6|0|1|1|-7;2:2:0||||13|0", "unknown kind"},
        {"style?|1|6|0|1|1||||-11:2,5:1|13|0", "unknown kind"},
        {"style?|1|6|0|1|1||0;0:0:6|||13|0", "level out of range"},
        {"style?|1|6|0|1|1||0;-3:0:6|||13|0", "level out of range"},
        {"style?|1|6|0|1|1||0;100000:0:6|||13|0", "level out of range"},
        {"style?|1|6|0|1|1||||0:0|13|0", "level out of range"},
        {"style?|1|6|0|1|1||0;2:5:6|||13|0", "outside"},
        {"style?|1|6|0|1|1||0;2:-1:6|||13|0", "outside"},
        {"style?|1|6|0|1|1||0;2:0:8|||13|0", "outside"},
        {"style?|1|6|0|1|1||0;2:0:-1|||13|0", "outside"},
        {"style?|1|6|0|1|1||0;2:2:6,0;3:2:6|||13|0", "two pieces"},
        {"style?|1|6|0|1|1||0;2:2:6|0;6:2:6||13|0", "two pieces"},
        {"style?|one|6|0|1|1||||13|0", "whole number"},
        {"style?|1|6|0|1|99999999999||||13|0", "whole number"},
        {"style?|1|6|0|1|1||0;2:2|||13|0", "kind;level:x:y"},
        {"style?|1|6|0|1|1||0:2:2:6|||13|0", "kind;level:x:y"},
        {"style?|1|6|0|1|1||||0|13|0", "kind:level"},
        {"style?|0|6|0|1|1||||13|0", "stage"},
        {"style?|1|6|0|1|1|||", "fields"},                       // nine fields
        {"style?|12x|6|0|1|1||||13|0", "whole number"},          // a number followed by junk
        {"style?|1|6|0|1|1||0;2:2:6x|||13|0", "whole number"},
        {"style?|1|6|0|1|1||0;2:0:7|||13|0", "outside"},         // the spare row below the board
        {"style?|1|6|0|1|1||0;2:0:5|0;6:2:7||13|0", "outside"},
        {"style?|1|6|0|1|1||0;6:2:6|||13|0", "goal"},            // a block at the goal, no goal crate
        {"style?|1|6|0|1|1||0;2:1:6,0;9:2:6|||13|0", "goal"},
        {"style?|1|6|0|1|1||0;7:0:6|0;6:2:6||13|0", "goal"},     // above it beside the goal crate
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            SavedGame::Read(c.text, kGrid);
            // Reached only if Read() returns normally. An exception of another type is not caught
            // here and fails the test as well.
            ADD_FAILURE() << "accepted";
        } catch (const SavedGameError& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
}

// A block equal to the goal is fine once a goal crate is set aside, and the level 9 coin shows
// that the goal limits blocks only. The stage is the largest 32-bit int, which must not overflow.
TEST(SavedGame, ASecondGoalCrateBesideTheOneSetAsideAndCoinsOfAnyLevelAreKept) {
    const SavedGame g = SavedGame::Read("style?|2147483647|6|0|1|1||0;6:0:6,-11;9:1:6|0;6:2:6||13|0", kGrid);
    EXPECT_EQ(g.stage, 2147483647);
    EXPECT_EQ(g.units.size(), 2u);
    // The goal the game works out may be lower than the saved one.
    EXPECT_THROW(g.CheckBelowGoal(5), SavedGameError);
    EXPECT_NO_THROW(g.CheckBelowGoal(6));
}

}  // namespace
