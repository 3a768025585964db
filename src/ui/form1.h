#pragma once
// The main window: the input page, the diagrams page and the results page, the
// main menu and the printer. Its handlers are thin: each hands the controls,
// seen through the platform's control interfaces, to the subsystem that does
// the work (calc, catalogue, diagrams, print) and reports what comes back.

#include "calc/designfile.h"
#include "catalogue/catalogue.h"
#include "filechooser.h"
#include "platform/language.h"
#include "platform/qt/messagebox.h"
#include "press/press.h"
#include "qtcontrols.h"
#include "windowprinter.h"

#include <QMainWindow>
#include <QPrinter>

#include <array>
#include <cstdint>
#include <functional>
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
class TLazyPage;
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

    // Opens a design file as «Файл → Открыть…» does once the file is chosen;
    // false when it could not be (the message has been shown and the window
    // is as it was).
    bool openDesign(const QString& path);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // What a design file of the window holds now: the inputs as shown and
    // the synthesis settings.
    DesignDocument currentDesign() const;
    // The design differs from what was last opened or saved (from the empty
    // page while no file was).
    bool isModified() const { return currentDesign() != savedDesign_; }
    // Both result tables, and the check of the result, as «Файл → Экспорт
    // таблиц…» writes them; empty while there is no result.
    Text tablesCsv() const;

    void createControls();
    void createMenu();
    // «Вид → Язык» (form1language.cpp): the languages offered, the one in use
    // checked; a choice is kept for the next start.
    void createViewMenu();
    void chooseLanguage(Language chosen);
    void createResultsPage(QWidget& page, const QFont& formFont);
    // The items of «Файл» about design files, in their places among the others
    // (form1files.cpp): before printing, after it, and before «Выход».
    enum class FileMenuPart { Design, Preview, Recent };
    void createFileMenuPart(FileMenuPart part);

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

    // The design files, the recent files, the export and the preview (form1files.cpp).
    void miOpenClick();
    void miSaveClick();
    void miSaveAsClick();
    void miExportTablesClick();
    void miPreviewClick();
    void openRecent(int index);
    bool openDesignFile(const QString& path);
    std::optional<Text> catalogueProblem(const RunRequest& inputs) const;
    void applyDesign(const RunRequest& inputs);
    bool saveDesign();
    bool saveDesignAs();
    bool saveDesignTo(const QString& path);
    bool mayDiscardChanges();
    bool printResult(QPrinter& target);
    void rememberRecent(const QString& path, bool keep);
    void updateRecentMenu();
    // «Файл → Примеры», the shipped design files (form1examples.cpp).
    void createExamplesMenu();
    void listExamples(const std::string& catalogueFolder);
    bool openExample(const QString& path);
    // The title and the question before closing name the file and whether
    // it is saved (form1changes.cpp).
    void watchForChanges();
    void updateTitle();
    Text saveChangesQuestion() const;
    QString proposedFolder() const;
    // The inputs as the page shows them: the ratio's item in the language.
    RunInputs asShown(RunInputs inputs) const;

    // Runs a handler so that nothing it throws reaches the event loop.
    void guarded(void (TForm1::*handler)());
    void guarded(const std::function<void()>& handler);

    // The page's controls as the commands see them, for the handler at hand.
    struct Controls {
        LineEditControl EdVhod, EdMinVyh;
        ComboPickList CBNumbVel, CBGeomProg, CBStupen, CBStructure;
        TableStringGrid StringGrid1, StringGrid2;
    };
    // The results page's controls too, made now if they are not made yet.
    Controls controls() const;
    CalcForm calcForm(Controls& c);

    QTabWidget* TabbedNotebook1 = nullptr;
    TLazyPage* TabPage3 = nullptr;  // holds Label7, StringGrid1, Label8, StringGrid2 once made
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
           *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr;
    QLineEdit *EdVhod = nullptr, *EdMinVyh = nullptr;
    QComboBox *CBNumbVel = nullptr, *CBGeomProg = nullptr, *CBStupen = nullptr, *CBStructure = nullptr;
    QPushButton *BBtnOK = nullptr, *BBtnClear = nullptr;
    TPaintBox* PaintBox1 = nullptr;
    QTableWidget *StringGrid1 = nullptr, *StringGrid2 = nullptr;
    QMenu *miFile = nullptr, *miService = nullptr, *miHelp = nullptr, *miExamples = nullptr, *miView = nullptr,
          *miLanguage = nullptr;
    QAction *miPrint = nullptr, *miPrintSetup = nullptr, *miExit = nullptr, *miAbout = nullptr, *miCheck = nullptr,
            *miExplore = nullptr, *miSynthesis = nullptr;
    QAction *miOpen = nullptr, *miSave = nullptr, *miSaveAs = nullptr, *miExportTables = nullptr,
            *miPreview = nullptr, *N3 = nullptr;
    std::array<QAction*, 5> miRecent{};  // "miRecent1" … "miRecent5"
    QAction *miRussian = nullptr, *miEnglish = nullptr;


    Catalogue catalogue_;
    MessageBoxes messages_{this};
    FileChooser fileChooser_{this};
    TWindowPrinter printer_{this};
    QPrinter& printer() { return printer_.printer(); }
    TAboutBox* AboutBox = nullptr;  // created on first use, owned by this window
    // The result on show and what it was calculated from; empty while Tag is not 1.
    struct Calculated {
        RunInputs inputs;
        Design design;
    };
    std::optional<Calculated> calculated_;
    bool shown_ = false;
    QString designPath_;
    DesignDocument savedDesign_;  // as last opened or saved
    // Kept as the file or the synthesis dialog gave them. A split is of one
    // structure, the number of speeds, ratio, decomposition and variant it
    // was chosen with (splitFor_); for any other it is the default again.
    SynthesisSettings synthesisSettings_;
    // Of no one structure: every design the window sizes takes them.
    StrengthSettings strengthSettings_;
    std::optional<RunRequest> splitFor_;
    SynthesisSettings settingsFor(const RunRequest& request) const;
    void keepSettings(const SynthesisSettings& settings, const StrengthSettings& strength,
                      const RunRequest& chosenFor);
};

}  // namespace mirtal
