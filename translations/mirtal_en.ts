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
    <name>Balance</name>
    <message>
        <source>n%1 = %2 = %3 об/мин, %4</source>
        <translation>n%1 = %2 = %3 rpm, %4</translation>
    </message>
</context>
<context>
    <name>Calc</name>
    <message>
        <source>Для группы %1 ни одна сумма зубьев от %2 до %3 не укладывается в допуск передаточного отношения; взята сумма %4 с наименьшим отклонением %5.</source>
        <translation>For group %1 no tooth sum from %2 to %3 keeps the ratios within tolerance; the sum %4 with the least deviation %5 is taken.</translation>
    </message>
    <message>
        <source>Показатель прогрессии %1 должен быть больше 1</source>
        <translation>The progression ratio %1 must be greater than 1</translation>
    </message>
    <message>
        <source>Число скоростей %1 должно быть от 1 до %2</source>
        <translation>The number of speeds %1 must be from 1 to %2</translation>
    </message>
    <message>
        <source>Разложение «%1» не содержит ни одной группы</source>
        <translation>The decomposition “%1” has no group</translation>
    </message>
    <message>
        <source>Ошибка! Разложение %1 даёт %2 скоростей, а не %3!</source>
        <translation>Error! The decomposition %1 gives %2 speeds, not %3!</translation>
    </message>
    <message>
        <source>частоту вращения на входе</source>
        <translation>the input speed</translation>
    </message>
    <message>
        <source>минимальную частоту вращения на выходе</source>
        <translation>the minimum output speed</translation>
    </message>
    <message>
        <source>число скоростей</source>
        <translation>the number of speeds</translation>
    </message>
    <message>
        <source>показатель геометрической прогрессии</source>
        <translation>the progression ratio</translation>
    </message>
    <message>
        <source>разложение скоростей по ступеням</source>
        <translation>the decomposition of the speeds into groups</translation>
    </message>
    <message>
        <source>структурный вариант</source>
        <translation>the structural variant</translation>
    </message>
    <message>
        <source>Ошибка! Для %1 укажите: %2!</source>
        <translation>Error! To %1, enter %2!</translation>
    </message>
    <message>
        <source>Ошибка ввода частоты вращения!</source>
        <translation>Error in the speed entered!</translation>
    </message>
    <message>
        <source>Ошибка! Выберите значение из списка!</source>
        <translation>Error! Choose a value from the list!</translation>
    </message>
    <message>
        <source>Ошибка! Конструкция невозможна!<byte value="xd"/>Нарушено ограничение на передаточноеотношение: 1/4&lt;=i&lt;=2!</source>
        <translation>Error! The design is impossible!<byte value="xd"/>The limit on the gear ratio is broken: 1/4&lt;=i&lt;=2!</translation>
    </message>
    <message>
        <source>Разложение %1 содержит больше %2 групп</source>
        <translation>The decomposition %1 has more than %2 groups</translation>
    </message>
    <message>
        <source>Структурный вариант %1 содержит больше %2 групп</source>
        <translation>The structural variant %1 has more than %2 groups</translation>
    </message>
    <message>
        <source>Структурный вариант %1 задаёт порядок %2 групп, а в разложении %3 их %4</source>
        <translation>The structural variant %1 orders %2 groups, but the decomposition %3 has %4</translation>
    </message>
    <message>
        <source>Характеристика группы %1 разложения %2 больше 32767</source>
        <translation>The characteristic of group %1 of the decomposition %2 is greater than 32767</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>Не удаётся прочитать файл «%1»!<byte value="xd"/>Обратитесь к разработчику!</source>
        <translation>The file “%1” cannot be read!<byte value="xd"/>Contact the developer!</translation>
    </message>
    <message>
        <source>Файл «%1» не является обычным файлом!<byte value="xd"/>Обратитесь к разработчику!</source>
        <translation>The file “%1” is not a regular file!<byte value="xd"/>Contact the developer!</translation>
    </message>
    <message>
        <source>Файл «%1» больше 1 МиБ: файл каталога не бывает таким большим!<byte value="xd"/>Обратитесь к разработчику!</source>
        <translation>The file “%1” is larger than 1 MiB: a catalogue file is never that large!<byte value="xd"/>Contact the developer!</translation>
    </message>
    <message>
        <source>Нет нескольких файлов!<byte value="xd"/>Обратитесь к разработчику!</source>
        <translation>Some files are missing!<byte value="xd"/>Contact the developer!</translation>
    </message>
    <message>
        <source>Нет файлов каталога «%1» и «%2» ни в рабочей папке %3, а папку установки программа не знает!<byte value="xd"/>Обратитесь к разработчику!</source>
        <translation>The catalogue files “%1” and “%2” are not in the working folder %3, and the program does not know its installation folder!<byte value="xd"/>Contact the developer!</translation>
    </message>
    <message>
        <source>Нет файлов каталога «%1» и «%2» ни в рабочей папке %3, ни в папке установки программы %4!<byte value="xd"/>Обратитесь к разработчику!</source>
        <translation>The catalogue files “%1” and “%2” are neither in the working folder %3 nor in the program&apos;s installation folder %4!<byte value="xd"/>Contact the developer!</translation>
    </message>
</context>
<context>
    <name>CatalogueCheck</name>
    <message>
        <source>пустая строка вместо элемента</source>
        <translation>an empty line instead of an item</translation>
    </message>
    <message>
        <source>после последней цифры стоит лишний символ</source>
        <translation>an extra character after the last digit</translation>
    </message>
    <message>
        <source>на месте %1 должна стоять цифра</source>
        <translation>position %1 must hold a digit</translation>
    </message>
    <message>
        <source>больше %1 групп</source>
        <translation>more than %1 groups</translation>
    </message>
    <message>
        <source>ожидалось %1 чисел, а их %2</source>
        <translation>%1 numbers expected, but there are %2</translation>
    </message>
    <message>
        <source>за ключом %1 нет строки «*»: блок не будет найден</source>
        <translation>no line “*” after the key %1: the block will not be found</translation>
    </message>
    <message>
        <source>ключ %1 длиннее двух символов: в список чисел скоростей он не попадёт</source>
        <translation>the key %1 is longer than two characters: it will not be in the list of numbers of speeds</translation>
    </message>
    <message>
        <source>ключ %1 повторяется: выбор всегда возьмёт блок из строки %2</source>
        <translation>the key %1 is repeated: the choice always takes the block of line %2</translation>
    </message>
    <message>
        <source>ключ %1 не является числом скоростей от 1 до %2</source>
        <translation>the key %1 is not a number of speeds from 1 to %2</translation>
    </message>
    <message>
        <source>в блоке %1 нет ни одного разложения</source>
        <translation>the block %1 has no decomposition</translation>
    </message>
    <message>
        <source>разложение %1: %2</source>
        <translation>decomposition %1: %2</translation>
    </message>
    <message>
        <source>разложение %1 не даёт %2 скоростей</source>
        <translation>the decomposition %1 does not give %2 speeds</translation>
    </message>
    <message>
        <source>нет ни одного блока чисел скоростей</source>
        <translation>no block of numbers of speeds</translation>
    </message>
    <message>
        <source>%1 стоит сразу под строкой «*» и попадёт в список чисел скоростей, но выбор ничего не изменит</source>
        <translation>%1 stands right below a line “*” and will be in the list of numbers of speeds, but choosing it changes nothing</translation>
    </message>
    <message>
        <source>%1 стоит сразу под строкой «*» и попадёт в список чисел скоростей, а выбор возьмёт блок из строки %2</source>
        <translation>%1 stands right below a line “*” and will be in the list of numbers of speeds, and choosing it takes the block of line %2</translation>
    </message>
    <message>
        <source>нет блока вариантов для %1 групп</source>
        <translation>no block of variants for %1 groups</translation>
    </message>
    <message>
        <source>в блоке %1 нет ни одного варианта</source>
        <translation>the block %1 has no variant</translation>
    </message>
    <message>
        <source>вариант %1: %2</source>
        <translation>variant %1: %2</translation>
    </message>
</context>
<context>
    <name>Check</name>
    <message>
        <source>да</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Допустимое отклонение: %1</source>
        <translation>Permitted deviation: %1</translation>
    </message>
    <message>
        <source>Сочетаний передач %1, больше %2: частоты вращения не проверены.</source>
        <translation>%1 combinations of gear pairs, more than %2: the speeds are not checked.</translation>
    </message>
    <message>
        <source>валы %1, строка %2, %3 = %4</source>
        <translation>shafts %1, row %2, %3 = %4</translation>
    </message>
    <message>
        <source>валы %1: %2</source>
        <translation>shafts %1: %2</translation>
    </message>
    <message>
        <source>Тройные блоки с разницей зубьев меньше %1:</source>
        <translation>Triple blocks with a tooth difference below %1:</translation>
    </message>
    <message>
        <source>валы %1, пары %2: Z1 = %3 и %4</source>
        <translation>shafts %1, pairs %2: Z1 = %3 and %4</translation>
    </message>
    <message>
        <source>Проверка передач:</source>
        <translation>Design check:</translation>
    </message>
    <message>
        <source>№</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Номинальная</source>
        <translation>Nominal</translation>
    </message>
    <message>
        <source>Стандартная</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Фактическая</source>
        <translation>Actual</translation>
    </message>
    <message>
        <source>Отклонение, %</source>
        <translation>Deviation, %</translation>
    </message>
    <message>
        <source>В допуске</source>
        <translation>Within tolerance</translation>
    </message>
    <message>
        <source>Опасность подрезания зубьев (менее 17 зубьев):</source>
        <translation>Risk of undercut (fewer than 17 teeth):</translation>
    </message>
    <message>
        <source>Диапазон регулирования группы больше 8:</source>
        <translation>Transmission group range above 8:</translation>
    </message>
    <message>
        <source>Проверка передач: расчёт не завершён.</source>
        <translation>Design check: the calculation did not finish.</translation>
    </message>
    <message>
        <source>Проверка передач невозможна: таблица зубьев не соответствует расчёту.</source>
        <translation>The design check is impossible: the tooth table does not match the calculation.</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>язык %1 не предлагается; есть: %2</source>
        <translation>language %1 is not offered; the languages offered: %2</translation>
    </message>
    <message>
        <source>строка длиннее 1 МиБ</source>
        <translation>the line is longer than 1 MiB</translation>
    </message>
    <message>
        <source>не удалось прочитать входные данные пакета</source>
        <translation>could not read the batch input</translation>
    </message>
    <message>
        <source>значение «%1» должно быть строкой</source>
        <translation>the value “%1” must be a string</translation>
    </message>
    <message>
        <source>строка не является JSON: позиция %1: %2</source>
        <translation>the line is not JSON: position %1: %2</translation>
    </message>
    <message>
        <source>ожидался объект JSON</source>
        <translation>a JSON object was expected</translation>
    </message>
    <message>
        <source>значение «synthesize» должно быть true или false</source>
        <translation>the value “synthesize” must be true or false</translation>
    </message>
    <message>
        <source>ключ «%1» задаётся только вместе с «synthesize»: true</source>
        <translation>the key “%1” is given only together with “synthesize”: true</translation>
    </message>
    <message>
        <source>параметры не заданы; их список: mirtal-calc --help</source>
        <translation>no options given; for their list: mirtal-calc --help</translation>
    </message>
    <message>
        <source>не задан параметр %1</source>
        <translation>option not given: %1</translation>
    </message>
    <message>
        <source>не заданы параметры %1</source>
        <translation>options not given: %1</translation>
    </message>
    <message>
        <source>в файле %1 нет структурной сетки: %2</source>
        <translation>the file %1 has no structure diagram: %2</translation>
    </message>
    <message>
        <source>в файле %1 нет графика частот вращения: %2</source>
        <translation>the file %1 has no speed chart: %2</translation>
    </message>
    <message>
        <source>в файле %1 нет графика частот вращения синтеза: размер %2x%3 слишком мал</source>
        <translation>the file %1 has no speed chart of the synthesis: the size %2x%3 is too small</translation>
    </message>
    <message>
        <source>в файле %1 нет кинематической схемы: размер %2x%3 слишком мал</source>
        <translation>the file %1 has no kinematic diagram: the size %2x%3 is too small</translation>
    </message>
    <message>
        <source>mirtal-calc (Мирталь) %1</source>
        <translation>mirtal-calc (Mirtal) %1</translation>
    </message>
    <message>
        <source>в каталоге нет разложений для числа скоростей %1</source>
        <translation>the catalogue has no decompositions for the number of speeds %1</translation>
    </message>
    <message>
        <source>Числа скоростей (%1):</source>
        <translation>Numbers of speeds (%1):</translation>
    </message>
    <message>
        <source>Структурные варианты (%1):</source>
        <translation>Structural variants (%1):</translation>
    </message>
    <message>
        <source>Ошибки каталога:</source>
        <translation>Catalogue errors:</translation>
    </message>
    <message>
        <source>, строка %1</source>
        <translation>, line %1</translation>
    </message>
    <message>
        <source>не хватает памяти</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>нет такого файла</source>
        <translation>no such file</translation>
    </message>
    <message>
        <source>не загружается</source>
        <translation>does not load</translation>
    </message>
    <message>
        <source>нет точки входа модуля рисования</source>
        <translation>no entry point of the drawing module</translation>
    </message>
    <message>
        <source>точка входа модуля рисования не дала модуля</source>
        <translation>the entry point of the drawing module gave no module</translation>
    </message>
    <message>
        <source>не удалось загрузить модуль рисования</source>
        <translation>could not load the drawing module</translation>
    </message>
    <message>
        <source>не удалось загрузить модуль рисования: папка программы неизвестна (система не называет её в /proc/self/exe), а в папке установки его нет</source>
        <translation>could not load the drawing module: the program folder is unknown (the system does not name it in /proc/self/exe), and the module is not in the installation folder</translation>
    </message>
    <message>
        <source>Использование: mirtal-calc [параметры]
