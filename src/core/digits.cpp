#include "core/digits.h"

namespace ori9 {

int RepeatedDigitSum(long long n) {
    if (n <= 0) {
        return 0;
    }
    while (n > 9) {
        long long sum = 0;
        for (long long rest = n; rest > 0; rest /= 10) {
            sum += rest % 10;
        }
        n = sum;
    }
    return static_cast<int>(n);
}

int KeyNumber(int total) {
    if (total >= 1 && total <= 9) {
        return 90 + total;
    }
    // A total of 100 or more reads the text of its reduced number. Totals above 243 (a name
    // of more than nine letters of value 8 ...) have no text of their own either.
    if (total >= 100) {
        return 90 + RepeatedDigitSum(total);
    }
    return total;
}

std::string LkyTag(int keyNumber) {
    return std::to_string(keyNumber) + "LKY";
}

std::string BnoTag(int nameNumber) {
    return std::to_string(nameNumber) + "BNO";
}

} // namespace ori9
