#include "lazypage.h"

#include <utility>

namespace mirtal {

TLazyPage::TLazyPage(std::function<void(QWidget&)> build, QWidget* parent) : QWidget(parent), build_(std::move(build))
{
}

void TLazyPage::build()
{
    if (!build_)
        return;
    const auto build = std::move(build_);
    build_ = nullptr;
    build(*this);
    // Children made for a page already on show stay hidden until told.
    if (isVisible())
        for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!child->testAttribute(Qt::WA_WState_ExplicitShowHide))
                child->show();
}

void TLazyPage::showEvent(QShowEvent* event)
{
    build();
    QWidget::showEvent(event);
}

}  // namespace mirtal
