#pragma once
// The left panel's tabs a little tighter than the desktop style draws them, so that its three
// captions fit the panel's design width at the usual font.

#include <QProxyStyle>

#include <algorithm>

namespace solvarin {

// The application's style, with less room on either side of a tab's caption.
class CompactTabStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override {
        const int value = QProxyStyle::pixelMetric(metric, option, widget);
        if (metric == PM_TabBarTabHSpace)
            return std::max(value - kNarrower, 0);
        return value;
    }

private:
    static constexpr int kNarrower = 4;
};

} // namespace solvarin
