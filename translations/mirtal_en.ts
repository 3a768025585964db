<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>Cli</name>
    <message>
        <source>язык %1 не предлагается; есть: %2</source>
        <translation>language %1 is not offered; there are: %2</translation>
    </message>
</context>
</TS>