Расчёт кинематики коробки скоростей (подач).

Параметры:
</source>
        <translation>Usage: mirtal-calc [options]
Kinematic design of a speed box (feed box).

Options:
</translation>
    </message>
    <message>
        <source>Показать эту справку.</source>
        <translation>Show this help.</translation>
    </message>
    <message>
        <source>Показать версию программы.</source>
        <translation>Show the program version.</translation>
    </message>
    <message>
        <source>Язык текстов: ru (русский) или en (английский); по умолчанию язык локали.</source>
        <translation>Language of the texts: ru (Russian) or en (English); by default the language of the locale.</translation>
    </message>
    <message>
        <source>Частота вращения на входе, об/мин (текст поля ввода).</source>
        <translation>Input speed, rpm (the text of the input field).</translation>
    </message>
    <message>
        <source>ТЕКСТ</source>
        <translation>TEXT</translation>
    </message>
    <message>
        <source>Минимальная частота вращения на выходе, об/мин.</source>
        <translation>Minimum output speed, rpm.</translation>
    </message>
    <message>
        <source>Число скоростей (элемент списка).</source>
        <translation>Number of speeds (an item of the list).</translation>
    </message>
    <message>
        <source>Элемент списка показателя прогрессии, например «1,26 - универсальные».</source>
        <translation>Progression ratio φ, an item of the list or its number, e.g. “1.26”.</translation>
    </message>
    <message>
        <source>Разложение числа скоростей, например «3x2x2».</source>
        <translation>Decomposition of the number of speeds into transmission groups, e.g. “3x2x2”.</translation>
    </message>
    <message>
        <source>Структурный вариант, например «1-3-2».</source>
        <translation>Structural variant (the order of the groups in the structural formula), e.g. “1-3-2”.</translation>
    </message>
    <message>
        <source>Вывести результат одним объектом JSON.</source>
        <translation>Write the result as one JSON object.</translation>
    </message>
    <message>
        <source>Добавить проверку передач: фактические частоты вращения, отклонения, подрезание зубьев, диапазоны групп.</source>
        <translation>Add the check of the gears: actual speeds, deviations, tooth undercut, ranges of the groups.</translation>
    </message>
    <message>
        <source>Читать по одному объекту JSON на строку со стандартного ввода.</source>
        <translation>Read one JSON object per line from the standard input.</translation>
    </message>
    <message>
        <source>Показать каталог вариантов и его ошибки.</source>
        <translation>Show the catalogue of variants and its errors.</translation>
    </message>
    <message>
        <source>Рассчитать для --in, --min, --speeds и --ratio все разложения и структурные варианты каталога и вывести их по рангу.</source>
        <translation>Calculate every decomposition and structural variant of the catalogue for --in, --min, --speeds and --ratio and list them by rank.</translation>
    </message>
    <message>
        <source>Папка с файлами каталога (по умолчанию текущая, а если в ней их нет, папка установки программы).</source>
        <translation>Folder of the catalogue files (by default the current one, or the program&apos;s installation folder if they are not there).</translation>
    </message>
    <message>
        <source>ПАПКА</source>
        <translation>FOLDER</translation>
    </message>
    <message>
        <source>Нарисовать после расчёта структурную сетку и график частот в файл .svg, .png или .pdf.</source>
        <translation>After the calculation draw the structure diagram (grid) and the speed chart into an .svg, .png or .pdf file.</translation>
    </message>
    <message>
        <source>ФАЙЛ</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Размер рисунка для --diagrams, --chart и --scheme в единицах устройства, по умолчанию 455x293.</source>
        <translation>Picture size for --diagrams, --chart and --scheme in device units, by default 455x293.</translation>
    </message>
    <message>
        <source>ШxВ</source>
        <translation>WxH</translation>
    </message>
    <message>
        <source>Записать после расчёта отчёт для печати в файл PDF (A4, 300 точек на дюйм).</source>
        <translation>After the calculation write the printable report into a PDF file (A4, 300 dots per inch).</translation>
    </message>
    <message>
        <source>ФАЙЛ.pdf</source>
        <translation>FILE.pdf</translation>
    </message>
    <message>
        <source>Добавить синтез передач: распределение редукции по группам и числа зубьев, при которых фактические частоты вращения ближе всего к стандартным.</source>
        <translation>Add the gear synthesis: the reduction split over the groups and the tooth numbers that bring the actual speeds closest to the standard ones.</translation>
    </message>
    <message>
        <source>Синтез: наименьшее число зубьев колеса, от 12 до 40 (по умолчанию 18).</source>
        <translation>Synthesis: the least number of teeth of a gear, 12 to 40 (by default 18).</translation>
    </message>
    <message>
        <source>Синтез: наибольшая сумма зубьев пары, до 200 (по умолчанию 120).</source>
        <translation>Synthesis: the largest tooth sum of a pair, up to 200 (by default 120).</translation>
    </message>
    <message>
        <source>Синтез: цели — standard (стандартный ряд R40, по умолчанию) или nominal (ряд расчёта).</source>
        <translation>Synthesis: the targets, standard (the standard series R40, by default) or nominal (the calculated series).</translation>
    </message>
    <message>
        <source>ВИД</source>
        <translation>KIND</translation>
    </message>
    <message>
        <source>Синтез: постоянная передача перед первой группой — on (по умолчанию) или off.</source>
        <translation>Synthesis: a constant pair before the first group, on (by default) or off.</translation>
    </message>
    <message>
        <source>Синтез: коробка скоростей — speed (отношения от 1/4 до 2, по умолчанию) или подач — feed (от 1/5 до 2,8).</source>
        <translation>Synthesis: a speed box, speed (ratios from 1/4 to 2, by default), or a feed box, feed (from 1/5 to 2.8).</translation>
    </message>
    <message>
        <source>Синтез: распределение редукции по группам — auto (по умолчанию) или r1,r2,…</source>
        <translation>Synthesis: the reduction split over the groups, auto (by default) or r1,r2,…</translation>
    </message>
    <message>
        <source>Синтез: что наименьшее — deviation (наибольшее отклонение, по умолчанию) или size (сумма сумм зубьев среди вариантов в допуске).</source>
        <translation>Synthesis: what is least, deviation (the largest deviation, by default) or size (the total of the tooth sums among the variants within tolerance).</translation>
    </message>
    <message>
        <source>ЦЕЛЬ</source>
        <translation>GOAL</translation>
    </message>
    <message>
        <source>Синтез: наименьшая разница в числах зубьев соседних колёс тройного блока, от 0 (без правила) до 10 (по умолчанию 4).</source>
        <translation>Synthesis: the least difference in the tooth numbers of neighbouring gears of a triple sliding (cluster) block, 0 (no rule) to 10 (by default 4).</translation>
    </message>
    <message>
        <source>Свои числа зубьев вместо синтеза: группы через «;» от входа, пары через «,» от медленной, каждая z1/z2, например «50/53; 46/44, 51/39, 56/34; 18/72, 45/45; 18/72, 30/60» (первая лишняя группа — постоянная передача).</source>
        <translation>Own tooth numbers instead of the synthesis: groups separated by “;” from the input, pairs separated by “,” from the slowest, each z1/z2, e.g. “50/53; 46/44, 51/39, 56/34; 18/72, 45/45; 18/72, 30/60” (a first extra group is the constant pair).</translation>
    </message>
    <message>
        <source>ЗУБЬЯ</source>
        <translation>TEETH</translation>
    </message>
    <message>
        <source>Взять исходные данные и настройки синтеза из файла проекта .mirtal; параметры, заданные явно, заменяют их.</source>
        <translation>Take the input data and the synthesis settings from a .mirtal design file; options given explicitly replace them.</translation>
    </message>
    <message>
        <source>Записать исходные данные и настройки синтеза (с заменами) в файл проекта .mirtal.</source>
        <translation>Write the input data and the synthesis settings (with the replacements) into a .mirtal design file.</translation>
    </message>
    <message>
        <source>Записать отчёт о синтезе передач в файл PDF (A4).</source>
        <translation>Write the report of the gear synthesis into a PDF file (A4).</translation>
    </message>
    <message>
        <source>Нарисовать график частот вращения синтеза с подписями в файл .svg, .png или .pdf.</source>
        <translation>Draw the speed chart (ray diagram) of the synthesis with its labels into an .svg, .png or .pdf file.</translation>
    </message>
    <message>
        <source>Нарисовать кинематическую схему синтеза в файл .svg, .png или .pdf.</source>
        <translation>Draw the kinematic diagram of the synthesis into an .svg, .png or .pdf file.</translation>
    </message>
    <message>
        <source>Частоты вращения:</source>
        <translation>Speeds:</translation>
    </message>
    <message>
        <source>Числа зубьев для зубчатых колес:</source>
        <translation>Tooth numbers of the gears:</translation>
    </message>
    <message>
        <source>рисунок PNG %1x%2 больше предела в %3 мегапикселей: возьмите размер поменьше или файл .svg либо .pdf</source>
        <translation>the PNG picture %1x%2 is larger than the limit of %3 megapixels: take a smaller size or an .svg or .pdf file</translation>
    </message>
    <message>
        <source>параметр %1 задан больше одного раза</source>
        <translation>the option %1 is given more than once</translation>
    </message>
    <message>
        <source>параметр %1 задаётся только вместе с --list или --explore</source>
        <translation>the option %1 is given only together with --list or --explore</translation>
    </message>
    <message>
        <source>параметр %1 нельзя сочетать с %2</source>
        <translation>the option %1 cannot be combined with %2</translation>
    </message>
    <message>
        <source>путь %1 параметра %2 не является текстом UTF-8</source>
        <translation>the path %1 of the option %2 is not UTF-8 text</translation>
    </message>
    <message>
        <source>неверные параметры: %1</source>
        <translation>wrong options: %1</translation>
    </message>
    <message>
        <source>неизвестный параметр %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>лишний аргумент %1</source>
        <translation>extra argument %1</translation>
    </message>
    <message>
        <source>значение %1 параметра %2 должно быть целым числом</source>
        <translation>the value %1 of the option %2 must be a whole number</translation>
    </message>
    <message>
        <source>значение %1 параметра %2 должно быть %3</source>
        <translation>the value %1 of the option %2 must be %3</translation>
    </message>
    <message>
        <source>standard или nominal</source>
        <translation>standard or nominal</translation>
    </message>
    <message>
        <source>on или off</source>
        <translation>on or off</translation>
    </message>
    <message>
        <source>speed или feed</source>
        <translation>speed or feed</translation>
    </message>
    <message>
        <source>auto или целыми числами через запятую</source>
        <translation>auto or whole numbers separated by commas</translation>
    </message>
    <message>
        <source>deviation или size</source>
        <translation>deviation or size</translation>
    </message>
    <message>
        <source>параметр %1 задаётся только вместе с --synthesize</source>
        <translation>the option %1 is given only together with --synthesize</translation>
    </message>
    <message>
        <source>параметр %1 задаётся только вместе с --synthesize или --save-design</source>
        <translation>the option %1 is given only together with --synthesize or --save-design</translation>
    </message>
    <message>
        <source>неизвестный формат файла %1: нужно расширение .svg, .png или .pdf</source>
        <translation>unknown format of the file %1: the extension must be .svg, .png or .pdf</translation>
    </message>
    <message>
        <source>неверный размер %1: нужно ШxВ, два целых числа от 1 до 32767, например 455x293</source>
        <translation>wrong size %1: WxH is needed, two whole numbers from 1 to 32767, e.g. 455x293</translation>
    </message>
    <message>
        <source>параметр --size задаётся только вместе с --diagrams, --chart или --scheme</source>
        <translation>the option --size is given only together with --diagrams, --chart or --scheme</translation>
    </message>
    <message>
        <source>отчёт записывается только в файл .pdf, а не %1</source>
        <translation>the report is written only into a .pdf file, not %1</translation>
    </message>
    <message>
        <source>отчёт о синтезе записывается только в файл .pdf, а не %1</source>
        <translation>the synthesis report is written only into a .pdf file, not %1</translation>
    </message>
    <message>
        <source>файл проекта %1 не открыт: %2</source>
        <translation>the design file %1 is not opened: %2</translation>
    </message>
    <message>
        <source>не удалось записать файл %1: %2</source>
        <translation>could not write the file %1: %2</translation>
    </message>
    <message>
        <source>файл %1 записан, но %2</source>
        <translation>the file %1 is written, but %2</translation>
    </message>
    <message>
        <source>значение «strength» должно быть true или false</source>
        <translation>the value “strength” must be true or false</translation>
    </message>
    <message>
        <source>ключ «%1» задаётся только вместе с «strength»: true</source>
        <translation>the key “%1” is given only together with “strength”: true</translation>
    </message>
    <message>
        <source>ключ «strength» задаётся только вместе с «synthesize»: true или «teeth»</source>
        <translation>the key “strength” is given only together with “synthesize”: true or “teeth”</translation>
    </message>
    <message>
        <source>Добавить к синтезу (или к --teeth) расчёт на прочность: мощности и моменты валов, модули групп, межосевые расстояния, ширины колёс и диаметры валов; мощность двигателя 7,5 кВт.</source>
        <translation>Add the strength sizing to the synthesis (or to --teeth): the power and torque of the shafts, the modules of the groups, the centre distances, the face widths and the shaft diameters; motor power 7.5 kW.</translation>
    </message>
    <message>
        <source>Прочность: КПД ремённой передачи, от 0,8 до 1 (по умолчанию 0,96).</source>
        <translation>Strength: the efficiency of the belt drive, 0.8 to 1 (by default 0.96).</translation>
    </message>
    <message>
        <source>Прочность: КПД зубчатой пары, от 0,8 до 1 (по умолчанию 0,98).</source>
        <translation>Strength: the efficiency of a gear pair, 0.8 to 1 (by default 0.98).</translation>
    </message>
    <message>
        <source>Прочность: КПД подшипников вала, от 0,8 до 1 (по умолчанию 0,99).</source>
        <translation>Strength: the efficiency of a shaft&apos;s bearings, 0.8 to 1 (by default 0.99).</translation>
    </message>
    <message>
        <source>Прочность: расчётная частота nр = t1·(tZ/t1)^(1/3) — third (по умолчанию, универсальные и токарные станки) или ^(1/4) — quarter.</source>
        <translation>Strength: the design speed nd = t1·(tZ/t1)^(1/3), third (by default, universal machines and lathes), or ^(1/4), quarter.</translation>
    </message>
    <message>
        <source>Прочность: коэффициент ширины колеса ψm = b/m, от 4 до 16 (по умолчанию 8).</source>
        <translation>Strength: the face width factor ψm = b/m, 4 to 16 (by default 8).</translation>
    </message>
    <message>
        <source>Прочность: коэффициент нагрузки при изгибе KF, от 1 до 3 (по умолчанию 1,4).</source>
        <translation>Strength: the load factor in bending KF, 1 to 3 (by default 1.4).</translation>
    </message>
    <message>
        <source>Прочность: коэффициент контактной нагрузки KH, от 1 до 3 (по умолчанию 1,3).</source>
        <translation>Strength: the load factor in contact KH, 1 to 3 (by default 1.3).</translation>
    </message>
    <message>
        <source>Прочность: материал колёс — 40x-improved (40Х, улучшение 270 HB, по умолчанию), 40x-induction (40Х, закалка ТВЧ 48 HRC) или 20x-case-hardened (20Х, цементация 59 HRC).</source>
        <translation>Strength: the gear material, 40x-improved (40Kh through-hardened to 270 HB, by default), 40x-induction (40Kh induction-hardened to 48 HRC) or 20x-case-hardened (20Kh case-hardened to 59 HRC).</translation>
    </message>
    <message>
        <source>МАТЕРИАЛ</source>
        <translation>MATERIAL</translation>
    </message>
    <message>
        <source>Прочность: своё допускаемое контактное напряжение [σ]H, МПа, от 100 до 2000; вместе с --sigma-f вместо --material.</source>
        <translation>Strength: an allowable contact stress [σ]H of your own, MPa, 100 to 2000; with --sigma-f instead of --material.</translation>
    </message>
    <message>
        <source>МПа</source>
        <translation>MPa</translation>
    </message>
    <message>
        <source>Прочность: своё допускаемое напряжение изгиба [σ]F, МПа, от 50 до 1000.</source>
        <translation>Strength: an allowable bending stress [σ]F of your own, MPa, 50 to 1000.</translation>
    </message>
    <message>
        <source>Прочность: допускаемое напряжение кручения валов [τ], МПа, от 10 до 40 (по умолчанию 20).</source>
        <translation>Strength: the allowable torsional stress of the shafts [τ], MPa, 10 to 40 (by default 20).</translation>
    </message>
    <message>
        <source>Прочность: наименьший модуль, мм, от 1 до 20 (по умолчанию 1,5).</source>
        <translation>Strength: the least module, mm, 1 to 20 (by default 1.5).</translation>
    </message>
    <message>
        <source>ММ</source>
        <translation>MM</translation>
    </message>
    <message>
        <source>Прочность: стандартные модули — 1 (первый ряд, по умолчанию) или 1,2 (первый и второй ряды).</source>
        <translation>Strength: the standard modules, 1 (the first series, by default) or 1,2 (the first and second series).</translation>
    </message>
    <message>
        <source>Подбор варианта с синтезом: порядок — deviation (наименьшее отклонение, по умолчанию) или centres (наименьшая сумма межосевых расстояний).</source>
        <translation>Variant explorer with the synthesis: the order, deviation (least deviation, by default) or centres (least total of centre distances).</translation>
    </message>
    <message>
        <source>параметр %1 задаётся только вместе с --synthesize или --teeth</source>
        <translation>the option %1 is given only together with --synthesize or --teeth</translation>
    </message>
    <message>
        <source>параметр %1 задаётся только вместе с --strength или --save-design</source>
        <translation>the option %1 is given only together with --strength or --save-design</translation>
    </message>
    <message>
        <source>deviation или centres</source>
        <translation>deviation or centres</translation>
    </message>
    <message>
        <source>от %1 до %2</source>
        <translation>from %1 to %2</translation>
    </message>
    <message>
        <source>значение %1 параметра %2 должно быть числом</source>
        <translation>the value %1 of the option %2 must be a number</translation>
    </message>
    <message>
        <source>значение %1 параметра %2 должно лежать в пределах %3</source>
        <translation>the value %1 of the option %2 must lie %3</translation>
    </message>
    <message>
        <source>third или quarter</source>
        <translation>third or quarter</translation>
    </message>
    <message>
        <source>1 или 1,2</source>
        <translation>1 or 1,2</translation>
    </message>
    <message>
        <source>40x-improved, 40x-induction или 20x-case-hardened</source>
        <translation>40x-improved, 40x-induction or 20x-case-hardened</translation>
    </message>
    <message>
        <source>параметр %1 задаётся только вместе с %2</source>
        <translation>the option %1 is given only together with %2</translation>
    </message>
    <message>
        <source>Записать отчёт о проекте (кинематический расчёт и расчёт на прочность) в файл PDF (A4) или OpenDocument .odt, по расширению.</source>
        <translation>Write the design report (kinematic and strength calculation) into a PDF file (A4) or an OpenDocument .odt file, by the extension.</translation>
    </message>
    <message>
        <source>ФАЙЛ.pdf|.odt</source>
        <translation>FILE.pdf|.odt</translation>
    </message>
    <message>
        <source>отчёт о проекте записывается в файл .pdf или .odt, а не %1</source>
        <translation>the design report is written into a .pdf or .odt file, not %1</translation>
    </message>
    <message>
        <source>числом</source>
        <translation>a number</translation>
    </message>
    <message>
        <source>целым числом</source>
        <translation>an integer</translation>
    </message>
    <message>
        <source>двумя частотами через запятую, например 1460,2920</source>
        <translation>two speeds separated by a comma, e.g. 1460,2920</translation>
    </message>
    <message>
        <source>частота на входе %1 не равна большей частоте двухскоростного двигателя %2: двигатель — вход коробки</source>
        <translation>the input speed %1 is not the two-speed motor&apos;s higher speed %2: the motor is the gearbox&apos;s input</translation>
    </message>
    <message>
        <source>Синтез: мощность двигателя, кВт, от 0,1 до 1000 (по умолчанию 7,5).</source>
        <translation>Synthesis: the motor power, kW, from 0.1 to 1000 (by default 7.5).</translation>
    </message>
    <message>
        <source>КВТ</source>
        <translation>KW</translation>
    </message>
    <message>
        <source>Синтез: двухскоростной двигатель, его частоты вращения через запятую, например «1460,2920»: электрическая группа 2эл(x) у двигателя; большая частота — частота на входе.</source>
        <translation>Synthesis: a two-speed motor, its speeds separated by a comma, e.g. “1460,2920”: the electric group 2e(x) at the motor; the higher speed is the input speed.</translation>
    </message>
    <message>
        <source>Синтез: клиноремённая передача от двигателя к валу I — on или off (по умолчанию); шкивы подбираются с числами зубьев.</source>
        <translation>Synthesis: a V-belt drive from the motor to shaft I — on or off (by default); the pulleys are chosen with the tooth numbers.</translation>
    </message>
    <message>
        <source>Синтез: скольжение ремня, от 0 до 0,05 (по умолчанию 0,02).</source>
        <translation>Synthesis: the belt slip, from 0 to 0.05 (by default 0.02).</translation>
    </message>
    <message>
        <source>Синтез: наименьший диаметр ведущего шкива d1, мм (по умолчанию 100).</source>
        <translation>Synthesis: the smallest driving pulley d1, mm (by default 100).</translation>
    </message>
    <message>
        <source>Синтез: наибольший диаметр ведомого шкива d2, мм (по умолчанию 400).</source>
        <translation>Synthesis: the largest driven pulley d2, mm (by default 400).</translation>
    </message>
    <message>
        <source>Синтез по структурной формуле вместо разложения и варианта, например «3(1)·2(3)·2(6)» или «2эл(3)·3(1)·2(6)»: группы от двигателя, между ними «·», «x», «*» или ничего; число скоростей — Z формулы.</source>
        <translation>Synthesis from a structural formula instead of the decomposition and the variant, e.g. “3(1)·2(3)·2(6)” or “2e(3)·3(1)·2(6)”: the groups from the motor, between them “·”, “x”, “*” or nothing; the number of speeds is the formula&apos;s Z.</translation>
    </message>
    <message>
        <source>ФОРМУЛА</source>
        <translation>FORMULA</translation>
    </message>
