#include "core/digits.h"

#include <gtest/gtest.h>

namespace ori9 {
namespace {

TEST(RepeatedDigitSum, ReducesToOneDigit) {
    const std::pair<long long, int> cases[] = {
        {5, 5},   {9, 9},   {19, 1},  {23, 5},  {28, 1},        {99, 9}, {136, 1},
        {151, 7}, {199, 1}, {252, 9}, {293, 5}, {999999999, 9}, {0, 0},  {-4, 0}};
    for (const auto& [n, expected] : cases) {
        EXPECT_EQ(RepeatedDigitSum(n), expected) << n;
    }
}

TEST(KeyNumber, FollowsTheKeyTable) {
    const std::pair<int, int> cases[] = {
        {1, 91},   {5, 95},   {9, 99},   {10, 10},  {23, 23},  {95, 95},  {99, 99},  {100, 91},
        {104, 95}, {113, 95}, {134, 98}, {199, 91}, {243, 99}, {244, 91}, {250, 97}, {840, 93}};
    for (const auto& [total, key] : cases) {
        EXPECT_EQ(KeyNumber(total), key) << total;
    }
}

TEST(KeyTexts, AreTheNumberFollowedByTheFamily) {
    EXPECT_EQ(LkyTag(95), "95LKY");
    EXPECT_EQ(LkyTag(250), "250LKY");
    EXPECT_EQ(BnoTag(5), "5BNO");
}

} // namespace
} // namespace ori9
