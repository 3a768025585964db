#pragma once

#include <QPainter>
#include <QWidget>

#include <functional>

namespace mirtal {

// A surface that only paints: what it shows is what its handler draws on each
// repaint, nothing kept in between.
class TPaintBox : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;
    std::function<void(QPainter&)> OnPaint;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        if (OnPaint)
            OnPaint(painter);
    }
};

}  // namespace mirtal
