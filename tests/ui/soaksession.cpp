/*
 * Plays one seeded session on a real window and checks it against the model. start() must come
 * first: it loads the catalogue, shows the window and keeps the picture of the empty diagrams
 * page. Each step() then chooses an action from the generator and the model's present state,
 * performs it and verifies; close() ends the session with F10. next() draws from one running
 * generator, so an extra or missing draw changes the choices that follow.
 */
#include "soaksession.h"

#include "platform/convert.h"
#include "ui/about.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTableWidget>
#include <QTest>

#include <algorithm>

namespace mirtal::soak {

namespace {

const std::vector<Text> Ratios = {U"1,06 - вспомогательное", U"1,12 - автоматы",      U"1,26 - универсальные",
                                  U"1,41 - универсальные",   U"1,56 - простые станки", U"1,78 - простые станки"};

struct WeightedAction {
    Action action;
    int weight;
};

// Out of 100; the modal actions are slow, so they come a few times in a hundred.
const WeightedAction Actions[] = {
    {Action::PickByPopup, 12},     {Action::PickByKey, 21},       {Action::TypeValid, 14},
    {Action::TypeGarbage, 5},      {Action::CalculateByClick, 9}, {Action::CalculateByEnter, 7},
    {Action::ClearByClick, 2},     {Action::ClearByEsc, 1},       {Action::KeyOnOtherPage, 7},
    {Action::SwitchPage, 16},      {Action::About, 1},            {Action::Print, 3},
    {Action::Check, 2},
};

std::unique_ptr<TForm1> createForm()
{
    // CalcState outlives any one form, so it is reset first; otherwise a session would begin with
    // what an earlier one left.
    CalcState = TCalcState();
    return std::make_unique<TForm1>();
}

}  // namespace

bool readsAsSpeed(Text text)
{
    // text is a copy, so the caller's dot survives: 1450.5 is read here as 1450,5.
    std::replace(text.begin(), text.end(), U'.', U',');
    long double value = 0;
    return tryStrToFloat(text, value) && value > 0 && value < 1e9;
}

QString nameOf(const QWidget* widget)
{
    return widget->objectName().isEmpty() ? widget->metaObject()->className() : widget->objectName();
}

QString cellText(const QTableWidget* table, int row, int col)
{
    const QTableWidgetItem* item = table->item(row, col);
    return item ? item->text() : QString();
}

SoakSession::SoakSession(std::uint64_t seed, const QString& folder, int shippedNumbers)
    : seed_(seed),
      random_(seed),
      folder_(folder),
      shippedNumbers_(shippedNumbers),
      form_(createForm()),
      driver_(*form_),
      model_(catalogueLines(folder + "/mirtal.sk"), catalogueLines(folder + "/mirtal.ss"), Ratios)
{
    // Done in the body because shown_ is declared after form_ and does not exist yet while form_
    // is being made.
    testing::recordBoxes(*form_, shown_);
}

SoakSession::~SoakSession() = default;

void SoakSession::start()
{
    QVERIFY(form_->FormCreate(folder_.toStdString()));
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    // The empty diagrams page as the screen shows it: one plain colour.
    driver_.clickTab(1);
    const auto plain = [this] {
        // Each retry grabs the page again, so background_ ends as the picture that passed: equal
        // to itself filled with its corner pixel.
        background_ = driver_.diagramsOnScreen();
        QImage filled = background_;
        filled.fill(background_.pixel(0, 0));
        return background_ == filled;
    };
    QTRY_VERIFY2(plain(), "the diagrams page is not empty at start");
    driver_.clickTab(0);
    verify();
}

void SoakSession::step(int number)
{
    last_ = next();
    ++done_[static_cast<std::size_t>(last_)];
    note(QString("#%1%2").arg(number).arg(purposeful_ ? " (towards a result)" : ""));
    act(last_);
    // A failed check inside act() only returns from the function it stands in, so the failure has
    // to be asked for here.
    if (!QTest::currentTestFailed())
        verify();
}

void SoakSession::close()
{
    note("F10");
    // Inputs left on the page are unsaved: the window asks, and the session,
    // which never saves, answers «Нет».
    bool edited = !model_.in.empty() || !model_.min.empty();
    for (const ListId id : {ListId::NumbVel, ListId::GeomProg, ListId::Stupen, ListId::Structure})
        edited = edited || model_.list(id).selected >= 0;
    std::vector<testing::ShownBox> asked;
    // Set up before the key, since the question appears while F10 is being handled; it lands in
    // asked, so shown_ must stay empty.
    testing::answerBoxes(*form_, asked, "Нет");
    driver_.key(driver_.focused(), Qt::Key_F10);
    QTRY_VERIFY(!form_->isVisible());
    QVERIFY(shown_.empty());
    QCOMPARE(asked.size(), edited ? 1u : 0u);
    if (edited)
        QCOMPARE(asked[0].text, QString("Сохранить изменения?"));
}

QString SoakSession::actionSummary() const
{
    // Indexed by the value of Action, so the order must follow the enum.
    static const char* const names[ActionKinds] = {
        "popup picks", "key picks", "valid speeds", "garbage speeds", "Расчет clicks", "Enters on page 0",
        "Очистить clicks", "Escs on page 0", "keys on pages 1-2", "tab clicks", "About boxes", "print commands",
        "check menus"};
    QStringList parts;
    for (int kind = 0; kind < ActionKinds; ++kind)
        parts << QString("%1 %2").arg(names[kind]).arg(done_[static_cast<std::size_t>(kind)]);
    return parts.join(", ") + QString(" (reports printed %1)").arg(printed_);
}

// Now and then the user works towards a result: mends the speeds, fills the
// lists top down and calculates; otherwise anything may come next.
Action SoakSession::next()
{
    const bool calculatedLast = last_ == Action::CalculateByClick || last_ == Action::CalculateByEnter;
    // No purposeful step right after a calculation, or with full inputs the session would
    // calculate over and over. percent() is then not called at all, so no number is drawn for it.
    purposeful_ = !calculatedLast && random_.percent(45);
    if (purposeful_) {
        if (!readsAsSpeed(model_.in) || !readsAsSpeed(model_.min))
            return Action::TypeValid;
        if (listToFill())
            return Action::PickByPopup;
        return random_.percent(55) ? Action::CalculateByClick : Action::CalculateByEnter;
    }
    int total = 0;
    for (const WeightedAction& a : Actions)
        total += a.weight;
    // Walks the weights down: r = 35 passes 12 and 21, and the 2 left is below 14, which gives
    // TypeValid.
    int r = random_.below(total);
    for (const WeightedAction& a : Actions) {
        if (r < a.weight)
            return a.action;
        r -= a.weight;
    }
    // Not reached while r is below the sum of the weights.
    return Action::SwitchPage;
}

void SoakSession::act(Action action)
{
    switch (action) {
    case Action::PickByPopup: return pick(true);
    case Action::PickByKey: return pick(false);
    case Action::TypeValid: return type(true);
    case Action::TypeGarbage: return type(false);
    case Action::CalculateByClick: return calculate(false);
    case Action::CalculateByEnter: return calculate(true);
    case Action::ClearByClick: return clear(false);
    case Action::ClearByEsc: return clear(true);
    case Action::KeyOnOtherPage: return keyOnOtherPage();
    case Action::SwitchPage: return switchPage();
    case Action::About: return openAbout();
    case Action::Print: return print();
    case Action::Check: return openCheck();
    }
}

// The last actions, each with where the keys went, for replaying a failure.
void SoakSession::note(const QString& what)
{
    const QWidget* focus = QApplication::focusWidget();
    const QWidget* active = QApplication::activeWindow();
    QString line = what + " [focus " + (focus ? nameOf(focus) : "none");
    // The active window is named only when it is not the form, as when a dialog holds the keys.
    if (active != form_.get())
        line += ", active " + (active ? nameOf(active) : "none");
    recent_ << line + "]";
    if (recent_.size() > 40)
        recent_.removeFirst();
}

}  // namespace mirtal::soak
