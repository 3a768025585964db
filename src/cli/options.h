/*
 * Holds the command line as one table of QCommandLineOption objects and groups them by what reads
 * them. The group methods hand out pointers into the same Options object: each() gives the full
 * list, all() copies it for the help text, and modes() builds from the groups the list that goes
 * with each way of running. An option is therefore known by its address, and the Options object
 * must outlive the pointer lists taken from it.
 */
#pragma once
// The options mirtal-calc reads, their texts for --help, and which options
// each mode reads.

#include "platform/language.h"
#include "platform/qt/qttext.h"

#include <QCommandLineOption>
#include <QList>
#include <QString>

#include <string>

namespace mirtal::cli {

// Names, descriptions and value names are stored when an Options is constructed, so an object
// built earlier keeps the texts it got then. A copy has its options at other addresses: pointers
// from one object must not be compared with those of another.
struct Options {
    // An option without a value name is a switch and takes no value. The long name stands last
    // because dashed(option) shows the last one.
    QCommandLineOption help{{"h", "help"}, toQString(TR("Cli", "Показать эту справку."))};
    QCommandLineOption version{"version", toQString(TR("Cli", "Показать версию программы."))};
    // The third argument, the value name, makes the parser expect a value. Qt shows it in messages
    // but checks nothing against it, so a word other than ru or en gets past the parser.
    QCommandLineOption lang{"lang",
                            toQString(TR("Cli", "Язык текстов: ru (русский) или en (английский); по умолчанию язык "
                                                "локали.")),
                            "ru|en"};
    QCommandLineOption in{"in", toQString(TR("Cli", "Частота вращения на входе, об/мин (текст поля ввода).")),
                          toQString(TR("Cli", "ТЕКСТ"))};
    QCommandLineOption min{"min", toQString(TR("Cli", "Минимальная частота вращения на выходе, об/мин.")),
                           toQString(TR("Cli", "ТЕКСТ"))};
    QCommandLineOption speeds{"speeds", toQString(TR("Cli", "Число скоростей (элемент списка).")),
                              toQString(TR("Cli", "ТЕКСТ"))};
    // The value is the whole list item, with its decimal comma and its words, so in a shell it has
    // to be quoted.
    QCommandLineOption ratio{
        "ratio", toQString(TR("Cli", "Элемент списка показателя прогрессии, например «1,26 - универсальные».")),
        toQString(TR("Cli", "ТЕКСТ"))};
    QCommandLineOption decomposition{"decomposition",
                                     toQString(TR("Cli", "Разложение числа скоростей, например «3x2x2».")),
                                     toQString(TR("Cli", "ТЕКСТ"))};
    QCommandLineOption variant{"variant", toQString(TR("Cli", "Структурный вариант, например «1-3-2».")),
                               toQString(TR("Cli", "ТЕКСТ"))};
    QCommandLineOption json{"json", toQString(TR("Cli", "Вывести результат одним объектом JSON."))};
    QCommandLineOption check{"check",
                             toQString(TR("Cli", "Добавить проверку передач: фактические частоты вращения, отклонения, "
                                                 "подрезание зубьев, диапазоны групп."))};
    // Opens a mode of its own. Its list in modes() has --check and --json but none of the input
    // options, because the input comes from the JSON lines.
    QCommandLineOption batch{"batch",
                             toQString(TR("Cli", "Читать по одному объекту JSON на строку со стандартного ввода."))};
    QCommandLineOption list{"list", toQString(TR("Cli", "Показать каталог вариантов и его ошибки."))};
    QCommandLineOption explore{"explore",
                               toQString(TR("Cli", "Рассчитать для --in, --min, --speeds и --ratio все разложения и "
                                                   "структурные варианты каталога и вывести их по рангу."))};
    QCommandLineOption catalogue{
        "catalogue",
        toQString(TR("Cli", "Папка с файлами каталога (по умолчанию текущая, а если в ней их нет, "
                            "папка установки программы).")),
        toQString(TR("Cli", "ПАПКА"))};
    QCommandLineOption diagrams{"diagrams",
                                toQString(TR("Cli", "Нарисовать после расчёта структурную сетку и график частот в файл "
                                                    ".svg, .png или .pdf.")),
                                toQString(TR("Cli", "ФАЙЛ"))};
    // Kept out of drawing(): on its own it draws nothing, it just sets the size for the options
    // that do.
    QCommandLineOption size{
        "size",
        toQString(TR("Cli",
                     "Размер рисунка для --diagrams, --chart и --scheme в единицах устройства, по умолчанию 455x293.")),
        toQString(TR("Cli", "ШxВ"))};