</context>
<context>
    <name>Convert</name>
    <message>
        <source>%1 не является целым числом</source>
        <translation>%1 is not an integer</translation>
    </message>
    <message>
        <source>%1 не является вещественным числом</source>
        <translation>%1 is not a number</translation>
    </message>
</context>
<context>
    <name>DesignFile</name>
    <message>
        <source>нет значения «%1»</source>
        <translation>no value “%1”</translation>
    </message>
    <message>
        <source>значение «%1» должно быть строкой или null</source>
        <translation>the value “%1” must be a string or null</translation>
    </message>
    <message>
        <source>значение «%1» должно быть строкой</source>
        <translation>the value “%1” must be a string</translation>
    </message>
    <message>
        <source>значение «%1» длиннее %2 знаков</source>
        <translation>the value “%1” is longer than %2 characters</translation>
    </message>
    <message>
        <source>настройки синтеза: %1</source>
        <translation>synthesis settings: %1</translation>
    </message>
    <message>
        <source>значение «%1» должно быть целым числом</source>
        <translation>the value “%1” must be an integer</translation>
    </message>
    <message>
        <source>значение «%1» должно быть строкой «standard» или «nominal»</source>
        <translation>the value “%1” must be the string “standard” or “nominal”</translation>
    </message>
    <message>
        <source>значение «%1» должно быть true или false</source>
        <translation>the value “%1” must be true or false</translation>
    </message>
    <message>
        <source>значение «%1» должно быть строкой «speed» или «feed»</source>
        <translation>the value “%1” must be the string “speed” or “feed”</translation>
    </message>
    <message>
        <source>значение «%1» должно быть строкой «auto» или «r1,r2,…»</source>
        <translation>the value “%1” must be the string “auto” or “r1,r2,…”</translation>
    </message>
    <message>
        <source>значение «%1» должно быть строкой «deviation» или «size»</source>
        <translation>the value “%1” must be the string “deviation” or “size”</translation>
    </message>
    <message>
        <source>значение «%1» должно быть строкой чисел зубьев или null</source>
        <translation>the value “%1” must be a string of tooth numbers or null</translation>
    </message>
    <message>
        <source>строка %1, позиция %2: %3</source>
        <translation>line %1, column %2: %3</translation>
    </message>
    <message>
        <source>значение «version» должно быть целым числом не меньше 1</source>
        <translation>the value “version” must be an integer not less than 1</translation>
    </message>
    <message>
        <source>значение «inputs» должно быть объектом</source>
        <translation>the value “inputs” must be an object</translation>
    </message>
    <message>
        <source>значение «synthesis» должно быть объектом</source>
        <translation>the value “synthesis” must be an object</translation>
    </message>
    <message>
        <source>такого файла нет</source>
        <translation>there is no such file</translation>
    </message>
    <message>
        <source>файл не удаётся прочитать</source>
        <translation>the file cannot be read</translation>
    </message>
    <message>
        <source>это не обычный файл</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>файл больше 1 МиБ, файл проекта не бывает таким большим</source>
        <translation>the file is larger than 1 MiB, a design file is never that large</translation>
    </message>
    <message>
        <source>файл повреждён, это не текст JSON (%1)</source>
        <translation>the file is damaged, it is not JSON text (%1)</translation>
    </message>
    <message>
        <source>это не файл проекта «Мирталь»</source>
        <translation>it is not a Mirtal design file</translation>
    </message>
    <message>
        <source>файл записан более новой версией программы (версия формата %1), эта версия читает только версию %2</source>
        <translation>the file was written by a newer version of the program (format version %1), this version reads only version %2</translation>
    </message>
    <message>
        <source>файл повреждён: %1</source>
        <translation>the file is damaged: %1</translation>
    </message>
    <message>
        <source>Ошибка! Файл «%1» не открыт:<byte value="xd"/>%2.</source>
        <translation>Error! The file “%1” is not opened:<byte value="xd"/>%2.</translation>
    </message>
    <message>
        <source>настройки расчёта на прочность: %1</source>
        <translation>strength settings: %1</translation>
    </message>
    <message>
        <source>значение «strength» должно быть объектом</source>
        <translation>the value “strength” must be an object</translation>
    </message>
    <message>
        <source>значение «%1» должно быть числом</source>
        <translation>the value “%1” must be a number</translation>
    </message>
    <message>
        <source>значение «%1» должно быть строкой «third» или «quarter»</source>
        <translation>the value “%1” must be the string “third” or “quarter”</translation>
    </message>
    <message>
        <source>значение «%1» должно быть строкой «1» или «1,2»</source>
        <translation>the value “%1” must be the string “1” or “1,2”</translation>
    </message>
    <message>
        <source>значение «%1» должно быть строкой «40x-improved», «40x-induction», «20x-case-hardened» или «typed»</source>
        <translation>the value “%1” must be the string “40x-improved”, “40x-induction”, “20x-case-hardened” or “typed”</translation>
    </message>
    <message>
        <source>значение «%1» должно быть парой частот [LOW, HIGH] или null</source>
        <translation>the value “%1” must be a pair of speeds [LOW, HIGH] or null</translation>
    </message>
    <message>
        <source>значение «%1» должно быть строкой структурной формулы или null</source>
        <translation>the value “%1” must be a structural formula string or null</translation>
    </message>
