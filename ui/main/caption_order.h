#pragma once
// The order of list captions: the user's locale collation, case-sensitive.

#include <QStringList>
#include <vector>

namespace solvarin {

// The positions of the captions in ascending collation order; equal captions keep their order.
std::vector<int> CaptionOrder(const QStringList& captions);

} // namespace solvarin
