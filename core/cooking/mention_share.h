#pragma once
// How much of its line a mention in a step takes: the whole, a half, or a measure of its own.

#include <string_view>

#include "core/cooking/ingredient_mentions.h"

namespace solvarin {

enum class MentionTakes {
    WholeLine,  // named bare ("wlej mleko"), or with the line's own amount ("2 szklanki mleka")
    Half,       // "połową cukru", "połowę mąki"
    OwnMeasure, // "w szklance wody", "ze szczyptą soli", "pół szklanki wody", "resztą mleka"
};

// What the mention `m` of `step` (Windows-1250) takes of `line`, from the word just before it,
// or the word before that when one adjective stands between ("resztą roztopionego masła"): a
// measure word (szklanka, łyżka, szczypta, garść, ... in any case) or a share word (reszta,
// część, trochę, odrobina, pozostały) is a measure of its own, a form of "połowa" the half;
// a measure after the line's own number in the line's own unit is the whole line.
MentionTakes WhatMentionTakes(std::string_view step, const Mention& m, const TSkladnik& line);

} // namespace solvarin
