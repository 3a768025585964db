// Building the main window's controls, menu and keys as the form lays them out.

#include "form1.h"

#include "application.h"
#include "lazypage.h"
#include "notebookpages.h"
#include "resulttable.h"
#include "paintbox.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabWidget>
#include <QTableWidget>

namespace mirtal {

namespace {

// The form's pages: what the diagrams page draws on; and the form's client
// area below the menu, the notebook, whose frame takes the difference.
constexpr int PageWidth = 455;
constexpr int PageHeight = 293;
constexpr int ClientWidth = 465;
constexpr int ClientHeight = 324;
// Linux fonts run wider than the form's: these sizes keep every label's text
// inside its rectangle, the longest ratio item inside its list and a speed of
// four significant digits inside its 72-pixel cell.
constexpr int FormFontPixels = 12;
constexpr int ListFontPixels = 10;
constexpr int SpeedsFontPixels = 10;
constexpr int TabFontPixels = 11;

// The form's notebook has the form's client area and its pages the form's
// page size, whatever Qt's tab bar takes.
class TTabbedNotebook : public QTabWidget {
    Q_OBJECT

public:
    using QTabWidget::QTabWidget;

    void fitPages(QSize page, QSize client) { fitNotebookPages(*this, page, client); }
};

// The form sizes its tables' headers itself: a fixed height and the widths
// of its columns. Qt measures every label of a header in bold for its size
// hint, from the first column on, and would load the bold face at start-up
// for a page not yet shown; until the header shows, the form's own sizes do.
class TFormHeader : public QHeaderView {
    Q_OBJECT

public:
    using QHeaderView::QHeaderView;

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override
    {
        if (!isVisible())
            return {defaultSectionSize(), minimumHeight()};
        return QHeaderView::sectionSizeFromContents(logicalIndex);
    }
};

// The ratio list's items; the first four characters are the ratio, read with
// the decimal comma.
constexpr const char* RatioItems[] = {
    QT_TRANSLATE_NOOP("mirtal::TForm1", "1,06 - вспомогательное"),
    QT_TRANSLATE_NOOP("mirtal::TForm1", "1,12 - автоматы"),
    QT_TRANSLATE_NOOP("mirtal::TForm1", "1,26 - универсальные"),
    QT_TRANSLATE_NOOP("mirtal::TForm1", "1,41 - универсальные"),
    QT_TRANSLATE_NOOP("mirtal::TForm1", "1,56 - простые станки"),
    QT_TRANSLATE_NOOP("mirtal::TForm1", "1,78 - простые станки"),
};

QFont sized(QFont font, int pixels)
{
    font.setPixelSize(pixels);
    return font;
}

template <typename Widget>
Widget* place(QWidget* page, const char* name, int left, int top, int width, int height)
{
    auto* widget = new Widget(page);
    widget->setObjectName(name);
    widget->setGeometry(left, top, width, height);
    return widget;
}

QLabel* label(QWidget* page, const char* name, const QString& text, int left, int top, int width, int height)
{
    auto* l = place<QLabel>(page, name, left, top, width, height);
    l->setText(text);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

QComboBox* pickList(QWidget* page, const char* name, int left, int top, int width, int height)
{
    auto* box = place<QComboBox>(page, name, left, top, width, height);
    box->setEditable(false);
    box->setFont(sized(page->font(), ListFontPixels));
    return box;
}

QTableWidget* grid(QWidget* page, const char* name, int cols, int rows, int left, int top, int width, int height,
                   int rowHeight)
{
    auto* table = new TResultTable(CopiedHeader::With, page);
    table->setHorizontalHeader(new TFormHeader(Qt::Horizontal, table));
    table->setObjectName(name);
    table->setGeometry(left, top, width, height);
    table->setColumnCount(cols);
    table->setRowCount(rows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectItems);
    table->verticalHeader()->hide();
    table->verticalHeader()->setMinimumSectionSize(rowHeight);
    table->verticalHeader()->setDefaultSectionSize(rowHeight);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->setFocusPolicy(Qt::StrongFocus);
    return table;
}

}  // namespace

void TForm1::createControls()
{
    setWindowTitle(tr("Мирталь"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    const QFont formFont = sized(font(), FormFontPixels);
    setFont(formFont);

    auto* notebook = new TTabbedNotebook(this);
    TabbedNotebook1 = notebook;
    TabbedNotebook1->setObjectName("TabbedNotebook1");
    TabbedNotebook1->tabBar()->setFont(sized(formFont, TabFontPixels));
    setCentralWidget(TabbedNotebook1);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    auto* inputs = new QWidget;
    inputs->setFont(formFont);
    inputs->setObjectName("TabPage1");
    Label1 = label(inputs, "Label1", tr("Частота вращения на входе коробки скоростей (подач), об/мин"), 8, 8, 305, 33);
    EdVhod = place<QLineEdit>(inputs, "EdVhod", 328, 12, 119, 24);
    Label2 = label(inputs, "Label2", tr("Минимальная частота вращения на выходе коробки скоростей (подач), об/мин"), 8,
                   48, 305, 33);
    EdMinVyh = place<QLineEdit>(inputs, "EdMinVyh", 328, 52, 121, 24);
    Label3 = label(inputs, "Label3", tr("Число скоростей"), 8, 88, 121, 17);
    CBNumbVel = pickList(inputs, "CBNumbVel", 326, 84, 121, 24);
    Label4 = label(inputs, "Label4", tr("Показатель геометрической прогресии для коробки скоростей (подач)"), 8, 112,
                   265, 33);
    CBGeomProg = pickList(inputs, "CBGeomProg", 286, 116, 161, 24);
    // Each item shown in the language, the design files and the calculation
    // reading it as the item it is in Russian.
    for (const char* item : RatioItems)
        CBGeomProg->addItem(tr(item), QString::fromUtf8(item));
    CBGeomProg->setCurrentIndex(-1);
    Label5 = label(inputs, "Label5", tr("Разложение скоростей по ступеням коробки скоростей (подач)"), 8, 152, 305, 33);
    CBStupen = pickList(inputs, "CBStupen", 326, 156, 121, 24);
    Label6 = label(inputs, "Label6", tr("Структурный вариант"), 8, 194, 144, 16);
    CBStructure = pickList(inputs, "CBStructure", 326, 194, 121, 24);

    auto* bevel = place<QWidget>(inputs, "Bevel1", 6, 224, 443, 9);
    auto* bevelLine = new QFrame(bevel);
    bevelLine->setFrameShape(QFrame::HLine);
    bevelLine->setFrameShadow(QFrame::Sunken);
    bevelLine->setGeometry(0, 7, 443, 2);

    BBtnOK = place<QPushButton>(inputs, "BBtnOK", 240, 244, 97, 33);
    BBtnOK->setText(tr("Расчет"));
    // The program's own icons: the style's standard ones cost an icon theme
    // lookup on every start.
    BBtnOK->setIcon(resourceIcon(":/ok.bmp"));
    BBtnClear = place<QPushButton>(inputs, "BBtnClear", 352, 244, 97, 33);
    BBtnClear->setText(tr("Очистить"));
    BBtnClear->setIcon(resourceIcon(":/clear.bmp"));

    QWidget::setTabOrder(EdVhod, EdMinVyh);
    QWidget::setTabOrder(EdMinVyh, CBNumbVel);
    QWidget::setTabOrder(CBNumbVel, CBGeomProg);
    QWidget::setTabOrder(CBGeomProg, CBStupen);
    QWidget::setTabOrder(CBStupen, CBStructure);
    QWidget::setTabOrder(CBStructure, BBtnOK);
    QWidget::setTabOrder(BBtnOK, BBtnClear);

    auto* diagrams = new QWidget;
    diagrams->setObjectName("TabPage2");
    auto* diagramsLayout = new QVBoxLayout(diagrams);
    diagramsLayout->setContentsMargins(0, 0, 0, 0);
    PaintBox1 = new TPaintBox(diagrams);
    PaintBox1->setObjectName("PaintBox1");
    PaintBox1->OnPaint = [this](QPainter& painter) { PaintBox1Paint(painter); };
    diagramsLayout->addWidget(PaintBox1);

    // The results page is made when it is first shown or its tables are
    // first used: two tables nobody sees yet cost the start a tenth of its time.
    auto* results = new TLazyPage([this, formFont](QWidget& page) { createResultsPage(page, formFont); });
    results->setObjectName("TabPage3");
    TabPage3 = results;

    TabbedNotebook1->addTab(inputs, tr("Исходные данные"));
    TabbedNotebook1->addTab(diagrams, tr("Графики скоростей"));
    TabbedNotebook1->addTab(results, tr("Результаты расчета"));
    notebook->fitPages(QSize(PageWidth, PageHeight), QSize(ClientWidth, ClientHeight));


    connect(BBtnOK, &QPushButton::clicked, this, [this] { guarded(&TForm1::BBtnOKClick); });
    connect(BBtnClear, &QPushButton::clicked, this, [this] { guarded(&TForm1::BBtnClearClick); });
    // Only a pick by the user runs the cascade, never a change by the program.
    connect(CBNumbVel, &QComboBox::activated, this, [this] { guarded(&TForm1::CBNumbVelChange); });
    connect(CBStupen, &QComboBox::activated, this, [this] { guarded(&TForm1::CBStupenChange); });
}

void TForm1::createResultsPage(QWidget& page, const QFont& formFont)
{
    Label7 = label(&page, "Label7", tr("Частоты вращения:"), 8, 8, 128, 16);
    StringGrid1 = grid(&page, "StringGrid1", SpeedsTableCols, SpeedsTableRows, 8, 32, 440, 66, 15);
    StringGrid1->setFont(sized(formFont, SpeedsFontPixels));
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->horizontalHeader()->setMinimumSectionSize(10);
    StringGrid1->horizontalHeader()->setDefaultSectionSize(72);
    StringGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Label8 = label(&page, "Label8", tr("Числа зубьев для зубчатых колес:"), 8, 104, 233, 16);
    // Row 0 of the tooth table is the header: the user can drag its column
    // borders but never select it.
    StringGrid2 = grid(&page, "StringGrid2", 6, 8, 8, 128, 441, 155, 16);
    QHeaderView* header = StringGrid2->horizontalHeader();
    header->setMinimumSectionSize(10);
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setFixedHeight(16);
    const int widths[] = {53, 109, 77, 64, 64, 64};
    for (int col = 0; col < 6; ++col)
        StringGrid2->setColumnWidth(col, widths[col]);
    TableStringGrid teeth(*StringGrid2, true);
    writeToothTableHeader(teeth);
}

void TForm1::createMenu()
{
    miFile = menuBar()->addMenu(tr("&Файл"));
    miFile->setObjectName("miFile");
    createFileMenuPart(FileMenuPart::Design);
    miPrint = miFile->addAction(tr("Печать результатов"));
    miPrint->setObjectName("miPrint");
    createFileMenuPart(FileMenuPart::Preview);
    miPrintSetup = miFile->addAction(tr("Настройка принтера"));
    miPrintSetup->setObjectName("miPrintSetup");
    miFile->addSeparator()->setObjectName("N1");
    createFileMenuPart(FileMenuPart::Recent);
    miExit = miFile->addAction(tr("Вы&ход"));
    miExit->setObjectName("miExit");
    miExit->setShortcut(Qt::Key_F10);
    miExit->setShortcutContext(Qt::WindowShortcut);

    createViewMenu();

    miService = menuBar()->addMenu(tr("&Сервис"));
    miService->setObjectName("miService");
    miCheck = miService->addAction(tr("Проверка передач"));
    miCheck->setObjectName("miCheck");
    miExplore = miService->addAction(tr("Подбор варианта"));
    miExplore->setObjectName("miExplore");
    miSynthesis = miService->addAction(tr("Синтез передач"));
    miSynthesis->setObjectName("miSynthesis");
    // The check works on a finished result only; the explorer and the
    // synthesis say what they lack.
    connect(miService, &QMenu::aboutToShow, this, [this] { miCheck->setEnabled(Tag == 1); });
    connect(miCheck, &QAction::triggered, this, [this] { guarded(&TForm1::miCheckClick); });
    connect(miExplore, &QAction::triggered, this, [this] { guarded(&TForm1::miExploreClick); });
    connect(miSynthesis, &QAction::triggered, this, [this] { guarded(&TForm1::miSynthesisClick); });

    miHelp = menuBar()->addMenu(tr("&Помощь"));
    miHelp->setObjectName("miHelp");
    miAbout = miHelp->addAction(tr("О программе"));
    miAbout->setObjectName("miAbout");

    connect(miPrint, &QAction::triggered, this, [this] { guarded(&TForm1::miPrintClick); });
    connect(miPrintSetup, &QAction::triggered, this, [this] { guarded(&TForm1::miPrintSetupClick); });
    connect(miExit, &QAction::triggered, this, [this] { guarded(&TForm1::miExitClick); });
    connect(miAbout, &QAction::triggered, this, [this] { guarded(&TForm1::miAboutClick); });
}

void TForm1::keyPressEvent(QKeyEvent* event)
{
    // Enter and Esc reach the window only when no control took them: an open
    // list's popup is a window of its own and keeps its keys (Esc closes it,
    // Enter picks), as an edit or a list keeps the keys it uses. The buttons
    // answer only while their page is shown; a focused button answers Enter
    // itself, as buttons do.
    const bool onInputPage = TabbedNotebook1->currentIndex() == 0;
    if (event->modifiers() & ~Qt::KeypadModifier) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (onInputPage)
            (focusWidget() == BBtnClear ? BBtnClear : BBtnOK)->click();
        break;
    case Qt::Key_Escape:
        if (onInputPage)
            BBtnClear->click();
        break;
    default:
        QMainWindow::keyPressEvent(event);
    }
}

}  // namespace mirtal

#include "form1layout.moc"
