// Where a window opens on the available area of a screen.

#include <gtest/gtest.h>

#include <limits>

#include "platform/placement.h"

namespace {

struct PlacementCase {
    const char* what;
    plat::Place window;
    plat::Place area;
    int left, top;
};

TEST(Placement, DesignPlaceOrTheLeastMoveOntoTheArea) {
    constexpr int kMax = std::numeric_limits<int>::max();
    const plat::Place screen{0, 0, 1280, 1024};
    const PlacementCase cases[] = {
        {"wholly on the area: stays", {381, 619, 676, 349}, screen, 381, 619},
        {"touching the right and lower edges: stays", {604, 675, 676, 349}, screen, 604, 675},
        {"below the area: moved up", {381, 700, 676, 349}, screen, 381, 675},
        {"right of and below the area: moved both ways", {900, 900, 676, 349}, screen, 604, 675},
        {"left of and above the area: moved right and down", {-50, -10, 676, 349}, screen, 0, 0},
        {"the area with an offset (a panel)", {381, 619, 676, 349}, {40, 30, 1240, 700}, 381, 381},
        {"wider than the area: centred across, moved up", {381, 619, 1336, 698}, {0, 0, 1280, 1024}, -28, 326},
        {"larger both ways: centred", {381, 619, 676, 349}, {0, 0, 640, 300}, -18, -24},
        {"a second screen to the right", {381, 619, 676, 349}, {1280, 0, 1920, 1080}, 1280, 619},
        {"at the ends of the int range", {kMax, kMax, 676, 349}, screen, 604, 675},
        {"a window of the largest size", {0, 0, kMax, kMax}, screen, -1073741183, -1073741311},
    };
    for (const PlacementCase& c : cases) {
        const plat::Place placed = plat::placeOnArea(c.window, c.area);
        EXPECT_EQ(placed.left, c.left) << c.what;
        EXPECT_EQ(placed.top, c.top) << c.what;
        EXPECT_EQ(placed.width, c.window.width) << c.what;
        EXPECT_EQ(placed.height, c.window.height) << c.what;
    }
}

}  // namespace
