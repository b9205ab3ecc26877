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
        <source>closing failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>replacing the old file failed</source>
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
</context>
<context>
    <name>EdgePicture</name>
    <message>
        <source>Edge</source>
        <comment>the view&apos;s title</comment>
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
        <source>Net profit, yen</source>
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
    <message>
        <source>luck or skill: your calls against chance and simple rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sessions without prices, left out of %1 and %2</source>
        <extracomment>After the count of sessions left out; %1 and %2 are the two rules that read prices.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rating per test and its 10-test average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate</source>
        <comment>the call rate, over the baselines&apos; column of rates</comment>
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
    <name>IniFile</name>
    <message>
        <source>Cannot write &quot;%1&quot;: cannot create its folder: %2</source>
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
    <name>PictureStore</name>
    <message>
        <source>The picture file %1 is not twice the size of its 1x picture</source>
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
    <message numerus="yes">
        <source>%n bar(s) ahead</source>
        <translation>
            <numerusform>%n bar ahead</numerusform>
            <numerusform>%n bars ahead</numerusform>
        </translation>
    </message>
    <message>
        <source>average (0–100)</source>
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
    <message numerus="yes">
        <source>The score history &quot;%1&quot; has %n unreadable line(s), left out of the history:</source>
        <translation>
            <numerusform>The score history "%1" has %n unreadable line, left out of the history:</numerusform>
            <numerusform>The score history "%1" has %n unreadable lines, left out of the history:</numerusform>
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
    <name>SlotWindow</name>
    <message>
        <source>A window slot %1 bars from the file&apos;s first time lies beyond the times a bar can carry</source>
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
</TS>