</context>
<context>
    <name>DesignReport</name>
    <message>
        <source>1. Исходные данные и привод</source>
        <translation>1. Input data and drive</translation>
    </message>
    <message>
        <source>2. Структурная формула и структурная сетка</source>
        <translation>2. Structural formula and structure diagram</translation>
    </message>
    <message>
        <source>3. График частот вращения</source>
        <translation>3. Speed chart</translation>
    </message>
    <message>
        <source>4. Числа зубьев</source>
        <translation>4. Tooth numbers</translation>
    </message>
    <message>
        <source>5. Уравнения кинематического баланса</source>
        <translation>5. Kinematic balance equations</translation>
    </message>
    <message>
        <source>6. Частоты вращения выходного вала</source>
        <translation>6. Output shaft speeds</translation>
    </message>
    <message>
        <source>7. Расчёт на прочность</source>
        <translation>7. Strength calculation</translation>
    </message>
    <message>
        <source>8. Проверки</source>
        <translation>8. Checks</translation>
    </message>
    <message>
        <source>9. Кинематическая схема</source>
        <translation>9. Kinematic diagram</translation>
    </message>
    <message>
        <source>Структурная сетка</source>
        <translation>Structure diagram</translation>
    </message>
    <message>
        <source>График частот вращения</source>
        <translation>Speed chart</translation>
    </message>
    <message>
        <source>Кинематическая схема</source>
        <translation>Kinematic diagram</translation>
    </message>
    <message>
        <source>Валы</source>
        <translation>Shafts</translation>
    </message>
    <message>
        <source>Группы передач</source>
        <translation>Transmission groups</translation>
    </message>
    <message>
        <source>Моменты и модули пар</source>
        <translation>Torques and modules of the pairs</translation>
    </message>
    <message>
        <source>Двигатель: n = %1 об/мин, P = %2 кВт</source>
        <translation>Motor: n = %1 rpm, P = %2 kW</translation>
    </message>
    <message>
        <source>Структурная формула: %1</source>
        <translation>Structural formula: %1</translation>
    </message>
    <message>
        <source>Отклонения частот вращения: %1</source>
        <translation>Speed deviations: %1</translation>
    </message>
    <message>
        <source>Передаточные отношения пар в пределах %1, числа зубьев не меньше %2, сумма зубьев группы не больше %3.</source>
        <translation>Pair ratios within %1, tooth numbers not below %2, tooth sum of a group not above %3.</translation>
    </message>
    <message>
        <source>Ободья колёс под впадинами не тоньше 2,5·m.</source>
        <translation>No gear rim under the tooth roots is thinner than 2.5·m.</translation>
    </message>
    <message>
        <source>%1: тройной блок, наименьшая разница зубьев соседних колёс %2 (нужно не меньше %3).</source>
        <translation>%1: triple block, least tooth difference of neighbouring gears %2 (at least %3 needed).</translation>
    </message>
    <message>
        <source>%1: тройной блок, наименьшая разница зубьев соседних колёс %2.</source>
        <translation>%1: triple block, least tooth difference of neighbouring gears %2.</translation>
    </message>
    <message>
        <source>%1; %2 → %3…%4 об/мин; φ = %5</source>
        <translation>%1; %2 → %3…%4 rpm; φ = %5</translation>
    </message>
    <message>
        <source>Мирталь — кинематический расчёт и расчёт на прочность</source>
        <translation>Mirtal — kinematic and strength calculation</translation>
    </message>
    <message>
        <source>Кинематический расчёт и расчёт на прочность коробки</source>
        <translation>Kinematic and strength calculation of the gearbox</translation>
    </message>
    <message>
        <source>Мирталь</source>
        <translation>Mirtal</translation>
    </message>
</context>
<context>
    <name>DesignReportSaver</name>
    <message>
        <source>Сохранить отчёт…</source>
        <translation>Save Report…</translation>
    </message>
    <message>
        <source>Ошибка! Отчёт о проекте записывается в файл .pdf или .odt, а не «%1».</source>
        <translation>Error! The design report is written into a .pdf or .odt file, not “%1”.</translation>
    </message>
    <message>
        <source>проект.pdf</source>
        <translation>design.pdf</translation>
    </message>
