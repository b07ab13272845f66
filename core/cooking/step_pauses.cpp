/*
 * Turns a step into its pauses sentence by sentence, because a night that repeats given hours and
 * a word of choice matter only within their own sentence. Each duration FindDurations reports is
 * either dropped as such a repeat or kept and marked optional or not.
 */
#include "core/cooking/step_pauses.h"

#include <algorithm>

#include "core/cooking/wait_words.h"
#include "core/text/text.h"

namespace solvarin {

namespace {

bool IsNight(std::string_view sentence, const FoundDuration& d) {
    return IsNightOrNextDay(sentence.substr(d.begin, d.length), d.wait);
}

} // namespace

std::vector<StepPause> StepPauses(std::string_view step) {
    std::vector<StepPause> out;
    for (std::string_view s : Sentences(step)) {
        const std::size_t offset = static_cast<std::size_t>(s.data() - step.data());
        const std::vector<Token> tokens = Tokenize(s);
        const bool keeping = IsKeepingSentence(tokens);
        const std::size_t choiceAt = ChoiceAt(tokens);
        const std::vector<FoundDuration> found = FindDurations(s);
        const bool hoursGiven = std::any_of(found.begin(), found.end(), [](const FoundDuration& d) {
            return !d.wait && d.seconds >= kNightScaleSeconds;
        });
        for (FoundDuration d : found) {
            if (hoursGiven && IsNight(s, d))
                continue;
            const bool optional =
                keeping || (choiceAt != std::string_view::npos && d.begin > choiceAt);
            // Only now: IsNight and choiceAt work with offsets inside the sentence, while callers
            // get offsets into the step.
            d.begin += offset;
            out.push_back({d, optional});
        }
    }
    return out;
}

} // namespace solvarin
