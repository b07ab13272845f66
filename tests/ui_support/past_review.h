#pragma once
// Window tests that import a recipe and are about what comes after the import window.

#include <QDialog>
#include <functional>

#include "ui/main/import_review_dialog.h"

namespace solvarin::test {

// A dialog answer that goes on past the import window ("Dalej") and hands every other dialog
// to `next`.
inline std::function<int(QDialog&)> PastReview(std::function<int(QDialog&)> next) {
    return [next = std::move(next)](QDialog& d) {
        if (qobject_cast<ImportReviewDialog*>(&d))
            return static_cast<int>(QDialog::Accepted);
        return next ? next(d) : 0;
    };
}

} // namespace solvarin::test
