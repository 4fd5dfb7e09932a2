/*
 * Feeds FrameSignature::ChangedAreas a list of marks from before and after a change, each a number
 * with a rectangle, and checks the rectangles it returns. Covered and Contains turn those
 * rectangles into pixel counts, so the tests can ask what is covered without fixing the exact
 * split. One test runs a table of edits to a small scene; the other forces many changes into few
 * areas.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/FrameSignature.h"

using namespace Engine;
using Mark = FrameSignature::Mark;

namespace {

// Sums the overlap of r with each area, so a pixel lying in two areas would count twice. The sum
// is a true pixel count only while the areas are disjoint.
long Covered(const std::vector<RectInt>& areas, const RectInt& r) {
    long n = 0;
    for (const RectInt& a : areas) {
        RectInt i = RectInt::Intersect(a, r);
        n += static_cast<long>(i.width) * i.height;
    }
    return n;
}

// The areas may share r between them; no single one has to hold it all.
bool Contains(const std::vector<RectInt>& areas, const RectInt& r) {
    return Covered(areas, r) == static_cast<long>(r.width) * r.height;
}

// Each changed step's pixels lie in the areas, the areas never overlap and are few, and steps that
// did not change are left out where they do not touch a change.
TEST(FrameSignatureAreas, CoverEveryChangeWithFewAreasThatNeverOverlap) {
    const Mark bg{1, {0, 0, 500, 900}}, guest{2, {20, 50, 100, 100}}, chef{3, {380, 40, 100, 120}},
        crate{4, {40, 600, 90, 90}}, label{5, {200, 20, 60, 30}};
    struct Case {
        const char* name;
        std::vector<Mark> before, after;
        std::vector<RectInt> mustCover;
        std::vector<RectInt> mustMiss;
        size_t maxAreas;
    };
    // A mark changes by its number, its rectangle or both. The crate goes from 4 at y 600 to 44 at
    // y 640, so its old and new rectangles must both be covered.
    const Case cases[] = {
        {"nothing changed", {bg, guest, crate}, {bg, guest, crate}, {}, {{0, 0, 500, 900}}, 4},
        {"two changes far apart stay apart",
         {bg, guest, chef, crate},
         {bg, {22, guest.bounds}, chef, {44, {40, 640, 90, 90}}},
         {guest.bounds, crate.bounds, {40, 640, 90, 90}},
         {chef.bounds, {200, 300, 50, 50}},
         4},
        {"a step added in the middle", {bg, guest, chef, crate}, {bg, guest, label, chef, crate}, {label.bounds},
         {guest.bounds, chef.bounds, crate.bounds}, 4},
        {"a step removed and another changed", {bg, guest, label, chef, crate}, {bg, guest, chef, {44, crate.bounds}},
         {label.bounds, crate.bounds}, {guest.bounds, chef.bounds}, 4},
        {"two overlapping steps swapped", {bg, {6, {10, 10, 50, 50}}, {7, {30, 30, 50, 50}}, chef},
         {bg, {7, {30, 30, 50, 50}}, {6, {10, 10, 50, 50}}, chef}, {{10, 10, 50, 50}, {30, 30, 50, 50}}, {chef.bounds}, 4},
        {"one area asked for", {bg, guest, chef}, {bg, {22, guest.bounds}, {33, chef.bounds}},
         {guest.bounds, chef.bounds}, {}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto areas = FrameSignature::ChangedAreas(c.before, c.after, c.maxAreas);
        EXPECT_LE(areas.size(), c.maxAreas);
        // This also backs the checks below, since Contains could be wrong if two areas overlapped.
        for (size_t i = 0; i < areas.size(); ++i)
            for (size_t j = i + 1; j < areas.size(); ++j)
                EXPECT_TRUE(RectInt::Intersect(areas[i], areas[j]).empty()) << "areas " << i << " and " << j;
        for (const RectInt& r : c.mustCover) EXPECT_TRUE(Contains(areas, r)) << r.x << "," << r.y;
        for (const RectInt& r : c.mustMiss) EXPECT_EQ(Covered(areas, r), 0) << r.x << "," << r.y;
    }
}

// Many scattered changes are joined down to the limit, still covering each one.
TEST(FrameSignatureAreas, ManyChangesAreJoinedDownToTheLimit) {
    std::vector<Mark> before, after;
    for (int i = 0; i < 12; ++i) {
        // Four columns by three rows of separate squares: i = 5 gives x 120, y 300.
        RectInt r{(i % 4) * 120, (i / 4) * 300, 20, 20};
        before.push_back({static_cast<uint64_t>(i), r});
        // Same rectangle with a new number, so all twelve marks count as changed and at least one
        // area has to take in several squares.
        after.push_back({static_cast<uint64_t>(100 + i), r});
    }
    auto areas = FrameSignature::ChangedAreas(before, after, 3);
    EXPECT_LE(areas.size(), 3u);
    for (const Mark& m : after) EXPECT_TRUE(Contains(areas, m.bounds));
}

}  // namespace
