#pragma once
// One soak session: the window, the model of what it should show, the driver
// and a seeded choice of user actions. soakactions.cpp does what the user
// does; soakchecks.cpp compares the window with the model after each action.

#include "soakdriver.h"
#include "soakmodel.h"
#include "driver/windowdriver.h"

#include <QImage>
#include <QMessageBox>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QTableWidget;

namespace mirtal {
class TAboutBox;
}

namespace mirtal::soak {

enum class Action {
    PickByPopup,
    PickByKey,
    TypeValid,
    TypeGarbage,
    CalculateByClick,
    CalculateByEnter,
    ClearByClick,
    ClearByEsc,
    KeyOnOtherPage,
    SwitchPage,
    About,
    Print,
    Check,
};
constexpr int ActionKinds = static_cast<int>(Action::Check) + 1;

using testing::ShownBox;

class SoakSession {
public:
    // `folder` holds the catalogue the window loads; the first
    // `shippedNumbers` numbers of speeds in it are the shipped ones.
    SoakSession(std::uint64_t seed, const QString& folder, int shippedNumbers);
    ~SoakSession();

    // Shows the window and checks it as it starts.
    void start();
    // One action chosen by the seed, then every check.
    void step(int number);
    // F10 as the last action: the window closes.
    void close();

    const OutcomeCounts& counts() const { return model_.counts; }
    // How often each action came, and how many reports were printed.
    QString actionSummary() const;
    const QStringList& recent() const { return recent_; }

private:
    Action next();
    void act(Action action);
    void note(const QString& what);

    // soakactions.cpp
    void showInputPage();
    std::optional<ListId> listToFill() const;
    ListId listToPick();
    int itemToPick(ListId id, int count);
    void pick(bool byPopup);
    QString validSpeed(EditId id);
    QString garbageSpeed();
    void type(bool valid);
    void calculate(bool byEnter);
    void clear(bool byEsc);
    void keyOnOtherPage();
    void switchPage();
    void openAbout();
    void print();
    void openCheck();

    // soakchecks.cpp
    void verify();
    void settle();
    void verifyBoxes();
    void verifyInputs();
    void verifyTables();
    void verifyDiagrams();
    QImage expectedDiagrams(const QImage& base, bool onScreen) const;
    QString keep(const QImage& shown, const QImage& expected) const;

    std::uint64_t seed_;
    Random random_;
    QString folder_;
    int shippedNumbers_;
    std::unique_ptr<TForm1> form_;
    WindowDriver driver_;
    SoakModel model_;
    ModalWatcher watcher_;
    std::vector<ShownBox> shown_;
    QStringList recent_;
    QImage background_;  // the diagrams page on screen with nothing drawn
    TAboutBox* about_ = nullptr;
    int prints_ = 0;
    int printed_ = 0;
    std::array<int, ActionKinds> done_{};
    Action last_ = Action::SwitchPage;
    bool purposeful_ = false;
};

// A speed the run reads (after "." becomes ","), positive and of a size a
// gearbox has.
bool readsAsSpeed(Text text);

QString nameOf(const QWidget* widget);
QString cellText(const QTableWidget* table, int row, int col);

}  // namespace mirtal::soak
