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
    <name>KindFilter</name>
    <message>
        <source>All tests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plain tests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blind tests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tests with mirrored questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tests over 1999–2024</source>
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
        <source>&quot;%1&quot; could not be started: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing %1 from %2 …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Making the yen values of your pairs again …</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>The settings were not saved. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No test can start: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new language takes effect when Candora starts again.

Restart Candora now? A test in progress is kept and goes on after the restart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price data can be imported on the START page, between tests.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultCard</name>
    <message>
        <source>%1 pips</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SessionDisplay</name>
    <message numerus="yes">
        <source>Question of session %1: %2 %3, the last %n bars. %4</source>
        <translation>
            <numerusform>Question of session %1: %2 %3, the last bar. %4</numerusform>
            <numerusform>Question of session %1: %2 %3, the last %n bars. %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Answer of session %1: %2 %3, the question&apos;s bars and the %n bars after them, the price at the question and at the end marked. %4 %5</source>
        <translation>
            <numerusform>Answer of session %1: %2 %3, the question&apos;s bars and the bar after them, the price at the question and at the end marked. %4 %5</numerusform>
            <numerusform>Answer of session %1: %2 %3, the question&apos;s bars and the %n bars after them, the price at the question and at the end marked. %4 %5</numerusform>
        </translation>
    </message>
    <message>
        <source>a hidden pair</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SessionTexts</name>
    <message>
        <source>Mirrored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The market itself: %1 → %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>%1. The default settings are used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot;, setting lineChartSetupListString: %2. The extra line charts read before it are kept.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Candora is already running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already running</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SoundEffect</name>
    <message>
        <source>Some answer sounds will stay silent.%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartupCheck</name>
    <message>
        <source>Candora found no data to practise on in &quot;%1&quot;. Missing:%2

The data folder lies beside the program. Build the program and its sample data with &quot;make run&quot; in the project folder, or make the data with
  %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserFiles</name>
    <message>
        <source>--user-dir needs the folder that keeps the score history and the settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown argument &quot;%1&quot;. Usage: candora [--user-dir FOLDER]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied to &quot;%2&quot;: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Candora now keeps your score history and settings in your own folders:
%1The files beside the program are left as they were.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--user-dir &quot;%1&quot; cannot hold the score history and the settings: &quot;%2&quot; is a file, not a folder. Name a folder, or one that does not exist yet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WaveSound</name>
    <message>
        <source>its format header is too short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its extensible format header is too short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1-bit samples are not supported (8, 16 or 32-bit are)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is compressed or uses an unsupported sample encoding (format tag %1, %2 bits)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it declares %1 channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it declares a sample rate of %1 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its frame size %1 does not match its channels and sample size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a WAV file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its format header is cut off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its samples come before their format header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has no format header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has no sample data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be played: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>candora::ChartWindow</name>
    <message>
        <source>Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No question yet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>candora::ExtraChartsDialog</name>
    <message>
        <source>Extra charts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adds the chosen line to the chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deletes the selected line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deletes every line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kind of line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines on the chart</source>
        <translation type="unfinished"></translation>
    </message>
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
        <source>UTC (times with Z or an offset are read as they say)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New York standard time all year (UTC−5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>server time: UTC+2, UTC+3 in New York&apos;s summer time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New York local time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>London local time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tokyo (UTC+9)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import price data — Candora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pair the file&apos;s bars belong to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the file&apos;s times are in: an IANA name (Europe/Helsinki), an offset (-05:00) or a zone shifted by whole hours (America/New_York+7)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Times in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the pair the file&apos;s bars belong to: its name did not say.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>candora::MainWindow</name>
    <message>
        <source>START</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starts a test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moves on to the next session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LONG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SHORT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STAY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stay out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra charts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the score board; a second click closes it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the help pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the web site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the web site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import price data…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imports price data from a CSV file (on the START page)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound effects on / off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language of the windows; a change takes effect at the next start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency pair  Only pairs and time scales with data are listed (help, chapter 6)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time scale  Only pairs and time scales with data are listed (help, chapter 6)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Scale</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>candora::PracticeModeBox</name>
    <message>
        <source>Blind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blind  The questions show no dates and no price levels, only times of day and pips from the last close; the answer reveals them (help, chapter 2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror  About half the questions, at random, are shown upside down and judged as shown; the answer says which (help, chapter 2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Years  The years the charts of a test start in (help, chapter 2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>candora::ReviewWindow</name>
    <message>
        <source>Review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart of the session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|◀ First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First session (Home)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>◀ Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous session (Left, PageUp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next ▶</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next session (Right, PageDown)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last ▶|</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last session (End)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>▲ Later test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The test taken after this one (Up)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>▼ Earlier test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The test taken before this one (Down)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Losses only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show only the sessions lost (M)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save picture…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the whole test as one picture (Ctrl+S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the review (Escape)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No losses in this test: every session is shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No test has been answered yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test %1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 · unfinished, %n answered</source>
        <translation>
            <numerusform>%1 · unfinished, %n answered</numerusform>
            <numerusform>%1 · unfinished, %n answered</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 · losses only (%n)</source>
        <translation>
            <numerusform>%1 · losses only (%n)</numerusform>
            <numerusform>%1 · losses only (%n)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Session %1 · %n bars ahead · %2 · %3</source>
        <translation>
            <numerusform>Session %1 · %n bar ahead · %2 · %3</numerusform>
            <numerusform>Session %1 · %n bars ahead · %2 · %3</numerusform>
        </translation>
    </message>
    <message>
        <source>The answer chart of the session: the question&apos;s bars and the bars after them. %1. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart not drawn: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the test as one picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Saved; %n chart(s) could not be drawn: %1</source>
        <translation>
            <numerusform>Saved; %n chart could not be drawn: %1</numerusform>
            <numerusform>Saved; %n charts could not be drawn: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>candora::ScoreMenuBar</name>
    <message>
        <source>Score board views</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is shown: %2. Left and Right choose another view, Ctrl+1 to Ctrl+8 one by its place.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>candora::ScoreWindow</name>
    <message>
        <source>Review the tests…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score board: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No test has been taken yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The latest test: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n complete test(s) in the score history.</source>
        <translation>
            <numerusform>%n complete test in the score history.</numerusform>
            <numerusform>%n complete tests in the score history.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go through the tests session by session (R)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score Board — %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Candora could not start again. Start it as you did before; it will speak the language you chose.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
