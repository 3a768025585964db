#pragma once
// A page whose controls are made when they are first needed: when the page
// is first shown, or when the window first reads or writes them. The window's
// start then pays nothing for controls nobody sees yet.

#include <QWidget>

#include <functional>

namespace mirtal {

class TLazyPage : public QWidget {
    Q_OBJECT

public:
    // `build` makes the page's controls as children of the page it is given.
    explicit TLazyPage(std::function<void(QWidget&)> build, QWidget* parent = nullptr);

    // Makes the controls now, unless they are made already.
    void build();

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::function<void(QWidget&)> build_;
};

}  // namespace mirtal
