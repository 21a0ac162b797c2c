#include "core/date.h"
#include "core/lo_shu_grid.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace ori9 {
namespace {

struct GridCase {
    const char* date;
    bool withDriverAndConductor;
    std::map<int, int> counts; // numbers not named count 0
    std::vector<int> missing;
    std::vector<int> repeated;
    std::set<std::string> completePlanes;
};

// Worked by hand. Driver = birth number, conductor = destiny number.
const GridCase kCases[] = {
    // 1 5 0 8 1 9 7 5
    {"15/08/1975", false, {{1, 2}, {5, 2}, {7, 1}, {8, 1}, {9, 1}}, {2, 3, 4, 6}, {1, 5}, {"951"}},
    // + driver 6, conductor 9
    {"15/08/1975",
     true,
     {{1, 2}, {5, 2}, {6, 1}, {7, 1}, {8, 1}, {9, 2}},
     {2, 3, 4},
     {1, 5, 9},
     {"816", "951"}},
    // 2 3 0 7 1 9 5 8
    {"23/07/1958",
     false,
     {{1, 1}, {2, 1}, {3, 1}, {5, 1}, {7, 1}, {8, 1}, {9, 1}},
     {4, 6},
     {},
     {"357", "951", "258"}},
    // + driver 5, conductor 8
    {"23/07/1958",
     true,
     {{1, 1}, {2, 1}, {3, 1}, {5, 2}, {7, 1}, {8, 2}, {9, 1}},
     {4, 6},
     {5, 8},
     {"357", "951", "258"}},
    // zeros are left out
    {"01/01/2000", false, {{1, 2}, {2, 1}}, {3, 4, 5, 6, 7, 8, 9}, {1}, {}},
    // + driver 1, conductor 4
    {"01/01/2000", true, {{1, 3}, {2, 1}, {4, 1}}, {3, 5, 6, 7, 8, 9}, {1}, {}},
    // 1 1 1 1 1 9 1 1: seven ones
    {"11/11/1911", false, {{1, 7}, {9, 1}}, {2, 3, 4, 5, 6, 7, 8}, {1}, {}},
    // + driver 2, conductor 7
    {"11/11/1911", true, {{1, 7}, {2, 1}, {7, 1}, {9, 1}}, {3, 4, 5, 6, 8}, {1}, {}},
    // 2 4 0 5 1 9 8 0
    {"24/05/1980",
     false,
     {{1, 1}, {2, 1}, {4, 1}, {5, 1}, {8, 1}, {9, 1}},
     {3, 6, 7},
     {},
     {"492", "951", "258"}},
    // + driver 6, conductor 2: the 6 completes 816 and 456
    {"24/05/1980",
     true,
     {{1, 1}, {2, 2}, {4, 1}, {5, 1}, {6, 1}, {8, 1}, {9, 1}},
     {3, 7},
     {2},
     {"492", "816", "951", "456", "258"}},
    // 3 0 0 6 1 9 4 7
    {"30/06/1947", false, {{1, 1}, {3, 1}, {4, 1}, {6, 1}, {7, 1}, {9, 1}}, {2, 5, 8}, {}, {}},
};

TEST(LoShuGrid, CountsMissingRepeatedAndPlanesOfWorkedDates) {
    for (const GridCase& c : kCases) {
        SCOPED_TRACE(std::string(c.date) + (c.withDriverAndConductor ? " with" : " without"));
        const LoShuGrid grid = LoShuGridOf(*ReadDate(c.date), c.withDriverAndConductor);
        for (int number = 0; number <= 9; ++number) {
            const auto expected = c.counts.find(number);
            EXPECT_EQ(grid.counts[static_cast<std::size_t>(number)],
                      expected == c.counts.end() ? 0 : expected->second)
                << "count of " << number;
        }
        EXPECT_EQ(grid.missing, c.missing);
        EXPECT_EQ(grid.repeated, c.repeated);
        std::set<std::string> complete;
        for (std::size_t i = 0; i < kLoShuPlanes.size(); ++i) {
            if (grid.completePlanes[i]) {
                complete.insert(LoShuPlaneName(kLoShuPlanes[i]));
            }
        }
        EXPECT_EQ(complete, c.completePlanes);
    }
}

TEST(LoShuGrid, PlanesAreTheRowsColumnsAndDiagonalsOfTheSquare) {
    std::vector<std::string> names;
    for (const auto& plane : kLoShuPlanes) {
        names.push_back(LoShuPlaneName(plane));
    }
    EXPECT_EQ(names,
              (std::vector<std::string>{"492", "357", "816", "438", "951", "276", "456", "258"}));
    // Every plane of the magic square adds up to 15.
    for (const auto& plane : kLoShuPlanes) {
        EXPECT_EQ(plane[0] + plane[1] + plane[2], 15) << LoShuPlaneName(plane);
    }
}

} // namespace
} // namespace ori9
