#pragma once
// The main window: the input page, the diagrams page and the results page, the
// main menu and the printer. Its handlers are thin: each hands the controls,
// seen through the platform's control interfaces, to the subsystem that does
// the work (calc, catalogue, diagrams, print) and reports what comes back.

#include "calc/run.h"
#include "catalogue/catalogue.h"
#include "platform/qt/messagebox.h"
#include "qtcontrols.h"

#include <QMainWindow>
#include <QPrinter>

#include <cstdint>
#include <memory>
#include <optional>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace mirtal {

class TAboutBox;
class TPaintBox;

class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    TForm1();
    ~TForm1() override;

    // Loads the catalogue from `folder` and fills the lists; false when the
    // program must end (the message has been shown).
    bool FormCreate(const std::string& folder);
    // The same from the working folder or, where that holds neither catalogue
    // file, from the installed data folder.
    bool FormCreate();

    // The calculated marker: 1 while the state and tables hold a finished calculation.
    std::int32_t Tag = 0;

    MessageBoxes& messages() { return messages_; }
    QPrinter& printer() { return printer_; }
    TAboutBox* aboutBox() const { return AboutBox; }
    // What the result on show was calculated from; empty while Tag is not 1.
    std::optional<RunInputs> calculatedInputs() const
    {
        return calculated_ ? std::optional(calculated_->inputs) : std::nullopt;
    }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createControls();
    void createMenu();

    void BBtnOKClick();
    void BBtnClearClick();
    void CBNumbVelChange();
    void CBStupenChange();
    void PaintBox1Paint(QPainter& painter);
    void miPrintClick();
    void miPrintSetupClick();
    void miExitClick();
    void miAboutClick();
    void miCheckClick();
    void miExploreClick();
    void miSynthesisClick();
    // Puts a design into the lists as the user's picks would, then calculates.
    void pickDesign(const Text& decomposition, const Text& variant);
    // The explorer's double click on a design: the sweep's inputs with its decomposition and variant.
    void openSynthesis(const RunRequest& design);
    void FormDestroy();

    // Runs a handler so that nothing it throws reaches the event loop.
    void guarded(void (TForm1::*handler)());

    // The page's controls as the commands see them, for the handler at hand.
    struct Controls {
        LineEditControl EdVhod, EdMinVyh;
        ComboPickList CBNumbVel, CBGeomProg, CBStupen, CBStructure;
        TableStringGrid StringGrid1, StringGrid2;
    };
    Controls controls() const;
    CalcForm calcForm(Controls& c);

    QTabWidget* TabbedNotebook1 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
           *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr;
    QLineEdit *EdVhod = nullptr, *EdMinVyh = nullptr;
    QComboBox *CBNumbVel = nullptr, *CBGeomProg = nullptr, *CBStupen = nullptr, *CBStructure = nullptr;
    QPushButton *BBtnOK = nullptr, *BBtnClear = nullptr;
    TPaintBox* PaintBox1 = nullptr;
    QTableWidget *StringGrid1 = nullptr, *StringGrid2 = nullptr;
    QMenu *miFile = nullptr, *miService = nullptr, *miHelp = nullptr;
    QAction *miPrint = nullptr, *miPrintSetup = nullptr, *miExit = nullptr, *miAbout = nullptr, *miCheck = nullptr,
            *miExplore = nullptr, *miSynthesis = nullptr;


    Catalogue catalogue_;
    MessageBoxes messages_{this};
    QPrinter printer_;
    TAboutBox* AboutBox = nullptr;  // created on first use, owned by this window
    // The result on show and what it was calculated from; empty while Tag is not 1.
    struct Calculated {
        RunInputs inputs;
        CalcResult result;
    };
    std::optional<Calculated> calculated_;
    bool shown_ = false;
};

}  // namespace mirtal
