// The full stop of the standard error box.

#include <gtest/gtest.h>

#include "ui/main/error_text.h"

namespace solvarin {
namespace {

struct FullStopCase {
    const char* text;
    const char* shown;
};

class ErrorBoxFullStop : public testing::TestWithParam<FullStopCase> {};

TEST_P(ErrorBoxFullStop, AppendsAfterCharactersBeyondTheFullStop) {
    EXPECT_EQ(ErrorBoxText(QString::fromUtf8(GetParam().text)),
              QString::fromUtf8(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(Cases, ErrorBoxFullStop,
                         testing::Values(FullStopCase{"Brak pliku", "Brak pliku."}, // letter
                                         FullStopCase{"Kod 5", "Kod 5."},           // digit
                                         FullStopCase{"Co dalej?", "Co dalej?."},   // question mark
                                         FullStopCase{"Nie można usunąć",
                                                      "Nie można usunąć."}, // Polish letter
                                         FullStopCase{"a/b/", "a/b/."},     // slash comes after "."
                                         FullStopCase{"Gotowe.", "Gotowe."},     // full stop
                                         FullStopCase{"raz, dwa,", "raz, dwa,"}, // comma
                                         FullStopCase{"Uwaga!", "Uwaga!"},       // exclamation mark
                                         FullStopCase{"(tak)", "(tak)"}, // closing parenthesis
                                         FullStopCase{"a-", "a-"},       // hyphen comes before "."
                                         FullStopCase{"", ""}));

} // namespace
} // namespace solvarin
