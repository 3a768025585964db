<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>Application</name>
    <message>
        <source>Мирталь</source>
        <translation>Mirtal</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>язык %1 не предлагается; есть: %2</source>
        <translation>language %1 is not offered; there are: %2</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>Все файлы (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Проекты «Мирталь» (*.mirtal)</source>
        <translation>Mirtal designs (*.mirtal)</translation>
    </message>
    <message>
        <source>Открыть проект</source>
        <translation>Open Design</translation>
    </message>
    <message>
        <source>Сохранить проект</source>
        <translation>Save Design</translation>
    </message>
    <message>
        <source>Экспорт таблиц</source>
        <translation>Export Tables</translation>
    </message>
    <message>
        <source>Таблицы CSV (*.csv)</source>
        <translation>CSV tables (*.csv)</translation>
    </message>
    <message>
        <source>Сохранить отчёт о синтезе</source>
        <translation>Save Synthesis Report</translation>
    </message>
    <message>
        <source>Документы PDF (*.pdf)</source>
        <translation>PDF documents (*.pdf)</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>Мирталь</source>
        <translation>Mirtal</translation>
    </message>
</context>
<context>
    <name>ProgramOptions</name>
    <message>
        <source>после --lang нужен язык: %1</source>
        <translation>the option --lang needs a language: %1</translation>
    </message>
    <message>
        <source>язык %1 не предлагается; есть: %2</source>
        <translation>language %1 is not offered; there are: %2</translation>
    </message>
    <message>
        <source>неизвестный параметр %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>лишний аргумент %1</source>
        <translation>unexpected argument %1</translation>
    </message>
    <message>
        <source>Использование: mirtal [параметры] [ФАЙЛ.mirtal]
Окно кинематического расчёта коробки скоростей (подач) станка.

Параметры:
  -h, --help    Показать эту справку.
  --version     Показать версию программы.
  --lang ЯЗЫК   Язык окна на этот запуск: ru или en (без него — язык,
                выбранный в меню «Вид → Язык», иначе язык системы).

ФАЙЛ.mirtal — файл проекта, который окно откроет при запуске.
Принимаются и параметры Qt, например -platform offscreen или -style Fusion.
Тот же расчёт из командной строки: mirtal-calc --help.
</source>
        <translation>Usage: mirtal [options] [FILE.mirtal]
The window for the kinematic design of a machine-tool speed (feed) box.

Options:
  -h, --help    Show this help.
  --version     Show the program&apos;s version.
  --lang LANG   The window&apos;s language for this run: ru or en (without it, the
                language chosen in View → Language, else the system&apos;s).

FILE.mirtal is a design file for the window to open at start.
Qt&apos;s options are accepted too, such as -platform offscreen or -style Fusion.
The same calculation from the command line: mirtal-calc --help.
</translation>
    </message>
    <message>
        <source>mirtal (Мирталь) %1
</source>
        <translation>mirtal (Mirtal) %1
</translation>
    </message>
    <message>
        <source>Справка: mirtal --help</source>
        <translation>Help: mirtal --help</translation>
    </message>
    <message>
        <source>Мирталь: нет дисплея. Запустите программу на рабочем столе (или без экрана: xvfb-run mirtal).
</source>
        <translation>Mirtal: no display. Start the program on a desktop (or without a screen: xvfb-run mirtal).
</translation>
    </message>
</context>
<context>
    <name>TablesCsv</name>
    <message>
        <source>Исходные данные:</source>
        <translation>Input data:</translation>
    </message>
    <message>
        <source>Настройки синтеза:</source>
        <translation>Synthesis settings:</translation>
    </message>
    <message>
        <source>Распределение редукции: %1</source>
        <translation>Split of the reduction: %1</translation>
    </message>
    <message>
        <source>по умолчанию</source>
        <translation>default</translation>
    </message>
    <message>
        <source>Исходные данные на странице изменены после расчёта: таблицы рассчитаны по данным выше.</source>
        <translation>The input data on the page have been changed since the calculation: the tables are of the data above.</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Внутренняя ошибка программы: %1</source>
        <translation>Internal error of the program: %1</translation>
    </message>
    <message>
        <source>Ошибка!<byte value="xd"/>Не удалось начать печать!</source>
        <translation>Error!<byte value="xd"/>Printing could not be started!</translation>
    </message>
    <message>
        <source>Ошибка! В каталоге нет разложений для числа скоростей %1!</source>
        <translation>Error! The catalogue has no decompositions for %1 speeds!</translation>
    </message>
    <message>
        <source>Ошибка! Разложения %1 нет в списке!</source>
        <translation>Error! The decomposition %1 is not in the list!</translation>
    </message>
    <message>
        <source>Ошибка! Структурного варианта %1 нет в списке!</source>
        <translation>Error! The structural variant %1 is not in the list!</translation>
    </message>
    <message>
        <source>Сохранить изменения?</source>
        <translation>Save the changes?</translation>
    </message>
    <message>
        <source>Сохранить изменения в файле %1?</source>
        <translation>Save the changes to the file %1?</translation>
    </message>
    <message>
        <source>Ошибка! Файла «%1» больше нет.<byte value="xd"/>Он убран из списка последних файлов.</source>
        <translation>Error! The file «%1» no longer exists.<byte value="xd"/>It has been removed from the recent files.</translation>
    </message>
    <message>
        <source>в списке «Число скоростей» нет %1</source>
        <translation>the list «Number of speeds» has no %1</translation>
    </message>
    <message>
        <source>разложение %1 задано без числа скоростей</source>
        <translation>the decomposition %1 is given without a number of speeds</translation>
    </message>
    <message>
        <source>в списке показателей прогрессии нет %1</source>
        <translation>the list of progression ratios has no %1</translation>
    </message>
    <message>
        <source>в каталоге нет разложения %1 для числа скоростей %2</source>
        <translation>the catalogue has no decomposition %1 for %2 speeds</translation>
    </message>
    <message>
        <source>структурный вариант %1 задан без разложения</source>
        <translation>the structural variant %1 is given without a decomposition</translation>
    </message>
    <message>
        <source>в каталоге нет структурного варианта %1 для разложения %2</source>
        <translation>the catalogue has no structural variant %1 for the decomposition %2</translation>
    </message>
    <message>
        <source>Ошибка!<byte value="xd"/>Нет результатов для экспорта!</source>
        <translation>Error!<byte value="xd"/>There are no results to export!</translation>
    </message>
</context>
<context>
    <name>WriteFailure</name>
    <message>
        <source>содержимое файла не удалось составить полностью</source>
        <translation>the content of the file could not be made complete</translation>
    </message>
    <message>
        <source>с номером %1</source>
        <translation>number %1</translation>
    </message>
    <message>
        <source>нет такой папки</source>
        <translation>there is no such folder</translation>
    </message>
    <message>
        <source>часть пути не является папкой</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>нет прав на запись в эту папку</source>
        <translation>there is no permission to write to this folder</translation>
    </message>
    <message>
        <source>папка на диске, доступном только для чтения</source>
        <translation>the folder is on a read-only disk</translation>
    </message>
    <message>
        <source>на диске нет места</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>исчерпана дисковая квота</source>
        <translation>the disk quota is used up</translation>
    </message>
    <message>
        <source>файл больше разрешённого процессу размера</source>
        <translation>the file is larger than the process may write</translation>
    </message>
    <message>
        <source>слишком длинное имя файла</source>
        <translation>the file name is too long</translation>
    </message>
    <message>
        <source>слишком много символических ссылок в пути</source>
        <translation>there are too many symbolic links in the path</translation>
    </message>
    <message>
        <source>это папка</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>ошибка ввода-вывода на диске</source>
        <translation>an input/output error on the disk</translation>
    </message>
    <message>
        <source>открыто слишком много файлов</source>
        <translation>too many files are open</translation>
    </message>
    <message>
        <source>не хватает памяти</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>системная ошибка %1 (%2)</source>
        <translation>system error %1 (%2)</translation>
    </message>
    <message>
        <source>это файл устройства, он не заменяется</source>
        <translation>it is a device file, which is never replaced</translation>
    </message>
    <message>
        <source>это канал (FIFO), он не заменяется</source>
        <translation>it is a pipe (FIFO), which is never replaced</translation>
    </message>
    <message>
        <source>это сокет, он не заменяется</source>
        <translation>it is a socket, which is never replaced</translation>
    </message>
    <message>
        <source>это не обычный файл, он не заменяется</source>
        <translation>it is no regular file, so it is not replaced</translation>
    </message>
    <message>
        <source>его прежних владельца (пользователь %1) и группу (%2) сохранить не удалось</source>
        <translation>its former owner (user %1) and group (%2) could not be kept</translation>
    </message>
    <message>
        <source>его прежнего владельца (пользователь %1) сохранить не удалось</source>
        <translation>its former owner (user %1) could not be kept</translation>
    </message>
    <message>
        <source>его прежнюю группу (%1) сохранить не удалось</source>
        <translation>its former group (%1) could not be kept</translation>
    </message>
</context>
<context>
    <name>WriteReport</name>
    <message>
        <source>Ошибка! Файл %1 не сохранён: %2.</source>
        <translation>Error! The file %1 was not saved: %2.</translation>
    </message>
    <message>
        <source>Ошибка! Файл %1 не записан: %2.</source>
        <translation>Error! The file %1 was not written: %2.</translation>
    </message>
    <message>
        <source>Файл %1 сохранён, но %2.</source>
        <translation>The file %1 was saved, but %2.</translation>
    </message>
    <message>
        <source>Файл %1 записан, но %2.</source>
        <translation>The file %1 was written, but %2.</translation>
    </message>
    <message>
        <source>Файл на диске остался прежним.</source>
        <translation>The file on the disk is as it was.</translation>
    </message>
</context>
<context>
    <name>mirtal::MessageBoxes</name>
    <message>
        <source>Да</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>mirtal::TAboutBox</name>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Мирталь</source>
        <translation>Mirtal</translation>
    </message>
    <message>
        <source>Версия номер 1.0</source>
        <translation>Version 1.0</translation>
    </message>
    <message>
        <source>Программа позволяет расчитывать коробки скоростей (подач), печатать результаты расчета.</source>
        <translation>The program calculates speed (feed) boxes and prints the results of the calculation.</translation>
    </message>
</context>
<context>
    <name>mirtal::TCheckDialog</name>
    <message>
        <source>Проверка передач</source>
        <translation>Design Check</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>mirtal::TExplorerDialog</name>
    <message>
        <source>Enter или кнопка «Рассчитать» на рассчитанном варианте переносит его разложение и структурный вариант в исходные данные и выполняет расчёт; двойной щелчок открывает синтез передач варианта. Варианты упорядочены по результату синтеза. Серым показаны варианты, которые рассчитать нельзя, с причиной, и «—» в столбцах синтеза, если синтез невозможен; «*» — сумма зубьев группы взята вне допуска. Щелчок по заголовку сортирует таблицу.</source>
        <translation>Enter or «Calculate» on a calculated design puts its decomposition and structural variant into the input data and calculates it; a double click opens the tooth synthesis of the design. The designs are ranked by their synthesis. Designs that cannot be calculated are grey, with the reason, and «—» in the synthesis columns where the synthesis is impossible; «*» marks a group whose tooth sum was taken outside the tolerance. A click on a column header sorts the table.</translation>
    </message>
    <message>
        <source>%v из %m</source>
        <translation>%v of %m</translation>
    </message>
    <message>
        <source>Прервать</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Рассчитать</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Перебор вариантов: %1…</source>
        <translation>Exploring %1 designs…</translation>
    </message>
    <message>
        <source>Перебор прерван: рассчитано %1 из %2. </source>
        <translation>Exploration stopped: %1 of %2 calculated. </translation>
    </message>
    <message>
        <source>рассчитан.</source>
        <translation>calculated.</translation>
    </message>
    <message>
        <source>рассчитан. %1</source>
        <translation>calculated. %1</translation>
    </message>
</context>
<context>
    <name>mirtal::TForm1</name>
    <message>
        <source>Примеры</source>
        <translation>Examples</translation>
    </message>
    <message>
        <source>Открыть…</source>
        <translation>Open…</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Сохранить как…</source>
        <translation>Save As…</translation>
    </message>
    <message>
        <source>Экспорт таблиц…</source>
        <translation>Export Tables…</translation>
    </message>
    <message>
        <source>Предварительный просмотр</source>
        <translation>Print Preview</translation>
    </message>
    <message>
        <source>проект</source>
        <translation>design</translation>
    </message>
    <message>
        <source>Мирталь</source>
        <translation>Mirtal</translation>
    </message>
    <message>
        <source>%1 — Мирталь</source>
        <translation>%1 — Mirtal</translation>
    </message>
    <message>
        <source>результаты</source>
        <translation>results</translation>
    </message>
    <message>
        <source>&amp;Вид</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>1,06 - вспомогательное</source>
        <translation>1.06 - auxiliary</translation>
    </message>
    <message>
        <source>1,12 - автоматы</source>
        <translation>1.12 - automatic machines</translation>
    </message>
    <message>
        <source>1,26 - универсальные</source>
        <translation>1.26 - general-purpose</translation>
    </message>
    <message>
        <source>1,41 - универсальные</source>
        <translation>1.41 - general-purpose</translation>
    </message>
    <message>
        <source>1,56 - простые станки</source>
        <translation>1.56 - simple machines</translation>
    </message>
    <message>
        <source>1,78 - простые станки</source>
        <translation>1.78 - simple machines</translation>
    </message>
    <message>
        <source>Частота вращения на входе коробки скоростей (подач), об/мин</source>
        <translation>Input speed of the speed (feed) box, rpm</translation>
    </message>
    <message>
        <source>Минимальная частота вращения на выходе коробки скоростей (подач), об/мин</source>
        <translation>Minimum output speed of the speed (feed) box, rpm</translation>
    </message>
    <message>
        <source>Число скоростей</source>
        <translation>Number of speeds</translation>
    </message>
    <message>
        <source>Показатель геометрической прогресии для коробки скоростей (подач)</source>
        <translation>Progression ratio φ of the speed (feed) box</translation>
    </message>
    <message>
        <source>Разложение скоростей по ступеням коробки скоростей (подач)</source>
        <translation>Decomposition of the speeds into the transmission groups of the speed (feed) box</translation>
    </message>
    <message>
        <source>Структурный вариант</source>
        <translation>Structural variant</translation>
    </message>
    <message>
        <source>Расчет</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Исходные данные</source>
        <translation>Input data</translation>
    </message>
    <message>
        <source>Графики скоростей</source>
        <translation>Speed diagrams</translation>
    </message>
    <message>
        <source>Результаты расчета</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Частоты вращения:</source>
        <translation>Output speeds:</translation>
    </message>
    <message>
        <source>Числа зубьев для зубчатых колес:</source>
        <translation>Tooth numbers of the gears:</translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Печать результатов</source>
        <translation>Print Results</translation>
    </message>
    <message>
        <source>Настройка принтера</source>
        <translation>Printer Setup</translation>
    </message>
    <message>
        <source>Вы&amp;ход</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Сервис</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>Проверка передач</source>
        <translation>Design Check</translation>
    </message>
    <message>
        <source>Подбор варианта</source>
        <translation>Variant Explorer</translation>
    </message>
    <message>
        <source>Синтез передач</source>
        <translation>Tooth Synthesis</translation>
    </message>
    <message>
        <source>&amp;Помощь</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
</context>
<context>
    <name>mirtal::TRangeSpinBox</name>
    <message>
        <source>Допустимо %1</source>
        <translation>Allowed: %1</translation>
    </message>
    <message>
        <source>от %1 до %2</source>
        <translation>from %1 to %2</translation>
    </message>
</context>
</TS>
