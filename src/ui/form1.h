#pragma once
// The main window: the input page, the diagrams page and the results page, the
// main menu and the printer. Its handlers are thin: each hands the controls,
// seen through the platform's control interfaces, to the subsystem that does
// the work (calc, catalogue, diagrams, print) and reports what comes back.

#include "calc/designfile.h"
#include "calc/run.h"
#include "catalogue/catalogue.h"
#include "filechooser.h"
#include "platform/qt/messagebox.h"
#include "qtcontrols.h"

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

    MessageBoxes& messages() { return messages_; }
    FileChooser& fileChooser() { return fileChooser_; }
    // Made at the first print, preview or printer setup: finding the printers
    // costs start-up time a user who never prints should not pay.
    QPrinter& printer();
    bool printerCreated() const { return printer_ != nullptr; }
    TAboutBox* aboutBox() const { return AboutBox; }
    // What the result on show was calculated from; empty while Tag is not 1.
    std::optional<RunInputs> calculatedInputs() const
    {
        return calculated_ ? std::optional(calculated_->inputs) : std::nullopt;
    }

    // Opens a design file as «Файл → Открыть…» does once the file is chosen;
    // false when it could not be (the message has been shown and the window
    // is as it was).
    bool openDesign(const QString& path);
    // The design file on show, absolute; empty while there is none.
    QString designPath() const { return designPath_; }
    // What a design file of the window holds now: the inputs as shown and
    // the synthesis settings.
    Design currentDesign() const;
    // The design differs from what was last opened or saved (from the empty
    // page while no file was).
    bool isModified() const { return currentDesign() != savedDesign_; }
    const SynthesisSettings& synthesisSettings() const { return synthesisSettings_; }
    void setSynthesisSettings(const SynthesisSettings& settings) { synthesisSettings_ = settings; }
    // Both result tables, and the check of the result, as «Файл → Экспорт
    // таблиц…» writes them; empty while there is no result.
    Text tablesCsv() const;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void createMenu();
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
    void updateTitle();
    QString proposedFolder() const;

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
    QMenu *miFile = nullptr, *miService = nullptr, *miHelp = nullptr;
    QAction *miPrint = nullptr, *miPrintSetup = nullptr, *miExit = nullptr, *miAbout = nullptr, *miCheck = nullptr,
            *miExplore = nullptr, *miSynthesis = nullptr;
    QAction *miOpen = nullptr, *miSave = nullptr, *miSaveAs = nullptr, *miExportTables = nullptr,
            *miPreview = nullptr, *N3 = nullptr;
    std::array<QAction*, 5> miRecent{};  // "miRecent1" … "miRecent5"


    Catalogue catalogue_;
    MessageBoxes messages_{this};
    FileChooser fileChooser_{this};
    std::unique_ptr<QPrinter> printer_;
    TAboutBox* AboutBox = nullptr;  // created on first use, owned by this window
    // The result on show and what it was calculated from; empty while Tag is not 1.
    struct Calculated {
        RunInputs inputs;
        CalcResult result;
    };
    std::optional<Calculated> calculated_;
    bool shown_ = false;
    QString designPath_;
    Design savedDesign_;  // as last opened or saved
    // Kept as the file gave them, for the file and the synthesis to read.
    SynthesisSettings synthesisSettings_;
};

}  // namespace mirtal