</context>
<context>
    <name>Diagrams</name>
    <message>
        <source>число групп не от 1 до %1</source>
        <translation>the number of groups is not from 1 to %1</translation>
    </message>
    <message>
        <source>меньше двух скоростей</source>
        <translation>fewer than two speeds</translation>
    </message>
    <message>
        <source>между входной и наименьшей частотой вращения нет ни одной ступени</source>
        <translation>there is no step between the input and the lowest speed</translation>
    </message>
    <message>
        <source>структура требует больше %1 линий и точек</source>
        <translation>the structure needs more than %1 lines and points</translation>
    </message>
    <message>
        <source>рисунок не шире 15 единиц</source>
        <translation>the drawing is not wider than 15 units</translation>
    </message>
    <message>
        <source>при таком размере координаты рисунка выходят за пределы от -32768 до 32767</source>
        <translation>at this size the drawing&apos;s coordinates leave the range from -32768 to 32767</translation>
    </message>
    <message>
        <source>об/мин</source>
        <translation>rpm</translation>
    </message>
    <message>
        <source>ЭД</source>
        <translation>M</translation>
    </message>
    <message>
        <source>шпиндель</source>
        <translation>spindle</translation>
    </message>
    <message>
        <source>%1: m = %2 мм, a = %3 мм, b = %4 мм</source>
        <translation>%1: m = %2 mm, a = %3 mm, b = %4 mm</translation>
    </message>
    <message>
        <source>Все группы в одном модуле: коробка не рассчитана на прочность</source>
        <translation>All groups at one module: the box is not sized</translation>
    </message>
    <message>
        <source>L = %1 мм</source>
        <translation>L = %1 mm</translation>
    </message>
</context>
<context>
    <name>Drive</name>
    <message>
        <source>Мощность двигателя должна быть от %1 до %2 кВт.</source>
        <translation>The motor power must be from %1 to %2 kW.</translation>
    </message>
    <message>
        <source>Частоты двухскоростного двигателя %1: нужны две частоты больше нуля, меньшая первой.</source>
        <translation>Two-speed motor speeds %1: two speeds above zero are needed, the lower first.</translation>
    </message>
    <message>
        <source>Скольжение ремня должно быть от 0 до %1.</source>
        <translation>The belt slip must be from 0 to %1.</translation>
    </message>
    <message>
        <source>Пределы диаметров шкивов должны быть от %1 до %2 мм.</source>
        <translation>The pulley diameter limits must be from %1 to %2 mm.</translation>
    </message>
    <message>
        <source>Ни одна пара шкивов стандартного ряда не даёт ремённой передачи с d1 не меньше %1 мм и d2 не больше %2 мм при скольжении %3 и передаточном отношении от 1/4 до 2.</source>
        <translation>No pair of standard pulleys gives a belt drive with d1 at least %1 mm and d2 at most %2 mm at a slip of %3 and a ratio from 1/4 to 2.</translation>
    </message>
    <message>
        <source>%1 кВт</source>
        <translation>%1 kW</translation>
    </message>
    <message>
        <source>d1/d2 = %1/%2 мм</source>
        <translation>d1/d2 = %1/%2 mm</translation>
    </message>
    <message>
        <source>Частоты двухскоростного двигателя %1 ближе друг к другу, чем ступень %2: электрической группы из них не получится.</source>
        <translation>The two-speed motor speeds %1 are closer together than a step of %2: they make no electric group.</translation>
    </message>
    <message>
        <source>Частоты двухскоростного двигателя %1 не отстоят на стандартную ступень: их отношение %2 отклоняется от %3^%4 на %5 % при допустимом %6.</source>
        <translation>The two-speed motor speeds %1 are not a standard step apart: their ratio %2 deviates from %3^%4 by %5 % against the permissible %6.</translation>
    </message>
    <message>
        <source>Двухскоростной двигатель %1 — электрическая группа 2%2(%3) у двигателя, а первая группа структуры %4(%5).</source>
        <translation>The two-speed motor %1 is the electric group 2%2(%3) at the motor, but the first group of the structure is %4(%5).</translation>
    </message>
    <message>
        <source>В формуле электрическая группа 2%1(%2): укажите две частоты двухскоростного двигателя.</source>
        <translation>The formula has the electric group 2%1(%2): give the two speeds of the two-speed motor.</translation>
    </message>
    <message>
        <source>Двухскоростной двигатель — электрическая группа формулы: начните формулу с 2%1(x).</source>
        <translation>A two-speed motor is the formula&apos;s electric group: begin the formula with 2%1(x).</translation>
    </message>
    <message>
        <source>n%1 (сочетаний: %2)</source>
        <translation>n%1 (combinations: %2)</translation>
    </message>
    <message>
        <source>Перекрытие структуры: несколько сочетаний передач дают %1.</source>
        <translation>Overlapping structure: several combinations of pairs give %1.</translation>
    </message>
    <message>
        <source>Двухскоростной электродвигатель: %1, %2 об/мин, электрическая группа 2%3(%4)</source>
        <translation>Two-speed motor: %1, %2 rpm, electric group 2%3(%4)</translation>
    </message>
    <message>
        <source>Электродвигатель: %1, %2 об/мин</source>
        <translation>Motor: %1, %2 rpm</translation>
    </message>
    <message>
        <source>Ремённая передача: %1, скольжение %2, u = %3</source>
        <translation>Belt drive: %1, slip %2, u = %3</translation>
    </message>
    <message>
        <source>Структура: %1</source>
        <translation>Structure: %1</translation>
    </message>
</context>
<context>
    <name>Explorer</name>
    <message>
        <source>В каталоге нет структурных вариантов для %1 групп разложения %2.</source>
        <translation>The catalogue has no structural variants for the %1 groups of the decomposition %2.</translation>
    </message>
    <message>
        <source>Расчёт не завершён.</source>
        <translation>The calculation did not finish.</translation>
    </message>
    <message>
        <source>подбора варианта</source>
        <translation>explore the variants</translation>
    </message>
    <message>
        <source>ещё не рассчитан</source>
        <translation>not calculated yet</translation>
    </message>
    <message>
        <source>Не рассчитан: перебор прерван.</source>
        <translation>Not calculated: the search was stopped.</translation>
    </message>
    <message>
        <source> После синтеза все частоты в допуске: %1, с отклонениями сверх допуска: %2, синтез невозможен: %3.</source>
        <translation> After the synthesis all speeds within tolerance: %1, with deviations beyond tolerance: %2, synthesis impossible: %3.</translation>
    </message>
    <message>
        <source>Вариантов: %1; все частоты в допуске: %2, с отклонениями сверх допуска: %3, не рассчитаны: %4.</source>
        <translation>Variants: %1; all speeds within tolerance: %2, with deviations beyond tolerance: %3, not calculated: %4.</translation>
    </message>
    <message>
        <source>Подбор варианта</source>
        <translation>Variant explorer</translation>
    </message>
    <message>
        <source>№</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Формула</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Разложение</source>
        <translation>Decomposition</translation>
    </message>
    <message>
        <source>Вариант</source>
        <translation>Variant</translation>
    </message>
    <message>
        <source>Расчёт</source>
        <translation>Calculation</translation>
    </message>
    <message>
        <source>Колёс</source>
        <translation>Gears</translation>
    </message>
    <message>
        <source>Наиб. Z</source>
        <translation>Max Z</translation>
    </message>
    <message>
        <source>Суммы Z</source>
        <translation>Tooth sums</translation>
    </message>
    <message>
        <source>Откл., %</source>
        <translation>Dev., %</translation>
    </message>
    <message>
        <source>В допуске</source>
        <translation>Within tolerance</translation>
    </message>
    <message>
        <source>Подрез.</source>
        <translation>Undercut</translation>
    </message>
    <message>
        <source>Веер</source>
        <translation>Fan</translation>
    </message>
    <message>
        <source>Примечание</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Синтез: откл., %</source>
        <translation>Synthesis: dev., %</translation>
    </message>
    <message>
        <source>Синтез: в допуске</source>
        <translation>Synthesis: within tolerance</translation>
    </message>
    <message>
        <source>Синтез: сумма Z</source>
        <translation>Synthesis: tooth sum</translation>
    </message>
    <message>
        <source>Синтез невозможен:</source>
        <translation>Synthesis impossible:</translation>
    </message>
    <message>
        <source>Сумма a, мм</source>
        <translation>Total a, mm</translation>
    </message>
    <message>
        <source>Расчёт на прочность невозможен:</source>
        <translation>Strength sizing impossible:</translation>
    </message>
    <message>
        <source>наименьшее отклонение</source>
        <translation>least deviation</translation>
    </message>
    <message>
        <source>наименьшие межосевые расстояния</source>
        <translation>least centre distances</translation>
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
    <message>
        <source>Сохранить отчёт о проекте</source>
        <translation>Save Design Report</translation>
    </message>
    <message>
        <source>Тексты OpenDocument (*.odt)</source>
        <translation>OpenDocument texts (*.odt)</translation>
    </message>
</context>
<context>
    <name>Formula</name>
    <message>
        <source>конец</source>
        <translation>end</translation>
    </message>
    <message>
        <source>эл</source>
        <translation>e</translation>
    </message>
    <message>
        <source>Структурная формула %1: на месте %2 (%3) ожидается %4.</source>
        <translation>Structural formula %1: at place %2 (%3) %4 is expected.</translation>
    </message>
    <message>
        <source>число скоростей</source>
        <translation>the number of speeds</translation>
    </message>
    <message>
        <source>число передач группы от 1 до 9</source>
        <translation>the group&apos;s number of pairs, 1 to 9</translation>
    </message>
    <message>
        <source>электрическая группа из двух скоростей, 2%1(x)</source>
        <translation>an electric group of two speeds, 2%1(x)</translation>
    </message>
    <message>
        <source>группа передач: электрическая группа бывает только первой</source>
        <translation>a gear group: an electric group can only be the first</translation>
    </message>
    <message>
        <source>«(» перед характеристикой</source>
        <translation>“(” before the characteristic</translation>
    </message>
    <message>
        <source>характеристика группы, целое число от 1</source>
        <translation>the group&apos;s characteristic, an integer from 1</translation>
    </message>
    <message>
        <source>«)» после характеристики</source>
        <translation>“)” after the characteristic</translation>
    </message>
    <message>
        <source>Структурная формула %1 даёт %2 скоростей, а не %3.</source>
        <translation>Structural formula %1 gives %2 speeds, not %3.</translation>
    </message>
    <message>
        <source>Структурная формула %1: групп должно быть от 1 до %2.</source>
        <translation>Structural formula %1: the number of groups must be from 1 to %2.</translation>
    </message>
    <message>
        <source>Структурная формула %1 даёт %2 скоростей, а синтез возможен не больше чем для %3.</source>
        <translation>Structural formula %1 gives %2 speeds, but synthesis is possible for at most %3.</translation>
    </message>
    <message>
        <source>Структурная формула %1 даёт %2 сочетаний передач, а допустимо не больше %3.</source>
        <translation>Structural formula %1 gives %2 combinations of pairs, at most %3 are allowed.</translation>
    </message>
    <message>
        <source>Структурная формула %1 не даёт скорости n%2: ни одно сочетание передач её не образует.</source>
        <translation>Structural formula %1 does not give speed n%2: no combination of pairs makes it.</translation>
    </message>
    <message>
        <source>Структурная формула даёт %1 скоростей, а задано число скоростей %2.</source>
        <translation>The structural formula gives %1 speeds, but the number of speeds given is %2.</translation>
    </message>
    <message>
        <source>Для синтеза по структурной формуле нужны частоты вращения и показатель прогрессии.</source>
        <translation>Synthesis from a structural formula needs the speeds and the progression ratio.</translation>
    </message>
