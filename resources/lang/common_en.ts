<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>MRegenerateFailedDlg</name>
    <message numerus="yes">
        <source>Only %n unique question(s) could be generated.</source>
        <translation>
            <numerusform>Only %n unique question could be generated.</numerusform>
            <numerusform>Only %n unique questions could be generated.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MQueryLengthDlg</name>
    <message numerus="yes">
        <source>Would you like to make it that length or round up to %n page(s)?</source>
        <translation>
            <numerusform>Would you like to make it that length or round up to %n page?</numerusform>
            <numerusform>Would you like to make it that length or round up to %n pages?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n page(s)</source>
        <translation>
            <numerusform>%n page</numerusform>
            <numerusform>%n pages</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message numerus="yes">
        <source>%n question(s)</source>
        <translation>
            <numerusform>%n question</numerusform>
            <numerusform>%n questions</numerusform>
        </translation>
    </message>
</context>
</TS>
