#include "core/destiny_number.h"

#include "core/digits.h"

namespace ori9 {

namespace {

int DigitSum(int n) {
    int sum = 0;
    for (int rest = n < 0 ? -n : n; rest > 0; rest /= 10) {
        sum += rest % 10;
    }
    return sum;
}

} // namespace

DestinyNumber DestinyNumberOf(const Date& birth) {
    DestinyNumber destiny;
    destiny.total = DigitSum(birth.day) + DigitSum(birth.month) + DigitSum(birth.year);
    destiny.number = RepeatedDigitSum(destiny.total);
    return destiny;
}

} // namespace ori9