</context>
<context>
    <name>Json</name>
    <message>
        <source>после значения лишний текст</source>
        <translation>extra text after the value</translation>
    </message>
    <message>
        <source>текст кончился, а значения нет</source>
        <translation>the text ended before a value</translation>
    </message>
    <message>
        <source>ожидалось значение</source>
        <translation>a value expected</translation>
    </message>
    <message>
        <source>слишком глубокая вложенность</source>
        <translation>nesting too deep</translation>
    </message>
    <message>
        <source>ожидался ключ в кавычках</source>
        <translation>a quoted key expected</translation>
    </message>
    <message>
        <source>ключ %1 повторяется</source>
        <translation>the key %1 is repeated</translation>
    </message>
    <message>
        <source>ожидалось «:»</source>
        <translation>“:” expected</translation>
    </message>
    <message>
        <source>ожидалось «,» или «}»</source>
        <translation>“,” or “}” expected</translation>
    </message>
    <message>
        <source>ожидалось «,» или «]»</source>
        <translation>“,” or “]” expected</translation>
    </message>
    <message>
        <source>неверное число</source>
        <translation>a malformed number</translation>
    </message>
    <message>
        <source>число вне допустимого диапазона</source>
        <translation>a number out of range</translation>
    </message>
    <message>
        <source>строка в кавычках не закрыта</source>
        <translation>an unterminated string</translation>
    </message>
    <message>
        <source>управляющий символ внутри строки</source>
        <translation>a control character inside a string</translation>
    </message>
    <message>
        <source>текст не в кодировке UTF-8</source>
        <translation>the text is not UTF-8</translation>
    </message>
    <message>
        <source>неверная последовательность \u</source>
        <translation>a malformed \u sequence</translation>
    </message>
    <message>
        <source>одиночный суррогат в \u</source>
        <translation>a lone surrogate in \u</translation>
    </message>
    <message>
        <source>неверная escape-последовательность</source>
        <translation>a malformed escape sequence</translation>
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
    <name>Report</name>
    <message>
        <source>Мирталь</source>
        <translation>Mirtal</translation>
    </message>
    <message>
        <source>Исходные данные:</source>
        <translation>Input data:</translation>
    </message>
    <message>
        <source>Частоты вращения передач:</source>
        <translation>Speeds:</translation>
    </message>
    <message>
        <source>Числа зубьев для зубчатых колес:</source>
        <translation>Tooth numbers of the gears:</translation>
    </message>
    <message>
        <source>Ошибка!<byte value="xd"/>Нет информации для печати!</source>
        <translation>Error!<byte value="xd"/>There is nothing to print!</translation>
    </message>
    <message>
        <source>Входная частота вращения:</source>
        <translation>Input speed:</translation>
    </message>
    <message>
        <source>Минимальная выходная частота вращения:</source>
        <translation>Minimum output speed:</translation>
    </message>
    <message>
        <source>Число скоростей:</source>
        <translation>Number of speeds:</translation>
    </message>
    <message>
        <source>Показатель геометрической прогрессии:</source>
        <translation>Progression ratio φ:</translation>
    </message>
    <message>
        <source>Разложение числа скоростей:</source>
        <translation>Decomposition of the speeds:</translation>
    </message>
    <message>
        <source>Структурный вариант:</source>
        <translation>Structural variant:</translation>
    </message>
</context>
<context>
    <name>Sizing</name>
    <message>
        <source>Вал</source>
        <translation>Shaft</translation>
    </message>
    <message>
        <source>n, об/мин</source>
        <translation>n, rpm</translation>
    </message>
    <message>
        <source>P, кВт</source>
        <translation>P, kW</translation>
    </message>
    <message>
        <source>T, Н·м</source>
        <translation>T, N·m</translation>
    </message>
    <message>
        <source>T при n, об/мин</source>
        <translation>T at n, rpm</translation>
    </message>
    <message>
        <source>d расч., мм</source>
        <translation>d calc., mm</translation>
    </message>
    <message>
        <source>d, мм</source>
        <translation>d, mm</translation>
    </message>
    <message>
        <source>Валы</source>
        <translation>Shafts</translation>
    </message>
    <message>
        <source>m, мм</source>
        <translation>m, mm</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>a, мм</source>
        <translation>a, mm</translation>
    </message>
    <message>
        <source>b, мм</source>
        <translation>b, mm</translation>
    </message>
    <message>
        <source>Z1</source>
        <translation>Z1</translation>
    </message>
    <message>
        <source>Z2</source>
        <translation>Z2</translation>
    </message>
    <message>
        <source>T1, Н·м</source>
        <translation>T1, N·m</translation>
    </message>
    <message>
        <source>mF, мм</source>
        <translation>mF, mm</translation>
    </message>
    <message>
        <source>mH, мм</source>
        <translation>mH, mm</translation>
    </message>
    <message>
        <source>d1, мм</source>
        <translation>d1, mm</translation>
    </message>
    <message>
        <source>d2, мм</source>
        <translation>d2, mm</translation>
    </message>
    <message>
        <source>da1, мм</source>
        <translation>da1, mm</translation>
    </message>
    <message>
        <source>da2, мм</source>
        <translation>da2, mm</translation>
    </message>
    <message>
        <source>40Х, улучшение 270 HB</source>
        <translation>40Kh (AISI 5140), through-hardened 270 HB</translation>
    </message>
    <message>
        <source>40Х, закалка ТВЧ 48 HRC</source>
        <translation>40Kh (AISI 5140), induction-hardened 48 HRC</translation>
    </message>
    <message>
        <source>20Х, цементация 59 HRC</source>
        <translation>20Kh (AISI 5120), case-hardened 59 HRC</translation>
    </message>
    <message>
        <source>заданы допускаемые напряжения</source>
        <translation>allowable stresses given</translation>
    </message>
    <message>
        <source>КПД: ремённая передача %1, зубчатая пара %2, подшипники вала %3</source>
        <translation>Efficiency: belt drive %1, gear pair %2, shaft bearings %3</translation>
    </message>
    <message>
        <source>Материал колёс: %1; [σ]H = %2 МПа, [σ]F = %3 МПа</source>
        <translation>Gear material: %1; [σ]H = %2 MPa, [σ]F = %3 MPa</translation>
    </message>
    <message>
        <source>ψm = %1, KF = %2, KH = %3, [τ] валов = %4 МПа</source>
        <translation>ψm = %1, KF = %2, KH = %3, [τ] of the shafts = %4 MPa</translation>
    </message>
    <message>
        <source>Наименьший модуль %1 мм, ряды модулей: 1</source>
        <translation>Least module %1 mm, module series: 1</translation>
    </message>
    <message>
        <source>Наименьший модуль %1 мм, ряды модулей: 1 и 2</source>
        <translation>Least module %1 mm, module series: 1 and 2</translation>
    </message>
    <message>
        <source>Расчётная частота вращения nр = t1·(tZ/t1)^(%1) = %2 об/мин</source>
        <translation>Design speed nd = t1·(tZ/t1)^(%1) = %2 rpm</translation>
    </message>
    <message>
        <source>Сумма межосевых расстояний: %1 мм</source>
        <translation>Sum of the centre distances: %1 mm</translation>
    </message>
    <message>
        <source>Тонкие ободья:</source>
        <translation>Thin rims:</translation>
    </message>
    <message>
        <source>Тонких ободьев нет.</source>
        <translation>No thin rims.</translation>
    </message>
    <message>
        <source>ЭД</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Постоянная передача (валы %1)</source>
        <translation>Constant pair (shafts %1)</translation>
    </message>
    <message>
        <source>Группа %1 (валы %2)</source>
        <translation>Group %1 (shafts %2)</translation>
    </message>
    <message>
        <source>%1: у пар разные суммы зубьев (%2), одного межосевого расстояния нет; группа не рассчитана.</source>
        <translation>%1: the pairs have different tooth sums (%2), there is no one centre distance; the group is not sized.</translation>
    </message>
    <message>
        <source>%1: нужен модуль %2 мм, больше наибольшего стандартного (20 мм); группа не рассчитана.</source>
        <translation>%1: a module of %2 mm is needed, larger than the largest standard one (20 mm); the group is not sized.</translation>
    </message>
    <message>
        <source>%1: колесо Z = %2 на валу %3, обод под впадинами %4 мм тоньше 2,5·m = %5 мм</source>
        <translation>%1: gear Z = %2 on shaft %3, the rim below the roots %4 mm is thinner than 2.5·m = %5 mm</translation>
    </message>
    <message>
        <source>КПД ремённой передачи</source>
        <translation>The efficiency of the belt drive</translation>
    </message>
    <message>
        <source>КПД зубчатой пары</source>
        <translation>The efficiency of a gear pair</translation>
    </message>
    <message>
        <source>КПД подшипников вала</source>
        <translation>The efficiency of a shaft&apos;s bearings</translation>
    </message>
    <message>
        <source>Коэффициент ширины колеса ψm</source>
        <translation>The face width factor ψm</translation>
    </message>
    <message>
        <source>Коэффициент нагрузки KF</source>
        <translation>The load factor KF</translation>
    </message>
    <message>
        <source>Коэффициент нагрузки KH</source>
        <translation>The load factor KH</translation>
    </message>
    <message>
        <source>Допускаемое контактное напряжение [σ]H, МПа,</source>
        <translation>The allowable contact stress [σ]H, MPa,</translation>
    </message>
    <message>
        <source>Допускаемое напряжение изгиба [σ]F, МПа,</source>
        <translation>The allowable bending stress [σ]F, MPa,</translation>
    </message>
    <message>
        <source>Допускаемое напряжение кручения валов [τ], МПа,</source>
        <translation>The allowable torsional stress of the shafts [τ], MPa,</translation>
    </message>
    <message>
        <source>Наименьший модуль, мм,</source>
        <translation>The least module, mm,</translation>
    </message>
    <message>
        <source>%1 должен лежать в пределах %2.</source>
        <translation>%1 must lie within %2.</translation>
    </message>
    <message>
        <source>Мощность двигателя должна лежать в пределах %1 кВт.</source>
        <translation>The motor power must lie within %1 kW.</translation>
    </message>
    <message>
        <source>У двигателя одна частота вращения или две (двухскоростной).</source>
        <translation>A motor has one speed or two (a two-speed motor).</translation>
    </message>
    <message>
        <source>Частота вращения двигателя должна быть больше нуля.</source>
        <translation>The motor speed must be greater than zero.</translation>
    </message>
    <message>
        <source>Передаточное отношение ремённой передачи должно быть больше нуля.</source>
        <translation>The belt drive ratio must be greater than zero.</translation>
    </message>
    <message>
        <source>Нет ни одной группы передач.</source>
        <translation>There is no transmission group.</translation>
    </message>
    <message>
        <source>Группа %1: нет ни одной пары.</source>
        <translation>Group %1: there is no pair.</translation>
    </message>
    <message>
        <source>Постоянная передача</source>
        <translation>Constant pair</translation>
    </message>
    <message>
        <source>Группа %1, пара %2</source>
        <translation>Group %1, pair %2</translation>
    </message>
    <message>
        <source>%1: число зубьев колеса должно лежать в пределах 1…%2.</source>
        <translation>%1: a gear&apos;s tooth number must lie within 1…%2.</translation>
    </message>
    <message>
        <source>Наименьшая и наибольшая частоты ряда должны быть больше нуля, наименьшая — не больше наибольшей.</source>
        <translation>The lowest and the highest speed of the series must be greater than zero, the lowest not above the highest.</translation>
    </message>
    <message>
        <source>Сочетаний передач и частот двигателя больше %1: коробка не рассчитывается.</source>
        <translation>More than %1 combinations of gear pairs and motor speeds: the box is not sized.</translation>
    </message>
    <message>
        <source>Расчёт на прочность:</source>
        <translation>Strength calculation:</translation>
    </message>
    <message>
        <source>Ремённой передачи нет: вал I соединён с валом двигателя муфтой, частота и мощность те же.</source>
        <translation>No belt drive: shaft I is coupled to the motor shaft, with the same speed and power.</translation>
    </message>