    QCommandLineOption report{
        "report", toQString(TR("Cli", "Записать после расчёта отчёт для печати в файл PDF (A4, 300 точек на дюйм).")),
        toQString(TR("Cli", "ФАЙЛ.pdf"))};
    QCommandLineOption synthesize{
        "synthesize", toQString(TR("Cli", "Добавить синтез передач: распределение редукции по группам и "
                                          "числа зубьев, при которых фактические частоты вращения ближе всего "
                                          "к стандартным."))};
    QCommandLineOption zmin{
        "zmin", toQString(TR("Cli", "Синтез: наименьшее число зубьев колеса, от 12 до 40 (по умолчанию 18).")), "N"};
    QCommandLineOption maxSum{
        "max-sum", toQString(TR("Cli", "Синтез: наибольшая сумма зубьев пары, до 200 (по умолчанию 120).")), "N"};
    QCommandLineOption targets{
        "targets",
        toQString(TR("Cli", "Синтез: цели — standard (стандартный ряд R40, по умолчанию) или nominal "
                            "(ряд расчёта).")),
        toQString(TR("Cli", "ВИД"))};
    QCommandLineOption constantPair{"constant-pair",
                                    toQString(TR("Cli", "Синтез: постоянная передача перед первой группой — on (по "
                                                        "умолчанию) или off.")),
                                    "on|off"};
    // The limits bound how far apart the ratios of one group can lie: 2 / (1/4) = 8 for a speed
    // box, 2.8 / (1/5) = 14 for a feed box.
    QCommandLineOption box{
        "box",
        toQString(TR("Cli", "Синтез: коробка скоростей — speed (отношения от 1/4 до 2, по умолчанию) или "
                            "подач — feed (от 1/5 до 2,8).")),
        toQString(TR("Cli", "ВИД"))};
    QCommandLineOption split{
        "split", toQString(TR("Cli", "Синтез: распределение редукции по группам — auto (по умолчанию) или r1,r2,…")),
        "auto|r1,r2,…"};
    QCommandLineOption objective{
        "objective",
        toQString(TR("Cli", "Синтез: что наименьшее — deviation (наибольшее отклонение, по умолчанию) или "
                            "size (сумма сумм зубьев среди вариантов в допуске).")),
        toQString(TR("Cli", "ЦЕЛЬ"))};
    // In the block 46/44, 51/39, 56/34 the neighbouring z1 differ by 5 and so do the neighbouring
    // z2, which meets the default of 4.
    QCommandLineOption blockGap{
        "block-gap",
        toQString(TR("Cli", "Синтез: наименьшая разница в числах зубьев соседних колёс тройного блока, от 0 "
                            "(без правила) до 10 (по умолчанию 4).")),
        "N"};
    // The example has four groups of 1, 3, 2 and 2 pairs. For a 3x2x2 structure that is one group
    // too many, so 50/53 is the constant pair and the rest give 3 * 2 * 2 = 12 speeds. Within a
    // group the ratio z1/z2 rises from pair to pair (46/44 = 1.05, 51/39 = 1.31, 56/34 = 1.65),
    // and all pairs after the constant one have the tooth sum 90.
    QCommandLineOption teeth{
        "teeth",
        toQString(TR("Cli", "Свои числа зубьев вместо синтеза: группы через «;» от входа, пары через «,» от "
                            "медленной, каждая z1/z2, например «50/53; 46/44, 51/39, 56/34; 18/72, 45/45; "
                            "18/72, 30/60» (первая лишняя группа — постоянная передача).")),
        toQString(TR("Cli", "ЗУБЬЯ"))};
    QCommandLineOption motorPower{
        "motor-power", toQString(TR("Cli", "Синтез: мощность двигателя, кВт, от 0,1 до 1000 (по умолчанию 7,5).")),
        toQString(TR("Cli", "КВТ"))};
    // The two speeds fix the step of the electric group: 2920 / 1460 = 2, and with a progression
    // ratio of 1.26 that is three steps, since 1.26^3 is about 2. This is the 2эл(3) of the
    // --formula example.
    QCommandLineOption motorSpeeds{
        "motor-speeds",
        toQString(TR("Cli", "Синтез: двухскоростной двигатель, его частоты вращения через запятую, например "
                            "«1460,2920»: электрическая группа 2эл(x) у двигателя; большая частота — частота на "
                            "входе.")),
        "LOW,HIGH"};
    QCommandLineOption belt{"belt",
                            toQString(TR("Cli", "Синтез: клиноремённая передача от двигателя к валу I — on или off "
                                                "(по умолчанию); шкивы подбираются с числами зубьев.")),
                            "on|off"};
    QCommandLineOption slip{"slip", toQString(TR("Cli", "Синтез: скольжение ремня, от 0 до 0,05 (по умолчанию 0,02).")),
                            "ε"};
    QCommandLineOption pulleyMin{
        "pulley-min", toQString(TR("Cli", "Синтез: наименьший диаметр ведущего шкива d1, мм (по умолчанию 100).")),
        toQString(TR("Cli", "ММ"))};
    // Together with --pulley-min this bounds the belt's reduction: with 100 mm and 400 mm it
    // cannot go beyond 1 to 4 before slip.
    QCommandLineOption pulleyMax{
        "pulley-max", toQString(TR("Cli", "Синтез: наибольший диаметр ведомого шкива d2, мм (по умолчанию 400).")),
        toQString(TR("Cli", "ММ"))};
    // The speed count is the product of the group sizes: 3(1)·2(3)·2(6) gives 3 * 2 * 2 = 12, and
    // the numbers in brackets do not enter into it. It replaces a structure, so it is in
    // singleSynthesisSettings() and not among the settings the explorer shares.
    QCommandLineOption formula{
        "formula",
        toQString(TR("Cli", "Синтез по структурной формуле вместо разложения и варианта, например "
                            "«3(1)·2(3)·2(6)» или «2эл(3)·3(1)·2(6)»: группы от двигателя, между ними «·», «x», "
                            "«*» или ничего; число скоростей — Z формулы.")),
        toQString(TR("Cli", "ФОРМУЛА"))};
    // Values from the file are a base that explicit options override, so the reader has to tell an
    // option that was given from one left at its default.
    QCommandLineOption design{"design",
                              toQString(TR("Cli", "Взять исходные данные и настройки синтеза из файла проекта .mirtal; "
                                                  "параметры, заданные явно, заменяют их.")),
                              toQString(TR("Cli", "ФАЙЛ"))};
    QCommandLineOption saveDesign{
        "save-design",
        toQString(TR("Cli", "Записать исходные данные и настройки синтеза (с заменами) в файл "
                            "проекта .mirtal.")),
        toQString(TR("Cli", "ФАЙЛ"))};
    QCommandLineOption synthesisReport{"synthesis-report",
                                       toQString(TR("Cli", "Записать отчёт о синтезе передач в файл PDF (A4).")),
                                       toQString(TR("Cli", "ФАЙЛ.pdf"))};
    QCommandLineOption designReport{
        "design-report",
        toQString(TR("Cli", "Записать отчёт о проекте (кинематический расчёт и расчёт на прочность) в файл "
                            "PDF (A4) или OpenDocument .odt, по расширению.")),
        toQString(TR("Cli", "ФАЙЛ.pdf|.odt"))};
    QCommandLineOption chart{
        "chart",
        toQString(TR("Cli", "Нарисовать график частот вращения синтеза с подписями в файл .svg, .png или "
                            ".pdf.")),
        toQString(TR("Cli", "ФАЙЛ"))};
    QCommandLineOption scheme{
        "scheme", toQString(TR("Cli", "Нарисовать кинематическую схему синтеза в файл .svg, .png или .pdf.")),
        toQString(TR("Cli", "ФАЙЛ"))};
    // A switch, and so not part of strengthSettings(). In modes() the single run lists both the
    // switch and the settings, the explorer the settings alone.
    QCommandLineOption strength{
        "strength",
        toQString(TR("Cli", "Добавить к синтезу (или к --teeth) расчёт на прочность: мощности и моменты валов, "
                            "модули групп, межосевые расстояния, ширины колёс и диаметры валов; мощность "
                            "двигателя 7,5 кВт."))};
    QCommandLineOption etaBelt{
        "eta-belt", toQString(TR("Cli", "Прочность: КПД ремённой передачи, от 0,8 до 1 (по умолчанию 0,96).")), "X"};
    QCommandLineOption etaGear{
        "eta-gear", toQString(TR("Cli", "Прочность: КПД зубчатой пары, от 0,8 до 1 (по умолчанию 0,98).")), "X"};
    QCommandLineOption etaBearings{
        "eta-bearings", toQString(TR("Cli", "Прочность: КПД подшипников вала, от 0,8 до 1 (по умолчанию 0,99).")),
        "X"};
    // For speeds from 40 to 2000 the range is 50: the cube root is about 3.68 and gives some 147
    // rpm, the fourth root about 2.66 and some 106 rpm. The lower design speed means a larger
    // torque for the same power.
    QCommandLineOption designSpeed{
        "design-speed",
        toQString(TR("Cli", "Прочность: расчётная частота nр = t1·(tZ/t1)^(1/3) — third (по умолчанию, "
                            "универсальные и токарные станки) или ^(1/4) — quarter.")),
        "third|quarter"};
    // Sets the face width from the module: with the default 8 a module of 2.5 mm gives a wheel 20
    // mm wide.
    QCommandLineOption psi{"psi",
                           toQString(TR("Cli", "Прочность: коэффициент ширины колеса ψm = b/m, от 4 до 16 (по "
                                               "умолчанию 8).")),
                           "X"};
    QCommandLineOption kf{
        "kf", toQString(TR("Cli", "Прочность: коэффициент нагрузки при изгибе KF, от 1 до 3 (по умолчанию 1,4).")),
        "X"};
    QCommandLineOption kh{
        "kh", toQString(TR("Cli", "Прочность: коэффициент контактной нагрузки KH, от 1 до 3 (по умолчанию 1,3).")),
        "X"};
    QCommandLineOption material{
        "material",
        toQString(TR("Cli", "Прочность: материал колёс — 40x-improved (40Х, улучшение 270 HB, по умолчанию), "
                            "40x-induction (40Х, закалка ТВЧ 48 HRC) или 20x-case-hardened (20Х, цементация "
                            "59 HRC).")),
        toQString(TR("Cli", "МАТЕРИАЛ"))};
    // Goes in a pair with --sigma-f, and the two stand in for --material. The parser does not
    // enforce this, as each option is independent to it.
    QCommandLineOption sigmaH{
        "sigma-h",
        toQString(TR("Cli", "Прочность: своё допускаемое контактное напряжение [σ]H, МПа, от 100 до 2000; "
                            "вместе с --sigma-f вместо --material.")),
        toQString(TR("Cli", "МПа"))};
    QCommandLineOption sigmaF{
        "sigma-f",
        toQString(TR("Cli", "Прочность: своё допускаемое напряжение изгиба [σ]F, МПа, от 50 до 1000.")),
        toQString(TR("Cli", "МПа"))};
    QCommandLineOption tau{
        "tau", toQString(TR("Cli", "Прочность: допускаемое напряжение кручения валов [τ], МПа, от 10 до 40 (по "
                                   "умолчанию 20).")),
        toQString(TR("Cli", "МПа"))};
    QCommandLineOption leastModule{
        "least-module", toQString(TR("Cli", "Прочность: наименьший модуль, мм, от 1 до 20 (по умолчанию 1,5).")),
        toQString(TR("Cli", "ММ"))};
    // The comma is part of the value: "1,2" is one argument naming both rows, not a decimal
    // number.
    QCommandLineOption moduleRows{
        "module-rows",
        toQString(TR("Cli", "Прочность: стандартные модули — 1 (первый ряд, по умолчанию) или 1,2 (первый и "
                            "второй ряды).")),
        "1|1,2"};
    // Of the lists in modes(), the explorer's alone has it, since a single run has nothing to put
    // in order.
    QCommandLineOption rank{
        "rank",
        toQString(TR("Cli", "Подбор варианта с синтезом: порядок — deviation (наименьшее отклонение, по "
                            "умолчанию) или centres (наименьшая сумма межосевых расстояний).")),
        "deviation|centres"};

