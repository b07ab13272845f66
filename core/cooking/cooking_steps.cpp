/*
 * Turns a recipe's description into the list of steps shown while cooking. RecipeSteps strips the
 * markup and hands plain text to SplitSteps, which walks it line by line; AddLine keeps a short
 * line whole and regroups a long one from its Sentences. The text is handled as Windows-1250, one
 * byte per letter, and the pieces stay views into it until AddLine copies them into steps.
 */
#include "core/cooking/cooking_steps.h"

#include "core/cooking/word_scan.h"
#include "core/render/page_rules.h"
#include "core/text/markup_text.h"

namespace solvarin {

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

std::size_t WordCount(std::string_view s) {
    std::size_t n = 0;
    bool inWord = false;
    for (char c : s) {
        if (IsSpace(c)) {
            inWord = false;
        } else if (!inWord) {
            inWord = true;
            ++n;
        }
    }
    return n;
}

bool StartsSentence(unsigned char c) {
    if (c >= '0' && c <= '9')
        return true;
    if (!IsCp1250Letter(c))
        return false;
    const char ch = static_cast<char>(c);
    // A letter is a capital when lowering changes it, which covers the Polish capitals too. "np.
    // sól" is therefore not cut.
    return Cp1250Lower(std::string_view(&ch, 1))[0] != ch;
}

// The sentences of a line, each with its end mark and without the space after it.
std::vector<std::string_view> Sentences(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    // Looks two characters ahead, so a mark ending the line makes no cut here; the last piece is
    // added after the loop.
    for (std::size_t i = 0; i + 2 < line.size(); ++i) {
        const char c = line[i];
        if ((c == '.' || c == '!' || c == '?') && line[i + 1] == ' ' &&
            StartsSentence(static_cast<unsigned char>(line[i + 2]))) {
            out.push_back(line.substr(start, i + 1 - start));
            // Skips the mark and its space: in "Wymieszaj. Piecz." the mark is at 9, the piece is
            // 10 long and the next starts at 11.
            start = i + 2;
        }
    }
    out.push_back(line.substr(start));
    return out;
}

void AddLine(std::string_view line, std::vector<std::string>& steps) {
    if (WordCount(line) <= kStepWords) {
        steps.emplace_back(line);
        return;
    }
    std::string chunk;
    std::size_t words = 0;
    for (std::string_view sentence : Sentences(line)) {
        const std::size_t n = WordCount(sentence);
        // Sentences of 25, 30 and 20 words give steps of 55 and 20, as 75 would pass the limit.
        // The empty test stops an overlong first sentence from pushing a blank step.
        if (!chunk.empty() && words + n > kStepWords) {
            steps.push_back(std::move(chunk));
            chunk.clear();
            words = 0;
        }
        if (!chunk.empty())
            chunk += ' ';
        chunk += sentence;
        words += n;
    }
    if (!chunk.empty())
        steps.push_back(std::move(chunk));
}

} // namespace

std::vector<std::string> SplitSteps(std::string_view description) {
    // Kept in a local because rest and every line cut from it point into this string.
    const std::string text = DescriptionText(description);
    std::vector<std::string> steps;
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t nl = rest.find_first_of("\r\n");
        const std::string_view line = Trim(rest.substr(0, nl));
        if (!line.empty())
            AddLine(line, steps);
        if (nl == std::string_view::npos)
            break;
        // Passes one character only; the "\n" of a "\r\n" pair then yields an empty line, which is
        // dropped.
        rest.remove_prefix(nl + 1);
    }
    return steps;
}

std::vector<std::string> RecipeSteps(const TPrzepis& recipe) {
    // The pieces are page text; a step is read as the page shows it.
    return SplitSteps(MarkupToPlain(DescriptionOf(recipe)));
}

} // namespace solvarin