</context>
<context>
    <name>StrengthPage</name>
    <message>
        <source>Расчёт на прочность</source>
        <translation>Strength Sizing</translation>
    </message>
    <message>
        <source>Настройки расчёта</source>
        <translation>Sizing settings</translation>
    </message>
    <message>
        <source>КПД ремённой передачи:</source>
        <translation>Belt drive efficiency:</translation>
    </message>
    <message>
        <source>КПД зубчатой пары:</source>
        <translation>Gear pair efficiency:</translation>
    </message>
    <message>
        <source>КПД подшипников вала:</source>
        <translation>Shaft bearing efficiency:</translation>
    </message>
    <message>
        <source>nр = t1·(tZ/t1)^</source>
        <translation>nd = t1·(tZ/t1)^</translation>
    </message>
    <message>
        <source>Расчётная частота вращения: от неё и выше передаётся полная мощность, ниже — постоянный момент. 1/3 — для универсальных и токарных станков</source>
        <translation>Design speed: full power is transmitted from it up, constant torque below it. 1/3 for universal machines and lathes</translation>
    </message>
    <message>
        <source>ψm = b/m:</source>
        <translation>ψm = b/m:</translation>
    </message>
    <message>
        <source>KF:</source>
        <translation>KF:</translation>
    </message>
    <message>
        <source>KH:</source>
        <translation>KH:</translation>
    </message>
    <message>
        <source>Материал колёс:</source>
        <translation>Gear material:</translation>
    </message>
    <message>
        <source>свои допускаемые напряжения</source>
        <translation>own allowable stresses</translation>
    </message>
    <message>
        <source>[σ]H, МПа:</source>
        <translation>[σ]H, MPa:</translation>
    </message>
    <message>
        <source>[σ]F, МПа:</source>
        <translation>[σ]F, MPa:</translation>
    </message>
    <message>
        <source>[τ] валов, МПа:</source>
        <translation>Shaft [τ], MPa:</translation>
    </message>
    <message>
        <source>Наименьший модуль, мм:</source>
        <translation>Least module, mm:</translation>
    </message>
    <message>
        <source>Ряды модулей:</source>
        <translation>Module series:</translation>
    </message>
    <message>
        <source>1-й</source>
        <translation>1st</translation>
    </message>
    <message>
        <source>1-й и 2-й</source>
        <translation>1st and 2nd</translation>
    </message>
    <message>
        <source>от %1 до %2</source>
        <translation>from %1 to %2</translation>
    </message>
    <message>
        <source>Напряжение выбранного материала</source>
        <translation>The stress of the material chosen</translation>
    </message>
    <message>
        <source>Валы</source>
        <translation>Shafts</translation>
    </message>
    <message>
        <source>Группы передач</source>
        <translation>Gear groups</translation>
    </message>
</context>
<context>
    <name>Synthesis</name>
    <message>
        <source>Синтез невозможен: расчёт остановился раньше чисел зубьев.</source>
        <translation>Synthesis impossible: the calculation stopped before the tooth numbers.</translation>
    </message>
    <message>
        <source>Валы</source>
        <translation>Shafts</translation>
    </message>
    <message>
        <source>Z1</source>
        <translation>Z1</translation>
    </message>
    <message>
        <source>Z2</source>
        <translation>Z2</translation>
    </message>
    <message>
        <source>Передат. отношение</source>
        <translation>Ratio</translation>
    </message>
    <message>
        <source>Сумма Z</source>
        <translation>Tooth sum</translation>
    </message>
    <message>
        <source>по умолчанию</source>
        <translation>default</translation>
    </message>
    <message>
        <source>как в расчёте</source>
        <translation>as calculated</translation>
    </message>
    <message>
        <source>Распределение редукции: %1</source>
        <translation>Reduction split: %1</translation>
    </message>
    <message>
        <source>Наибольшее отклонение %1 % при допустимом %2</source>
        <translation>Largest deviation %1 % of the permitted %2</translation>
    </message>
    <message>
        <source>Все частоты в допуске.</source>
        <translation>All speeds within tolerance.</translation>
    </message>
    <message>
        <source>Отклонения сверх допуска: %1 из %2.</source>
        <translation>Deviations beyond tolerance: %1 of %2.</translation>
    </message>
    <message>
        <source>Наименьшее число зубьев: %1</source>
        <translation>Least tooth number: %1</translation>
    </message>
    <message>
        <source>Наибольшая сумма зубьев: %1</source>
        <translation>Largest tooth sum: %1</translation>
    </message>
    <message>
        <source>Цели: стандартный ряд</source>
        <translation>Targets: standard series</translation>
    </message>
    <message>
        <source>Цели: номинальный ряд</source>
        <translation>Targets: nominal series</translation>
    </message>
    <message>
        <source>Постоянная передача: есть</source>
        <translation>Constant pair: yes</translation>
    </message>
    <message>
        <source>Постоянная передача: нет</source>
        <translation>Constant pair: no</translation>
    </message>
    <message>
        <source>Коробка: скоростей</source>
        <translation>Box: speed box</translation>
    </message>
    <message>
        <source>Коробка: подач</source>
        <translation>Box: feed box</translation>
    </message>
    <message>
        <source>Подбор: наименьшее отклонение</source>
        <translation>Objective: least deviation</translation>
    </message>
    <message>
        <source>Подбор: наименьшая сумма зубьев</source>
        <translation>Objective: least tooth sum</translation>
    </message>
    <message>
        <source>Разница зубьев в тройном блоке: не меньше %1</source>
        <translation>Tooth difference in a triple block: at least %1</translation>
    </message>
    <message>
        <source>Разница зубьев в тройном блоке: любая</source>
        <translation>Tooth difference in a triple block: any</translation>
    </message>
    <message>
        <source>Перебор остановлен по пределу работы: показан лучший найденный вариант, лучший может существовать.</source>
        <translation>The search stopped at its work limit: the best design found is shown, a better one may exist.</translation>
    </message>
    <message>
        <source>Перебор остановлен по пределу работы раньше, чем найден хотя бы один вариант.</source>
        <translation>The search stopped at its work limit before any design was found.</translation>
    </message>
    <message>
        <source>Группа %1 (валы %2)</source>
        <translation>Group %1 (shafts %2)</translation>
    </message>
    <message>
        <source>Наименьшее число зубьев должно быть от %1 до %2.</source>
        <translation>The least tooth number must be from %1 to %2.</translation>
    </message>
    <message>
        <source>Наибольшая сумма зубьев должна быть от %1 до %2.</source>
        <translation>The largest tooth sum must be from %1 to %2.</translation>
    </message>
    <message>
        <source>Разница зубьев соседних колёс тройного блока должна быть от 0 до %1.</source>
        <translation>The tooth difference of neighbouring gears of a triple block must be from 0 to %1.</translation>
    </message>
    <message>
        <source>Показатель прогрессии %1 не является стандартным: ближайший стандартный %2 (10^(%3/40) = %4) отличается от него на %5 %, а допускается не больше %6 %.</source>
        <translation>The progression ratio %1 is not a standard one: the nearest standard %2 (10^(%3/40) = %4) differs from it by %5 %, and at most %6 % is permitted.</translation>
    </message>
    <message>
        <source>Число групп должно быть от 1 до %1.</source>
        <translation>The number of groups must be from 1 to %1.</translation>
    </message>
    <message>
        <source>%1: нет передач для синтеза.</source>
        <translation>%1: no gear pairs to synthesise.</translation>
    </message>
    <message>
        <source>Синтез возможен не больше чем для %1 скоростей.</source>
        <translation>Synthesis is possible for at most %1 speeds.</translation>
    </message>
    <message>
        <source>Структурный вариант не даёт ряда из %1 разных скоростей: синтез невозможен.</source>
        <translation>The structural variant does not give a series of %1 distinct speeds: synthesis impossible.</translation>
    </message>
    <message>
        <source>Частоты вращения должны быть больше нуля.</source>
        <translation>The speeds must be greater than zero.</translation>
    </message>
    <message>
        <source>Для частоты вращения %1 об/мин нет стандартного значения (ряд R40 от 0,01 до 10^6 об/мин).</source>
        <translation>The speed %1 rpm has no standard value (series R40 from 0.01 to 10^6 rpm).</translation>
    </message>
    <message>
        <source>%1: её %2 передачи с характеристикой %3 охватывают %4 ступеней, а в пределах %5 помещается не больше %6.</source>
        <translation>%1: its %2 pairs with characteristic %3 span %4 steps, and at most %6 fit within %5.</translation>
    </message>
    <message>
        <source>Редукцию в %1 ступеней нельзя распределить по группам: в пределах %2 они вместе дают от %3 до %4 ступеней.</source>
        <translation>A reduction of %1 steps cannot be split among the groups: within %2 they give from %3 to %4 steps together.</translation>
    </message>
    <message>
        <source>Распределение редукции %1 дано для групп: %2, а в структуре их %3.</source>
        <translation>The reduction split %1 is given for %2 groups, and the structure has %3.</translation>
    </message>
    <message>
        <source>Распределение редукции %1: %2 допускает редукцию от %3 до %4 ступеней в пределах %5.</source>
        <translation>The reduction split %1: %2 takes a reduction from %3 to %4 steps within %5.</translation>
    </message>
    <message>
        <source>Распределение редукции %1 в сумме не даёт %2 ступеней.</source>
        <translation>The reduction split %1 does not add up to %2 steps.</translation>
    </message>
    <message>
        <source>%1: ни при одной сумме зубьев от %2 до %3 нет колёс не меньше %4 зубьев с передаточными отношениями в пределах %5.</source>
        <translation>%1: at no tooth sum from %2 to %3 are there gears of at least %4 teeth with ratios within %5.</translation>
    </message>
    <message>
        <source>%1: ни при одной сумме зубьев от %2 до %3 нет колёс не меньше %4 зубьев с передаточными отношениями в пределах %5 и с разницей не меньше %6 зубьев у соседних колёс тройного блока.</source>
        <translation>%1: at no tooth sum from %2 to %3 are there gears of at least %4 teeth with ratios within %5 and a difference of at least %6 teeth between neighbouring gears of a triple block.</translation>
    </message>
    <message>
        <source>Постоянная передача (валы %1)</source>
        <translation>Constant pair (shafts %1)</translation>
    </message>
    <message>
        <source>%1, передача %2</source>
        <translation>%1, pair %2</translation>
    </message>
    <message>
        <source>Числа зубьев не заданы.</source>
        <translation>No tooth numbers given.</translation>
    </message>
    <message>
        <source>Дано групп зубьев: %1, а в структуре групп %2 (%3 — с постоянной передачей первой).</source>
        <translation>Tooth groups given: %1, and the structure has %2 groups (%3 with the constant pair first).</translation>
    </message>
    <message>
        <source>%1: не задано ни одной передачи.</source>
        <translation>%1: no gear pair given.</translation>
    </message>
    <message>
        <source>%1: дано передач %2, а нужно %3.</source>
        <translation>%1: %2 gear pairs given, and %3 are needed.</translation>
    </message>
    <message>
        <source>%1: «%2» — нужно два числа зубьев через «/», например 46/44.</source>
        <translation>%1: “%2” — two tooth numbers separated by “/” are needed, for example 46/44.</translation>
    </message>
    <message>
        <source>%1: число зубьев %2 — нужно от 1 до 999.</source>
        <translation>%1: tooth number %2 — from 1 to 999 is needed.</translation>
    </message>
    <message>
        <source>%1: у передач разные суммы зубьев (%2), а в группе она одна.</source>
        <translation>%1: the pairs have different tooth sums (%2), and a group has one.</translation>
    </message>
    <message>
        <source>%1: %2 = %3 меньше наименьшего числа зубьев %4.</source>
        <translation>%1: %2 = %3 is below the least tooth number %4.</translation>
    </message>
    <message>
        <source>%1: передаточное отношение %2 = %3 вне пределов %4.</source>
        <translation>%1: the ratio %2 = %3 is outside %4.</translation>
    </message>
    <message>
        <source>%1: в тройном блоке передач %2–%3 колёса %4 и %5 различаются на %6, а нужно не меньше %7.</source>
        <translation>%1: in the triple block of pairs %2–%3 the gears %4 and %5 differ by %6, and at least %7 is needed.</translation>
    </message>
    <message>
        <source>Синтез передач:</source>
        <translation>Gear synthesis:</translation>
    </message>
    <message>
        <source>Заданные числа зубьев:</source>
        <translation>Given tooth numbers:</translation>
    </message>
    <message>
        <source>Нарушены правила:</source>
        <translation>Rules broken:</translation>
    </message>
    <message>
        <source>Правила не нарушены.</source>
        <translation>No rule broken.</translation>
    </message>
    <message>
        <source>Расчёт закончился ошибкой, но синтез передач строит эту структуру:</source>
        <translation>The calculation ended with an error, but the gear synthesis builds this structure:</translation>
    </message>
    <message>
        <source>Расчёт закончился ошибкой; заданные числа зубьев оценены ниже:</source>
        <translation>The calculation ended with an error; the given tooth numbers are weighed below:</translation>
    </message>
    <message>
        <source>Синтез прерван.</source>
        <translation>The synthesis was stopped.</translation>
    </message>
