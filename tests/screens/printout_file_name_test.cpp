/*
 * Checks PrintoutFileName against a table of cases. Client and sheet are joined by " - " and
 * ".pdf" is added. A blank or ".." client leaves only the sheet. Characters a file name cannot
 * hold become spaces, with runs of spaces collapsed and the ends trimmed.
 */
#include "ui/printout_file_name.h"

#include <gtest/gtest.h>

namespace ori9 {
namespace {

TEST(PrintoutFileName, NamesTheClientAndTheSheetAndNothingAFileCannotHold) {
    const struct {
        const char* client;
        const char* sheet;
        const char* file;
    } cases[] = {
        {"SURESH GUPTA", "Daily predictions", "SURESH GUPTA - Daily predictions.pdf"},
        {"", "Number screening", "Number screening.pdf"},
        {"   ", "Lucky days", "Lucky days.pdf"},
        {"A/B TRADERS", "Predictions", "A B TRADERS - Predictions.pdf"},
        {"R:K*S?\"<>|\\", "Predictions", "R K S - Predictions.pdf"},
        {"..", "Predictions", "Predictions.pdf"},
        {" RAM  KUMAR ", "Name correction", "RAM KUMAR - Name correction.pdf"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PrintoutFileName(QString::fromLatin1(c.client), QString::fromLatin1(c.sheet)),
                  QString::fromLatin1(c.file))
            << c.client;
    }
}

} // namespace
} // namespace ori9
