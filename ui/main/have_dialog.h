#pragma once
// "Przelicz według składnika": the cook picks an ingredient line and types the amount on hand.

#include <QDialog>
#include <QString>
#include <cstddef>
#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;

namespace solvarin {

// Lists the lines given to it; OK hands the chosen line and the typed text to `apply`, and the
// dialog closes only when `apply` accepts (it shows its own reason otherwise).
class HaveDialog : public QDialog {
    Q_OBJECT
public:
    // One offered line: its index in the recipe and its caption ("mąka pszenna (50 dag)").
    struct Choice {
        std::size_t line;
        QString caption;
    };
    using Apply = std::function<bool(std::size_t line, const QString& typed)>;

    // `choices` must not be empty; `selected` is preselected when it is one of them.
    HaveDialog(const std::vector<Choice>& choices, std::size_t selected, Apply apply,
               QWidget* parent);

    // OK: `apply` decides whether the dialog closes.
    void accept() override;

private:
    std::vector<Choice> choices_;
    Apply apply_;
    QComboBox* lines_ = nullptr;
    QLineEdit* amount_ = nullptr;
};

} // namespace solvarin