</context>
<context>
    <name>SynthesisDialog</name>
    <message>
        <source>Синтез передач</source>
        <translation>Gear Synthesis</translation>
    </message>
    <message>
        <source>Настройки синтеза</source>
        <translation>Synthesis settings</translation>
    </message>
    <message>
        <source>Наименьшее число зубьев</source>
        <translation>Least tooth number</translation>
    </message>
    <message>
        <source>Наибольшая сумма зубьев</source>
        <translation>Largest tooth sum</translation>
    </message>
    <message>
        <source>Разница зубьев в тройном блоке</source>
        <translation>Tooth difference in a triple block</translation>
    </message>
    <message>
        <source>Постоянная передача перед первой группой</source>
        <translation>Constant pair before the first group</translation>
    </message>
    <message>
        <source>Цели:</source>
        <translation>Targets:</translation>
    </message>
    <message>
        <source>стандартный ряд</source>
        <translation>standard series</translation>
    </message>
    <message>
        <source>номинальный ряд</source>
        <translation>nominal series</translation>
    </message>
    <message>
        <source>Коробка:</source>
        <translation>Box:</translation>
    </message>
    <message>
        <source>скоростей (отношения от 1/4 до 2)</source>
        <translation>speed box (ratios from 1/4 to 2)</translation>
    </message>
    <message>
        <source>подач (отношения от 1/5 до 2,8)</source>
        <translation>feed box (ratios from 1/5 to 2.8)</translation>
    </message>
    <message>
        <source>Подбор:</source>
        <translation>Objective:</translation>
    </message>
    <message>
        <source>наименьшее отклонение</source>
        <translation>least deviation</translation>
    </message>
    <message>
        <source>наименьшая сумма зубьев</source>
        <translation>least tooth sum</translation>
    </message>
    <message>
        <source>Распределение редукции:</source>
        <translation>Reduction split:</translation>
    </message>
    <message>
        <source>%1: %2 — вне пределов %3; оставлено %4.</source>
        <translation>%1: %2 is outside %3; %4 kept.</translation>
    </message>
    <message>
        <source>Синтез: числа зубьев</source>
        <translation>Synthesis: tooth numbers</translation>
    </message>
    <message>
        <source>Синтез: частоты вращения, об/мин</source>
        <translation>Synthesis: speeds, rpm</translation>
    </message>
    <message>
        <source>Заданные числа зубьев</source>
        <translation>Given tooth numbers</translation>
    </message>
    <message>
        <source>Частоты вращения при заданных числах зубьев, об/мин</source>
        <translation>Speeds of the given tooth numbers, rpm</translation>
    </message>
    <message>
        <source>Подобрать заново</source>
        <translation>Synthesise Again</translation>
    </message>
    <message>
        <source>Вернуться к синтезу чисел зубьев по настройкам</source>
        <translation>Go back to the tooth numbers synthesised from the settings</translation>
    </message>
    <message>
        <source>Z1 и Z2 можно изменить: двойной щелчок или F2</source>
        <translation>Z1 and Z2 can be changed: double-click or F2</translation>
    </message>
    <message>
        <source>Числа зубьев заданы вручную</source>
        <translation>Tooth numbers given by hand</translation>
    </message>
    <message>
        <source>%1, %2: «%3» — не целое число; оставлено %4.</source>
        <translation>%1, %2: “%3” is not a whole number; %4 kept.</translation>
    </message>
    <message>
        <source>%1, %2: %3 — нужно от 1 до %4; оставлено %5.</source>
        <translation>%1, %2: %3 must be from 1 to %4; %5 kept.</translation>
    </message>
    <message>
        <source>Идёт синтез передач…</source>
        <translation>Synthesising the gears…</translation>
    </message>
    <message>
        <source>Прервать</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>График частот</source>
        <translation>Speed Chart</translation>
    </message>
    <message>
        <source>Кинематическая схема</source>
        <translation>Kinematic Diagram</translation>
    </message>
    <message>
        <source>Печать…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Сохранить PDF…</source>
        <translation>Save PDF…</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>синтез.pdf</source>
        <translation>synthesis.pdf</translation>
    </message>
    <message>
        <source>Исходные данные: nвх = %1 об/мин, nmin = %2 об/мин, число скоростей %3, φ = %4, разложение %5, вариант %6</source>
        <translation>Input data: nin = %1 rpm, nmin = %2 rpm, %3 speeds, φ = %4, decomposition %5, variant %6</translation>
    </message>
    <message>
        <source>Ошибка!<byte value="xd"/>Не удалось начать печать!</source>
        <translation>Error!<byte value="xd"/>Printing could not be started!</translation>
    </message>
    <message>
        <source>Внутренняя ошибка программы: %1</source>
        <translation>Internal error of the program: %1</translation>
    </message>
    <message>
        <source>синтеза передач</source>
        <translation>synthesise the gears</translation>
    </message>
    <message>
        <source>Привод</source>
        <translation>Drive</translation>
    </message>
    <message>
        <source>Мощность двигателя, кВт</source>
        <translation>Motor power, kW</translation>
    </message>
    <message>
        <source>двухскоростной двигатель</source>
        <translation>two-speed motor</translation>
    </message>
    <message>
        <source>меньшая частота, об/мин</source>
        <translation>low speed, rpm</translation>
    </message>
    <message>
        <source>Большая частота — частота на входе, %1 об/мин</source>
        <translation>The high speed is the input speed, %1 rpm</translation>
    </message>
    <message>
        <source>ремённая передача</source>
        <translation>belt drive</translation>
    </message>
    <message>
        <source>скольжение</source>
        <translation>slip</translation>
    </message>
    <message>
        <source>d1 не менее, мм</source>
        <translation>d1 at least, mm</translation>
    </message>
    <message>
        <source>d2 не более, мм</source>
        <translation>d2 at most, mm</translation>
    </message>
    <message>
        <source>Структура:</source>
        <translation>Structure:</translation>
    </message>
    <message>
        <source>разложение и вариант окна</source>
        <translation>the window&apos;s decomposition and variant</translation>
    </message>
    <message>
        <source>структурная формула</source>
        <translation>structural formula</translation>
    </message>
    <message>
        <source>Группы от двигателя: 3(1)·2(3)·2(6); двухскоростной двигатель первым: 2эл(3)·3(1)·2(6)</source>
        <translation>Groups from the motor: 3(1)·2(3)·2(6); a two-speed motor first: 2e(3)·3(1)·2(6)</translation>
    </message>
    <message>
        <source>Структурная формула даёт %1 скоростей; число скоростей окна (%2) не используется.</source>
        <translation>The structural formula gives %1 speeds; the window&apos;s number of speeds (%2) is not used.</translation>
    </message>
</context>
<context>
    <name>SynthesisReport</name>
    <message>
        <source>Исходные данные:</source>
        <translation>Input data:</translation>
    </message>
    <message>
        <source>Параметры синтеза:</source>
        <translation>Synthesis settings:</translation>
    </message>
    <message>
        <source>Числа зубьев:</source>
        <translation>Tooth numbers:</translation>
    </message>
    <message>
        <source>Частоты вращения, об/мин:</source>
        <translation>Speeds, rpm:</translation>
    </message>
    <message>
        <source>График частот вращения:</source>
        <translation>Speed chart:</translation>
    </message>
    <message>
        <source>Кинематическая схема:</source>
        <translation>Kinematic diagram:</translation>
    </message>
    <message>
        <source>Лист %1 из %2</source>
        <translation>Sheet %1 of %2</translation>
    </message>
    <message>
        <source>Мирталь — синтез передач</source>
        <translation>Mirtal — gear synthesis</translation>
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
    <name>ToothTable</name>
    <message>
        <source>Валы</source>
        <translation>Shafts</translation>
    </message>
    <message>
        <source>Передат.отнош.</source>
        <translation>Ratio</translation>
    </message>
    <message>
        <source>Степень fi</source>
        <translation>Power of fi</translation>
    </message>
    <message>
        <source>Z1</source>
        <translation>Z1</translation>
    </message>
    <message>
        <source>Z2</source>
        <translation>Z2</translation>
    </message>
    <message>
        <source>Сумма Z</source>
        <translation>Sum Z</translation>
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
        <translation>Error! The file “%1” no longer exists.<byte value="xd"/>It has been removed from the recent files.</translation>
    </message>
    <message>
        <source>в списке «Число скоростей» нет %1</source>
        <translation>the list “Number of speeds” has no %1</translation>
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
    <message>
        <source>«%1»</source>
        <translation>“%1”</translation>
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
    <message>
        <source>Enter или кнопка «Рассчитать» на рассчитанном варианте переносит его разложение и структурный вариант в исходные данные и выполняет расчёт; двойной щелчок открывает синтез передач варианта. Варианты упорядочены по результату синтеза: по наименьшему отклонению или по наименьшей сумме межосевых расстояний при расчёте на прочность. Серым показаны варианты, которые рассчитать нельзя, с причиной, и «—» в столбцах синтеза, если синтез невозможен; «*» — сумма зубьев группы взята вне допуска. Щелчок по заголовку сортирует таблицу.</source>
        <translation>Enter or “Calculate” on a calculated design puts its decomposition and structural variant into the input data and calculates it; a double click opens the gear synthesis of the design. The designs are ranked by their synthesis: by the least deviation or by the least total of centre distances from the strength sizing. Designs that cannot be calculated are grey, with the reason, and “—” in the synthesis columns where the synthesis is impossible; “*” marks a group whose tooth sum was taken outside the tolerance. A click on a column header sorts the table.</translation>
    </message>
    <message>
        <source>По&amp;рядок вариантов:</source>
        <translation>&amp;Rank designs by:</translation>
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
        <translation>Gear Synthesis</translation>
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
    <name>mirtal::TRangeDoubleSpinBox</name>
    <message>
        <source>Допустимо %1</source>
        <translation>Allowed: %1</translation>
    </message>
    <message>
        <source>от %1 до %2</source>
        <translation>from %1 to %2</translation>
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
