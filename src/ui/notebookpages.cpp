#include "notebookpages.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTabWidget>

namespace mirtal {

namespace {

// The application's own style in everything but where a notebook puts its pages.
class PagesAtTheirSize : public QProxyStyle {
public:
    explicit PagesAtTheirSize(QSize page)
        : QProxyStyle(QStyleFactory::create(QApplication::style()->name())), page_(page)
    {
    }

    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override
    {
        const QRect room = QProxyStyle::subElementRect(element, option, widget);
        if (element != SE_TabWidgetTabContents || room.width() < page_.width() || room.height() < page_.height())
            return room;
        const QSize margin = (room.size() - page_) / 2;
        return QRect(room.topLeft() + QPoint(margin.width(), margin.height()), page_);
    }

private:
    QSize page_;
};

}  // namespace

void fitNotebookPages(QTabWidget& notebook, QSize page, QSize client)
{
    // A widget's style is not its own: the notebook keeps it as a child.
    auto* style = new PagesAtTheirSize(page);
    style->setParent(&notebook);
    notebook.setStyle(style);
    notebook.setFixedSize(client);
}

}  // namespace mirtal