    // The full list, from which all() and so the help text are made. An option declared above but
    // left out here is missing from both. The order is the order of the help lines, with the
    // strength settings and then --rank at the end.
    QList<const QCommandLineOption*> each() const
    {
        // The type is spelled out because a bare braced list cannot be an operand of +. The method
        // is const, so &rank is a pointer to const and QList{&rank} deduces the same element type
        // as the rest.
        return QList<const QCommandLineOption*>{&help,    &version,   &lang,       &in,    &min,    &speeds,     &ratio,           &decomposition,
                &variant, &json,      &check,      &batch, &list,   &explore,    &catalogue,       &diagrams,
                &size,    &report,    &synthesize, &zmin,  &maxSum, &targets,    &constantPair,    &box,
                &split,   &objective, &blockGap,   &teeth, &motorPower, &motorSpeeds, &belt, &slip,
                &pulleyMin, &pulleyMax, &formula, &design, &saveDesign, &synthesisReport, &chart, &scheme,
                &strength, &designReport} +
               strengthSettings() + QList{&rank};
    }
    // What only the strength sizing reads.
    QList<const QCommandLineOption*> strengthSettings() const
    {
        // each() and modes() both take this list as it is, so a new strength setting has to be
        // declared and added here, and nowhere else.
        return {&etaBelt, &etaGear, &etaBearings, &designSpeed, &psi,         &kf,
                &kh,      &material, &sigmaH,     &sigmaF,      &leastModule, &moduleRows, &tau};
    }
    // What only a synthesis reads.
    QList<const QCommandLineOption*> synthesisSettings() const
    {
        // Shared by the explorer and the single run. Unlike the strength settings these are also
        // written out by hand in each(), so a new one goes into both places. --synthesize is left
        // out because it is the switch, and modes() puts it in front.
        return {&zmin,       &maxSum,      &targets, &constantPair, &box,       &split,    &objective,
                &blockGap, &motorPower, &motorSpeeds, &belt, &slip, &pulleyMin, &pulleyMax};
    }
    // What only a single run's synthesis reads: the explorer sweeps the catalogue's structures.
    QList<const QCommandLineOption*> singleSynthesisSettings() const { return {&formula}; }
    // What only a single run's synthesis writes.
    QList<const QCommandLineOption*> synthesisExports() const { return {&synthesisReport, &chart, &scheme, &designReport}; }
    // What draws, and so needs the drawing module and a GUI application.
    QList<const QCommandLineOption*> drawing() const { return QList{&diagrams, &report} + synthesisExports(); }
    // Returns copies, which is what QCommandLineParser::addOptions takes. A copy does not have the
    // address of its member, so code that compares an option with the pointers in modes() must
    // start from each().
    QList<QCommandLineOption> all() const
    {
        QList<QCommandLineOption> options;
        for (const QCommandLineOption* option : each())
            options << *option;
        return options;
    }

