#include "records/letterhead.h"

namespace ori9 {

Letterhead SampleLetterhead() {
    return {"SAMPLE NUMEROLOGY PRACTICE",
            "12 Example Road, Sector 4",
            "New Delhi - 110001",
            "Phone: 011-2345 6789",
            "With best wishes for the year ahead",
            "Sample Numerology Practice, New Delhi"};
}

} // namespace ori9
