#pragma once
// The about box: a picture with the credits and two areas that open the program's web pages.

#include <QDialog>

#include <memory>

namespace Ui {
class about;
}

namespace solvarin {
class WebLinks;
}

// Fixed size 344 × 224 at its designed place; a click on the background or a credit text
// closes it, the two areas open the web pages and leave it open. Created once, shown modally
// on each request.
class Tabout : public QDialog {
    Q_OBJECT
public:
    // A hidden box opening its pages through links, which outlives it.
    explicit Tabout(const solvarin::WebLinks& links, QWidget* parent = nullptr);
    ~Tabout() override;

    // A click on the background picture or on either label: closes the box.
    void Image1Click();
    // A click on the first area: opens the program's web page.
    void Image2Click();
    // A click on the second area: opens the second web page.
    void Image3Click();

private:
    void ShowBackground();

    std::unique_ptr<Ui::about> ui_;
    const solvarin::WebLinks& links_;
};
