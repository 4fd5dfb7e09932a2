#pragma once

// Where the review prompt may be offered.
enum class ReviewLocations : int {
    ingame = 0,
    levelup = 1,
};