    // A mode with every option it reads; any other option given with it would
    // be silently ignored.
    struct Mode {
        // The switch that selects the mode is not repeated in reads, so a check for stray options
        // has to let it through separately. The same holds for --help, --version and --lang, which
        // are in no mode's list.
        const QCommandLineOption* option;  // nullptr for the single run
        QList<const QCommandLineOption*> reads;
    };
    // The single run stands last: a scan that takes the first mode whose switch was given can fall
    // through to it when none was.
    QList<Mode> modes() const
    {
        const QList<const QCommandLineOption*> synthesis = QList{&synthesize} + synthesisSettings();
        // The explorer goes through structures by itself, so --decomposition, --variant, --formula
        // and --teeth are absent from its list. With --explore --variant 1-3-2, for example, a
        // search of reads does not find --variant, and the caller can report it.
        return {{&explore, QList{&in, &min, &speeds, &ratio, &catalogue, &json, &rank} + synthesis + strengthSettings()},
                {&batch, {&check, &json}},
                {&list, {&catalogue}},
                {nullptr, QList{&in, &min, &speeds, &ratio, &decomposition, &variant, &json, &check, &diagrams, &size,
                                &report, &design, &saveDesign, &teeth, &strength} +
                              synthesis + singleSynthesisSettings() + synthesisExports() + strengthSettings()}};
    }
};

// "--name", "-h" for a one-letter name.
QString dashed(const QString& name);
// Uses the last of the option's names, so for the help option with the names h and help it gives
// "--help" and not "-h". The option must have at least one name.
QString dashed(const QCommandLineOption& option);

// The text of --help.
std::string helpText(const Options& options);

}  // namespace mirtal::cli
