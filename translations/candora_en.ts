<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>ImportFlow</name>
    <message>
        <source>Import price data — Candora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You imported %1 bars before. Add the new file&apos;s bars to them, or replace them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add keeps both: where both have a bar, the new file&apos;s wins. Replace keeps only the new file&apos;s bars of %1, at every time step.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import finished — Candora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 imported from %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time steps: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First bar: %1, last bar: %2 (%3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bars added: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earlier bars replaced by the new ones: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines of the file skipped: %1 (see Details).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is chosen on the START page: press START to practise on it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bars as CSV (*.csv *.txt);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PriceImport</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Making the yen values of your pairs again …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing %1 from %2 …</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>candora::ExtraChartsDialog</name>
    <message>
        <source>A chart shows at most %1 extra line charts. Delete one to add another.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>candora::HelpWindow</name>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>◀ Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to the place read before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward ▶</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The top of the help, with its contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find in page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find in page (%1); Enter finds the next place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find the previous place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find the next place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the address, to paste it into a browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide this line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help page &quot;%1&quot; is missing: this copy of Candora is not installed completely.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No browser could be started for this address. Copy it and open it in a browser:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>candora::ImportDialog</name>
    <message>
        <source>Choose the pair the file&apos;s bars belong to: its name did not say.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
