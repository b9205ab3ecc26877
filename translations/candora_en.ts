<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>AtomicFile</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot create a temporary file in its folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>writing failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>flushing to disk failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keeping its permissions failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>closing failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>replacing the old file failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a symbolic link that leads nowhere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: it is a symbolic link to &quot;%2&quot;, whose folder is missing, not yours, or open to other users&apos; changes. Candora replaces a linked file only in a folder of your own; link a file in such a folder, or put the file itself in place of the link.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalcPeriod</name>
    <message numerus="yes">
        <source>%n bar(s)</source>
        <translation>
            <numerusform>%n bar</numerusform>
            <numerusform>%n bars</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChartValueType</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving average ±1 SD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving average ±2 SD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving average ±3 SD</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConversionTable</name>
    <message>
        <source>%1: pair ordinal %2 is outside its values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion table row %1 is outside its %2 rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The conversion table has no column for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the day lies before the first a serial can count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the rows do not run one per day (this one is for %2, the day after %3 was expected)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EdgePicture</name>
    <message>
        <source>Edge</source>
        <comment>the view&apos;s title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>luck or skill: your calls against chance and simple rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete tests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wins ÷ (wins + losses)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>your calls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>95% interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coin-flip chance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wins / losses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Even / stay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50% chance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bar: call rate    Whiskers: 95% interval    Dashes: chance (50%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baselines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the same sessions answered by simple rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answered by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate</source>
        <comment>the call rate, over the baselines&apos; column of rates</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net profit, yen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sessions without prices, left out of %1 and %2</source>
        <extracomment>After the count of sessions left out; %1 and %2 are the two rules that read prices.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>call rate by thirds of answer time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer time (s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fastest third</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>middle third</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>slowest third</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s</source>
        <comment>unit after seconds</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equal answer times share a third (a tie at a border goes to the faster)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rating per test and its 10-test average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tests, oldest first →</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>average of 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latest rating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EdgeTexts</name>
    <message>
        <source>You</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always LONG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always SHORT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Momentum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrarian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skill shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not yet distinguishable from chance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No call rate yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no LONG or SHORT answer of a complete test was won or lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>even the low end of the 95% interval, %1, is above 50%.</source>
        <extracomment>%1 is the low end of the interval with one decimal, &quot;50.2%&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at %1 no number of further calls would show skill.</source>
        <extracomment>%1 is the user&apos;s call rate, &quot;48%&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>about %n more call(s) at %1 would show it.</source>
        <extracomment>%1 is the user&apos;s call rate, &quot;70%&quot;.</extracomment>
        <translation>
            <numerusform>about %n more call at %1 would show it.</numerusform>
            <numerusform>about %n more calls at %1 would show it.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The verdict&apos;s heading, then what it rests on.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoricalData</name>
    <message>
        <source>Bar index %1 is outside the %2 loaded bars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot;: its header&apos;s time step differs from &quot;%2&quot;&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoricalDataWriter</name>
    <message>
        <source>&quot;%1&quot;: no bars to write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot;: unknown time step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot;: bar times do not lie on one grid of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot;: bar at %2 is out of order or off the grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot;: a price of the bar at %2 lies beyond what a price file can hold</source>
        <translation type="unfinished"></translation>
    </message>
</context>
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
    <message>
        <source>Nothing was imported from &quot;%1&quot;.
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IndicatorCache</name>
    <message>
        <source>Cannot create the folder &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Cannot write &quot;%1&quot;: cannot create its folder: %2</source>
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
    <name>LineChartSetupList</name>
    <message>
        <source>Extra line chart index %1 is out of bounds (%2 setups)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The extra line chart list %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has an odd number of items: its last item, %2, has no partner and is left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds more than %2 extra line charts, more than a chart can show apart; the first %2 are kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 is no line chart</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Money</name>
    <message>
        <source>%1 yen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PairInfo</name>
    <message>
        <source>%1: the rate factor %2 is not a positive number up to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pair information &quot;%1&quot; has no row %2 (%3 rows)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pair information list is not loaded</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureNotice</name>
    <message>
        <source>Pictures for high-resolution screens that cannot be read are shown enlarged from the ordinary ones. Installing Candora again brings them back.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureStore</name>
    <message>
        <source>The picture file %1 is %2 x %3 pixels, not twice the size of its 1x picture (%4 x %5)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>FX chart practice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>where will the price go?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>buy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stay out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the price moved your way</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the price moved against you</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no profit and no loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gross</source>
        <comment>the mark of the gross row</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>net</source>
        <comment>the mark of the net row</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wins</source>
        <comment>a column of counts</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>losses</source>
        <comment>a column of counts</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>even</source>
        <comment>a column of counts</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>your latest test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <comment>before the test&apos;s number</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gross profit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net profit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profit factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rating</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n bar(s) ahead</source>
        <translation>
            <numerusform>%n bar ahead</numerusform>
            <numerusform>%n bars ahead</numerusform>
        </translation>
    </message>
    <message>
        <source>sessions %1–%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tests</source>
        <comment>unit of a count of tests</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total profit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Losses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Even</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payoff ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gross</source>
        <comment>the column before the spread</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net</source>
        <comment>the column after the spread</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Totals of the complete tests    Gross: before the spread    Net: after the spread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bar height = average rating (0–100)    Blue band: above 65    Red band: below 35</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>average (0–100)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue: above 65    Red: below 35    Blank: no test, or a rating of 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>highest profit (yen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The highest total profit of one test, in yen    Blank: no test made a profit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>average rating by pair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>average rating by time scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>average rating by bars ahead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sessions %1–%2, in yen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PngFile</name>
    <message>
        <source>Cannot open the picture file %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture file %1 is not a PNG picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture file %1 cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture file %1 cannot be read: its header is damaged</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PracticeEngine</name>
    <message>
        <source>No chart with prices at its first, last and exit bar was found for %1 %2 between %3 and %4 after %5 tries. The price file &quot;%6&quot; may hold too few bars between these times.</source>
        <extracomment>%1 pair, %2 time scale, %3 and %4 the earliest and latest chart start, %5 the number of tries.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The price file &quot;%1&quot; holds no %2 %3 chart whose bars are all candles after %4 tries: its prices are zero or negative, or a high lies below its low, or an open or close outside them. The file is damaged; &quot;candora-data check&quot; lists its faults.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The price file &quot;%1&quot; holds %2 %3 bars from %4 to %5 only. A test needs %6 bars in a row: the 20 of a question and the 40 after it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no test in progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your answers are kept and will be saved when the folder can be written again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its prices are zero or negative, or a high lies below its low, or an open or close outside them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the session&apos;s entry or exit bar has no price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The price file &quot;%1&quot; no longer holds the bars of session %2 (%3 %4 from %5): %6. The file was damaged or replaced since the test began; &quot;candora-data check&quot; lists its faults.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PracticeTest</name>
    <message>
        <source>Session %1 is outside the test&apos;s sessions 1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test %1 is outside the history of %2 tests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No test to add to the history</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PriceFile</name>
    <message>
        <source>&quot;%1&quot;: the header names time step %2, which does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the header&apos;s first and last time do not lie on one grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is shorter than the header of a price file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read beyond end of file &quot;%1&quot;: the header promises %2 bars, the file holds %3</source>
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
    <message>
        <source>%1
The bars imported before cannot be read, so the new ones cannot be added to them; import the file again and choose Replace.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bars of &quot;%1&quot; and the new ones of %2 lie too far apart to be kept in one file: the empty time between them would take over %3 MB. Import the file again and choose Replace.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot make a staging folder in &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PriceSeries</name>
    <message>
        <source>Two price series of different time steps or grids cannot be laid over each other (%1 from %2, %3 from %4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The price file &quot;%1&quot; does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot;: its header names %2 %3, not %4 %5</source>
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
    <message>
        <source>Abandon this test?

The answers given so far stay in the score history as an unfinished test, and START begins a new one.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordFile</name>
    <message>
        <source>it is a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a named pipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a socket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read beyond end of file &quot;%1&quot; at byte %2: the file is shorter than its header promises</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultCard</name>
    <message>
        <source>%1%   (%2, %3, %4)</source>
        <extracomment>The test so far: win rate, then the counts of wins, losses and evens.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 yen</source>
        <extracomment>The test&apos;s gross total so far.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pips</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReviewNavigator</name>
    <message>
        <source>Review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review — Test %1 · %2/%3</source>
        <extracomment>The Review window&apos;s title: the test&apos;s number, then the session shown of the test&apos;s 20.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReviewTexts</name>
    <message>
        <source>%1 yen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>Seconds with one decimal: &quot;3.4 s&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n bar(s) ahead</source>
        <translation>
            <numerusform>%n bar ahead</numerusform>
            <numerusform>%n bars ahead</numerusform>
        </translation>
    </message>
    <message>
        <source>Gross %1 · net %2 · entry %3 → exit %4 · answered in %5</source>
        <extracomment>Profit gross and net of the spread, entry and exit rate, and the time the answer took.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test %1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session %1 · %2 · %3</source>
        <extracomment>A session of the review: its number, how far ahead it asked and the answer (LONG, SHORT, STAY).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gross %1 · net %2 · %3, %4, %5</source>
        <extracomment>A test&apos;s total profit gross and net of the spread, then its wins, losses and evens.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rating %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> · mirrored: the market went %1 → %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mirror</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScoreFile</name>
    <message>
        <source>date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>time step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chart start time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entry time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>exit time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entry rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>exit rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>answer time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>session %1 %2</source>
        <extracomment>A field of one session of a score line: &quot;session 3 entry rate&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>field %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 fields, %2 expected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a date yyyy/mm/dd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a time hh:nn:ss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a decimal integer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is outside 0 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The score history &quot;%1&quot; has %n unreadable line(s), left out of the history:</source>
        <translation>
            <numerusform>The score history &quot;%1&quot; has %n unreadable line, left out of the history:</numerusform>
            <numerusform>The score history &quot;%1&quot; has %n unreadable lines, left out of the history:</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>and %n more, lines %1 to %2</source>
        <translation>
            <numerusform>and %n more, lines %1 to %2</numerusform>
            <numerusform>and %n more, lines %1 to %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScoreHistory</name>
    <message>
        <source>No test to add to the score history</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScoreMenu</name>
    <message>
        <source>Test Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Profit</source>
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
    <message>
        <source>Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the score of your latest test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the totals of all your tests so far</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the average rating by pair and time scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the highest profit by pair and time scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the rating of each pair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the rating of each time scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the rating for each number of bars ahead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows whether your calls beat chance and simple rules</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScoreStore</name>
    <message>
        <source>Cannot keep a copy of &quot;%1&quot; as &quot;%2&quot; before replacing it. %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot keep a copy of &quot;%1&quot; as &quot;%2&quot; before replacing it: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: cannot create its folder: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. The score history starts empty; the file is kept as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. The score history starts empty; the file is moved aside as &quot;%2&quot; when the new history is first saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file as it is now is kept beside it as &quot;%1&quot; before the history is saved again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The score history could not be saved. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. Every test counts as a plain one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Those tests count as plain ones.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is kept beside it as &quot;%1&quot; before it is written again.</source>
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
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n hour</numerusform>
            <numerusform>%n hours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message>
        <source>Where will the price be %1 (%2) ahead?</source>
        <extracomment>The question of a session, e.g. &quot;Where will the price be 10 bars (10 hours) ahead?&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n bar(s)</source>
        <translation>
            <numerusform>%n bar</numerusform>
            <numerusform>%n bars</numerusform>
        </translation>
    </message>
    <message>
        <source>   [Profit]  %1 yen (%2 yen)  [Entry]  %3  %4    [Exit]  %5  %6    </source>
        <extracomment>The chart&apos;s top line after an answer: profit gross (net) in yen, then entry and exit rate and time.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   [Total profit]  %1 yen (%2 yen)   [Win rate]  %3%  %4, %5, %6    [Rating]  %7</source>
        <extracomment>The chart&apos;s bottom line: the test&apos;s total profit gross (net), win rate, counts and rating.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session %1</source>
        <translation type="unfinished"></translation>
    </message>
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
    <name>SheetFile</name>
    <message>
        <source>The score history holds no answered test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a test number nor &quot;last&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The score history holds no test %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data folder &quot;%1&quot; does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The score history &quot;%1&quot; does not exist or cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pair information &quot;%1&quot; does not exist or cannot be read</source>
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
    <name>SlotWindow</name>
    <message>
        <source>A window slot %1 bars from the file&apos;s first time lies beyond the times a bar can carry</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SoundEffect</name>
    <message>
        <source>Some answer sounds will stay silent.%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The answer sounds stay silent: the sound module %1 could not be loaded (%2).</source>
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
    <name>Tally</name>
    <message numerus="yes">
        <source>%n win(s)</source>
        <translation>
            <numerusform>%n win</numerusform>
            <numerusform>%n wins</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n loss(es)</source>
        <translation>
            <numerusform>%n loss</numerusform>
            <numerusform>%n losses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n even</source>
        <translation>
            <numerusform>%n even</numerusform>
            <numerusform>%n even</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TestSheet</name>
    <message>
        <source>Unfinished: %1 of %2 sessions answered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session %1 · not answered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart not drawn:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write the picture &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextParsing</name>
    <message>
        <source>%1: %2 is not a valid integer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a valid integer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 is out of the integer range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is out of the integer range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 is not a valid number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a valid number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; line %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 field %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 fields, %3 expected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimeStep</name>
    <message>
        <source>1 minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 days</source>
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
    <name>ValueFile</name>
    <message>
        <source>&quot;%1&quot;: the header&apos;s %2 is not a whole number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>time step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the header names time step %2, which does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>first time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>last time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the header&apos;s first and last time do not lie on one grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is shorter than the header of an indicator file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read beyond end of file &quot;%1&quot;: the header promises %2 values, the file holds %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ValueList</name>
    <message>
        <source>Value index %1 is outside the %2 loaded values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: line %2 is outside its values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot;: its header&apos;s time step differs from the close file&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ValueListWriter</name>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown time step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>first and last time do not lie on one grid of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>times before %1 or after %2 cannot be stored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 values given for %2 slots</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>WIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LOSS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EVEN</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vocabulary</name>
    <message>
        <source>%1: ordinal %2 is outside its values</source>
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
    <message>
        <source>Shows or hides the extra-charts dialog (while a test runs)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abandon the test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abandons the test; its answers stay in the score history as unfinished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines</source>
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
    <message>
        <source>No test yet: press START (Enter)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Saved as %1; %n chart(s) could not be drawn: %2</source>
        <translation>
            <numerusform>Saved as %1; %n chart could not be drawn: %2</numerusform>
            <numerusform>Saved as %1; %n charts could not be drawn: %2</numerusform>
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
        <source>No test yet: press START (Enter)</source>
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
