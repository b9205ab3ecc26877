<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>AtomicFile</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2: %3</source>
        <translation>&quot;%1&quot; に書き込めません: %2: %3</translation>
    </message>
    <message>
        <source>cannot create a temporary file in its folder</source>
        <translation>同じフォルダーに一時ファイルを作れません</translation>
    </message>
    <message>
        <source>writing failed</source>
        <translation>書き込みに失敗しました</translation>
    </message>
    <message>
        <source>flushing to disk failed</source>
        <translation>ディスクへの書き出しに失敗しました</translation>
    </message>
    <message>
        <source>keeping its permissions failed</source>
        <translation>元の許可を引き継げませんでした</translation>
    </message>
    <message>
        <source>closing failed</source>
        <translation>ファイルを閉じられませんでした</translation>
    </message>
    <message>
        <source>replacing the old file failed</source>
        <translation>元のファイルを置き換えられませんでした</translation>
    </message>
    <message>
        <source>it is a symbolic link that leads nowhere</source>
        <translation>どこにもつながっていないシンボリックリンクです</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: it is a symbolic link to &quot;%2&quot;, whose folder is missing, not yours, or open to other users&apos; changes. Candora replaces a linked file only in a folder of your own; link a file in such a folder, or put the file itself in place of the link.</source>
        <translation>&quot;%1&quot; に書き込めません: &quot;%2&quot; へのシンボリックリンクですが、そのフォルダーがないか、あなたのものでないか、ほかのユーザーが変更できます。Candora がリンク先のファイルを置き換えるのは、あなた自身のフォルダーの中だけです。そのようなフォルダーのファイルにリンクするか、リンクの代わりにファイルそのものを置いてください。</translation>
    </message>
</context>
<context>
    <name>CalcPeriod</name>
    <message numerus="yes">
        <source>%n bar(s)</source>
        <translation>
            <numerusform>%n Bar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n 日</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChartValueType</name>
    <message>
        <source>Close</source>
        <translation>終値</translation>
    </message>
    <message>
        <source>Moving average</source>
        <translation>移動平均</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>最小値</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>最大値</translation>
    </message>
    <message>
        <source>Moving average ±1 SD</source>
        <translation>移動平均±1SD</translation>
    </message>
    <message>
        <source>Moving average ±2 SD</source>
        <translation>移動平均±2SD</translation>
    </message>
    <message>
        <source>Moving average ±3 SD</source>
        <translation>移動平均±3SD</translation>
    </message>
</context>
<context>
    <name>ConversionTable</name>
    <message>
        <source>%1: pair ordinal %2 is outside its values</source>
        <translation>%1: 通貨ペアの番号 %2 は範囲外です</translation>
    </message>
    <message>
        <source>Conversion table row %1 is outside its %2 rows</source>
        <translation>換算表の行 %1 は全 %2 行の範囲外です</translation>
    </message>
    <message>
        <source>The conversion table has no column for %1</source>
        <translation>換算表に %1 の列がありません</translation>
    </message>
    <message>
        <source>%1: the day lies before the first a serial can count</source>
        <translation>%1: 日付が、数えられる最初の日より前です</translation>
    </message>
    <message>
        <source>%1: the rows do not run one per day (this one is for %2, the day after %3 was expected)</source>
        <translation>%1: 行が一日一行で並んでいません (この行は %2 のものですが、%3 の翌日が来るはずでした)</translation>
    </message>
</context>
<context>
    <name>EdgePicture</name>
    <message>
        <source>Edge</source>
        <comment>the view&apos;s title</comment>
        <translation>実力か偶然か</translation>
    </message>
    <message>
        <source>luck or skill: your calls against chance and simple rules</source>
        <translation>完了したテストの予測を偶然と単純なルールに比べます</translation>
    </message>
    <message>
        <source>Complete tests</source>
        <translation>完了テスト</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>セッション</translation>
    </message>
    <message>
        <source>Call rate</source>
        <translation>的中率</translation>
    </message>
    <message>
        <source>wins ÷ (wins + losses)</source>
        <translation>勝 ÷ (勝 + 敗)</translation>
    </message>
    <message>
        <source>your calls</source>
        <translation>あなたの予測</translation>
    </message>
    <message>
        <source>95% interval</source>
        <translation>95%区間</translation>
    </message>
    <message>
        <source>Coin-flip chance</source>
        <translation>偶然で届く確率</translation>
    </message>
    <message>
        <source>Wins / losses</source>
        <translation>勝 / 敗</translation>
    </message>
    <message>
        <source>Even / stay</source>
        <translation>引分 / 見送り</translation>
    </message>
    <message>
        <source>50% chance</source>
        <translation>50% 偶然</translation>
    </message>
    <message>
        <source>Bar: call rate    Whiskers: 95% interval    Dashes: chance (50%)</source>
        <translation>棒: 的中率    ひげ: 95%区間    破線: 偶然 (50%)</translation>
    </message>
    <message>
        <source>Baselines</source>
        <translation>単純なルール</translation>
    </message>
    <message>
        <source>the same sessions answered by simple rules</source>
        <translation>同じセッションを単純なルールで答えると</translation>
    </message>
    <message>
        <source>Answered by</source>
        <translation>答え方</translation>
    </message>
    <message>
        <source>Rate</source>
        <comment>the call rate, over the baselines&apos; column of rates</comment>
        <translation>的中率</translation>
    </message>
    <message>
        <source>Net profit, yen</source>
        <translation>純収支 円</translation>
    </message>
    <message>
        <source>sessions without prices, left out of %1 and %2</source>
        <extracomment>After the count of sessions left out; %1 and %2 are the two rules that read prices.</extracomment>
        <translation>セッションは価格データがなく %1・%2 から除外</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>判定</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速さ</translation>
    </message>
    <message>
        <source>call rate by thirds of answer time</source>
        <translation>回答の速さで3等分した的中率</translation>
    </message>
    <message>
        <source>Answer time (s)</source>
        <translation>回答時間 (秒)</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>件数</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>速い</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中間</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>遅い</translation>
    </message>
    <message>
        <source>fastest third</source>
        <translation>速い 1/3</translation>
    </message>
    <message>
        <source>middle third</source>
        <translation>中間の 1/3</translation>
    </message>
    <message>
        <source>slowest third</source>
        <translation>遅い 1/3</translation>
    </message>
    <message>
        <source>s</source>
        <comment>unit after seconds</comment>
        <translation>秒</translation>
    </message>
    <message>
        <source>Equal answer times share a third (a tie at a border goes to the faster)</source>
        <translation>同じ回答時間は同じ組 (境目で並んだら速い組へ)</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>推移</translation>
    </message>
    <message>
        <source>rating per test and its 10-test average</source>
        <translation>テストごとの評価と10回移動平均</translation>
    </message>
    <message>
        <source>tests, oldest first →</source>
        <translation>テスト (古い順 →)</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>評価</translation>
    </message>
    <message>
        <source>average of 10</source>
        <translation>10回平均</translation>
    </message>
    <message>
        <source>Latest rating</source>
        <translation>最新の評価</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>平均</translation>
    </message>
</context>
<context>
    <name>EdgeTexts</name>
    <message>
        <source>You</source>
        <translation>あなた</translation>
    </message>
    <message>
        <source>Always LONG</source>
        <translation>常に LONG</translation>
    </message>
    <message>
        <source>Always SHORT</source>
        <translation>常に SHORT</translation>
    </message>
    <message>
        <source>Momentum</source>
        <translation>順張り</translation>
    </message>
    <message>
        <source>Contrarian</source>
        <translation>逆張り</translation>
    </message>
    <message>
        <source>Skill shown</source>
        <translation>実力あり</translation>
    </message>
    <message>
        <source>Not yet distinguishable from chance</source>
        <translation>まだ偶然と区別できません</translation>
    </message>
    <message>
        <source>No call rate yet</source>
        <translation>的中率はまだありません</translation>
    </message>
    <message>
        <source>no LONG or SHORT answer of a complete test was won or lost.</source>
        <translation>完了したテストに勝敗のついた LONG・SHORT の回答がありません。</translation>
    </message>
    <message>
        <source>even the low end of the 95% interval, %1, is above 50%.</source>
        <extracomment>%1 is the low end of the interval with one decimal, &quot;50.2%&quot;.</extracomment>
        <translation>95%区間の下端 %1 も 50% を上回っています。</translation>
    </message>
    <message>
        <source>at %1 no number of further calls would show skill.</source>
        <extracomment>%1 is the user&apos;s call rate, &quot;48%&quot;.</extracomment>
        <translation>的中率 %1 では、予測をいくら重ねても実力とは示せません。</translation>
    </message>
    <message numerus="yes">
        <source>about %n more call(s) at %1 would show it.</source>
        <extracomment>%1 is the user&apos;s call rate, &quot;70%&quot;.</extracomment>
        <translation>
            <numerusform>的中率 %1 のまま、あと約 %n 回の予測で実力と示せます。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The verdict&apos;s heading, then what it rests on.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>HistoricalData</name>
    <message>
        <source>Bar index %1 is outside the %2 loaded bars</source>
        <translation>バーの番号 %1 は読み込んだ %2 本の範囲外です</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: its header&apos;s time step differs from &quot;%2&quot;&apos;s</source>
        <translation>&quot;%1&quot;: ヘッダーのタイムスケールが &quot;%2&quot; のものと違います</translation>
    </message>
</context>
<context>
    <name>HistoricalDataWriter</name>
    <message>
        <source>&quot;%1&quot;: no bars to write</source>
        <translation>&quot;%1&quot;: 書き込むバーがありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: unknown time step</source>
        <translation>&quot;%1&quot;: 不明なタイムスケールです</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: bar times do not lie on one grid of %2</source>
        <translation>&quot;%1&quot;: バーの時刻が %2 の刻みにそろっていません</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: bar at %2 is out of order or off the grid</source>
        <translation>&quot;%1&quot;: %2 のバーが時刻順でないか、刻みから外れています</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: a price of the bar at %2 lies beyond what a price file can hold</source>
        <translation>&quot;%1&quot;: %2 のバーの価格が価格ファイルに収まる範囲を超えています</translation>
    </message>
</context>
<context>
    <name>ImportFlow</name>
    <message>
        <source>Import price data — Candora</source>
        <translation>価格データの取込 — Candora</translation>
    </message>
    <message>
        <source>You imported %1 bars before. Add the new file&apos;s bars to them, or replace them?</source>
        <translation>%1 のバーは以前にも取り込んでいます。新しいファイルのバーを追加しますか、それとも置き換えますか?</translation>
    </message>
    <message>
        <source>Add keeps both: where both have a bar, the new file&apos;s wins. Replace keeps only the new file&apos;s bars of %1, at every time step.</source>
        <translation>追加は両方を残します(同じ時刻のバーは新しいファイルのものを使います)。置換は %1 のバーを、どのタイムスケールも新しいファイルのものだけにします。</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>置換</translation>
    </message>
    <message>
        <source>Import finished — Candora</source>
        <translation>取込完了 — Candora</translation>
    </message>
    <message>
        <source>%1 imported from %2.</source>
        <translation>%2 から %1 を取り込みました。</translation>
    </message>
    <message>
        <source>Time steps: %1.</source>
        <translation>タイムスケール: %1。</translation>
    </message>
    <message>
        <source>First bar: %1, last bar: %2 (%3).</source>
        <translation>最初のバー: %1、最後のバー: %2(%3)。</translation>
    </message>
    <message>
        <source>Bars added: %1.</source>
        <translation>追加したバー: %1 本。</translation>
    </message>
    <message>
        <source>Earlier bars replaced by the new ones: %1.</source>
        <translation>新しいバーで置き換えた以前のバー: %1 本。</translation>
    </message>
    <message>
        <source>Lines of the file skipped: %1 (see Details).</source>
        <translation>読み飛ばした行: %1 行(詳細を参照)。</translation>
    </message>
    <message>
        <source>%1 is chosen on the START page: press START to practise on it.</source>
        <translation>START ページで %1 を選びました。「はじめる」を押すと練習を始められます。</translation>
    </message>
    <message>
        <source>Bars as CSV (*.csv *.txt);;All files (*)</source>
        <translation>CSV のバー (*.csv *.txt);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Nothing was imported from &quot;%1&quot;.
%2</source>
        <translation>&quot;%1&quot; からは何も取り込まれませんでした。
%2</translation>
    </message>
</context>
<context>
    <name>IndicatorCache</name>
    <message>
        <source>Cannot create the folder &quot;%1&quot;: %2</source>
        <translation>フォルダー &quot;%1&quot; を作れません: %2</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Cannot write &quot;%1&quot;: cannot create its folder: %2</source>
        <translation>&quot;%1&quot; に書き込めません: フォルダーを作れません: %2</translation>
    </message>
</context>
<context>
    <name>KindFilter</name>
    <message>
        <source>All tests</source>
        <translation>すべてのテスト</translation>
    </message>
    <message>
        <source>Plain tests</source>
        <translation>通常のテスト</translation>
    </message>
    <message>
        <source>Blind tests</source>
        <translation>ブラインドのテスト</translation>
    </message>
    <message>
        <source>Tests with mirrored questions</source>
        <translation>反転ありのテスト</translation>
    </message>
    <message>
        <source>Tests over 1999–2024</source>
        <translation>1999–2024 のテスト</translation>
    </message>
</context>
<context>
    <name>LineChartSetupList</name>
    <message>
        <source>Extra line chart index %1 is out of bounds (%2 setups)</source>
        <translation>追加チャートの番号 %1 は範囲外です (設定は %2 件)</translation>
    </message>
    <message>
        <source>The extra line chart list %1</source>
        <translation>追加チャートの一覧 %1</translation>
    </message>
    <message>
        <source>%1 has an odd number of items: its last item, %2, has no partner and is left out</source>
        <translation>%1 の項目数が奇数です: 最後の項目 %2 には対になる項目がないため、使いません</translation>
    </message>
    <message>
        <source>%1 holds more than %2 extra line charts, more than a chart can show apart; the first %2 are kept</source>
        <translation>%1 には追加チャートが %2 個より多くあり、チャートに見分けて表示できる数を超えています。最初の %2 個を使います</translation>
    </message>
    <message>
        <source>%1: %2 is no line chart</source>
        <translation>%1: %2 はラインチャートではありません</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Error: %1</source>
        <translation>エラー: %1</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>警告: %1</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>不明なエラーが起きました。</translation>
    </message>
</context>
<context>
    <name>Money</name>
    <message>
        <source>%1 yen</source>
        <translation>%1円</translation>
    </message>
</context>
<context>
    <name>PairInfo</name>
    <message>
        <source>%1: the rate factor %2 is not a positive number up to %3</source>
        <translation>%1: レート係数 %2 は %3 以下の正の数ではありません</translation>
    </message>
    <message>
        <source>Pair information &quot;%1&quot; has no row %2 (%3 rows)</source>
        <translation>通貨ペア情報 &quot;%1&quot; に %2 行目がありません (全 %3 行)</translation>
    </message>
    <message>
        <source>The pair information list is not loaded</source>
        <translation>通貨ペア情報が読み込まれていません</translation>
    </message>
</context>
<context>
    <name>PictureNotice</name>
    <message>
        <source>Pictures for high-resolution screens that cannot be read are shown enlarged from the ordinary ones. Installing Candora again brings them back.</source>
        <translation>読み込めない高解像度画面用の画像は、通常の画像を拡大して表示します。Candora をインストールし直すと元に戻ります。</translation>
    </message>
</context>
<context>
    <name>PictureStore</name>
    <message>
        <source>The picture file %1 is %2 x %3 pixels, not twice the size of its 1x picture (%4 x %5)</source>
        <translation>画像ファイル %1 は %2 x %3 ピクセルで、1x の画像の 2 倍の大きさ(%4 x %5)ではありません</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>FX chart practice</source>
        <translation>FXチャート練習</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>問題</translation>
    </message>
    <message>
        <source>where will the price go?</source>
        <translation>値動きを予想</translation>
    </message>
    <message>
        <source>buy</source>
        <translation>買い</translation>
    </message>
    <message>
        <source>sell</source>
        <translation>売り</translation>
    </message>
    <message>
        <source>stay out</source>
        <translation>見送り</translation>
    </message>
    <message>
        <source>the price moved your way</source>
        <translation>予測どおりの値動き</translation>
    </message>
    <message>
        <source>the price moved against you</source>
        <translation>予測と逆の値動き</translation>
    </message>
    <message>
        <source>no profit and no loss</source>
        <translation>収支なし</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>収支</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>回答</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>約定</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>決済</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>勝率</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>総収支</translation>
    </message>
    <message>
        <source>gross</source>
        <comment>the mark of the gross row</comment>
        <translation>総</translation>
    </message>
    <message>
        <source>net</source>
        <comment>the mark of the net row</comment>
        <translation>純</translation>
    </message>
    <message>
        <source>wins</source>
        <comment>a column of counts</comment>
        <translation>勝</translation>
    </message>
    <message>
        <source>losses</source>
        <comment>a column of counts</comment>
        <translation>敗</translation>
    </message>
    <message>
        <source>even</source>
        <comment>a column of counts</comment>
        <translation>引分</translation>
    </message>
    <message>
        <source>your latest test</source>
        <translation>最新のテスト</translation>
    </message>
    <message>
        <source>No.</source>
        <comment>before the test&apos;s number</comment>
        <translation>No.</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>通貨ペア</translation>
    </message>
    <message>
        <source>Time scale</source>
        <translation>タイムスケール</translation>
    </message>
    <message>
        <source>yen</source>
        <translation>円</translation>
    </message>
    <message>
        <source>Gross profit</source>
        <translation>総収支</translation>
    </message>
    <message>
        <source>Net profit</source>
        <translation>純収支</translation>
    </message>
    <message>
        <source>Profit factor</source>
        <translation>プロフィットファクター</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>評価</translation>
    </message>
    <message numerus="yes">
        <source>%n bar(s) ahead</source>
        <translation>
            <numerusform>%n本後</numerusform>
        </translation>
    </message>
    <message>
        <source>sessions %1–%2</source>
        <translation>セッション %1〜%2</translation>
    </message>
    <message>
        <source>Session %1</source>
        <translation>セッション %1</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>テスト回数</translation>
    </message>
    <message>
        <source>tests</source>
        <comment>unit of a count of tests</comment>
        <translation>回</translation>
    </message>
    <message>
        <source>Total profit</source>
        <translation>総収支</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>勝数</translation>
    </message>
    <message>
        <source>Losses</source>
        <translation>敗数</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>引分数</translation>
    </message>
    <message>
        <source>Payoff ratio</source>
        <translation>ペイオフレシオ</translation>
    </message>
    <message>
        <source>Gross</source>
        <comment>the column before the spread</comment>
        <translation>スプレッド前</translation>
    </message>
    <message>
        <source>Net</source>
        <comment>the column after the spread</comment>
        <translation>スプレッド後</translation>
    </message>
    <message>
        <source>Totals of the complete tests    Gross: before the spread    Net: after the spread</source>
        <translation>完了したテストの集計</translation>
    </message>
    <message>
        <source>Bar height = average rating (0–100)    Blue band: above 65    Red band: below 35</source>
        <translation>棒の高さ = 平均評価 (0〜100)    青の帯: 65超    赤の帯: 35未満</translation>
    </message>
    <message>
        <source>average (0–100)</source>
        <translation>平均評価 (0〜100)</translation>
    </message>
    <message>
        <source>Blue: above 65    Red: below 35    Blank: no test, or a rating of 0</source>
        <translation>青: 65超    赤: 35未満    空欄: テストなし・評価0</translation>
    </message>
    <message>
        <source>highest profit (yen)</source>
        <translation>最高収支 (円)</translation>
    </message>
    <message>
        <source>The highest total profit of one test, in yen    Blank: no test made a profit</source>
        <translation>1テストの総収支の最高額 (円)    空欄: 収支がプラスのテストなし</translation>
    </message>
    <message>
        <source>average rating by pair</source>
        <translation>通貨ペア別の平均評価</translation>
    </message>
    <message>
        <source>average rating by time scale</source>
        <translation>タイムスケール別の平均評価</translation>
    </message>
    <message>
        <source>average rating by bars ahead</source>
        <translation>予測先バー数ごとの平均評価</translation>
    </message>
    <message>
        <source>sessions %1–%2, in yen</source>
        <translation>セッション %1–%2（円）</translation>
    </message>
</context>
<context>
    <name>PngFile</name>
    <message>
        <source>Cannot open the picture file %1: %2</source>
        <translation>画像ファイル %1 を開けません: %2</translation>
    </message>
    <message>
        <source>The picture file %1 is not a PNG picture</source>
        <translation>画像ファイル %1 は PNG 画像ではありません</translation>
    </message>
    <message>
        <source>The picture file %1 cannot be read: %2</source>
        <translation>画像ファイル %1 を読めません: %2</translation>
    </message>
    <message>
        <source>The picture file %1 cannot be read: its header is damaged</source>
        <translation>画像ファイル %1 を読み込めません: ヘッダーが壊れています</translation>
    </message>
</context>
<context>
    <name>PracticeEngine</name>
    <message>
        <source>No chart with prices at its first, last and exit bar was found for %1 %2 between %3 and %4 after %5 tries. The price file &quot;%6&quot; may hold too few bars between these times.</source>
        <extracomment>%1 pair, %2 time scale, %3 and %4 the earliest and latest chart start, %5 the number of tries.</extracomment>
        <translation>%1 %2 の %3 から %4 の間で、最初・最後・決済のバーに価格のあるチャートが %5 回試しても見つかりませんでした。価格ファイル &quot;%6&quot; のこの期間のバーが少なすぎるのかもしれません。</translation>
    </message>
    <message>
        <source>The price file &quot;%1&quot; holds no %2 %3 chart whose bars are all candles after %4 tries: its prices are zero or negative, or a high lies below its low, or an open or close outside them. The file is damaged; &quot;candora-data check&quot; lists its faults.</source>
        <translation>価格ファイル &quot;%1&quot; には、%4 回試してもすべてのバーがローソク足になる %2 %3 のチャートがありません: 価格がゼロか負、高値が安値より低い、または始値か終値がその外にあります。ファイルが壊れています。&quot;candora-data check&quot; で問題の一覧を見られます。</translation>
    </message>
    <message>
        <source>The price file &quot;%1&quot; holds %2 %3 bars from %4 to %5 only. A test needs %6 bars in a row: the 20 of a question and the 40 after it.</source>
        <translation>価格ファイル &quot;%1&quot; には %4 から %5 までの %2 %3 のバーしかありません。テストには連続した %6 本のバーが要ります: 問題の 20 本とその後の 40 本です。</translation>
    </message>
    <message>
        <source>There is no test in progress</source>
        <translation>実施中のテストがありません</translation>
    </message>
    <message>
        <source>Your answers are kept and will be saved when the folder can be written again.</source>
        <translation>回答は保持され、フォルダーに再び書き込めるようになったときに保存されます。</translation>
    </message>
    <message>
        <source>its prices are zero or negative, or a high lies below its low, or an open or close outside them</source>
        <translation>価格がゼロか負、高値が安値より低い、または始値か終値がその外にあります</translation>
    </message>
    <message>
        <source>the session&apos;s entry or exit bar has no price</source>
        <translation>セッションの約定バーか決済バーに価格がありません</translation>
    </message>
    <message>
        <source>The price file &quot;%1&quot; no longer holds the bars of session %2 (%3 %4 from %5): %6. The file was damaged or replaced since the test began; &quot;candora-data check&quot; lists its faults.</source>
        <translation>価格ファイル &quot;%1&quot; には、もうセッション %2 (%3 %4、%5 から) のバーがありません: %6。テストを始めてからファイルが壊れたか置き換えられました。&quot;candora-data check&quot; で問題の一覧を見られます。</translation>
    </message>
</context>
<context>
    <name>PracticeTest</name>
    <message>
        <source>Session %1 is outside the test&apos;s sessions 1 to %2</source>
        <translation>セッション %1 はテストのセッション 1〜%2 の範囲外です</translation>
    </message>
    <message>
        <source>Test %1 is outside the history of %2 tests</source>
        <translation>テスト %1 は %2 回分の履歴の範囲外です</translation>
    </message>
    <message>
        <source>No test to add to the history</source>
        <translation>履歴に加えるテストがありません</translation>
    </message>
</context>
<context>
    <name>PriceFile</name>
    <message>
        <source>&quot;%1&quot;: the header names time step %2, which does not exist</source>
        <translation>&quot;%1&quot;: ヘッダーのタイムスケール %2 は存在しません</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the header&apos;s first and last time do not lie on one grid</source>
        <translation>&quot;%1&quot;: ヘッダーの最初と最後の時刻が同じ刻みにそろっていません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is shorter than the header of a price file</source>
        <translation>&quot;%1&quot; は価格ファイルのヘッダーより短いです</translation>
    </message>
    <message>
        <source>Read beyond end of file &quot;%1&quot;: the header promises %2 bars, the file holds %3</source>
        <translation>ファイル &quot;%1&quot; の終わりを越えて読もうとしました: ヘッダーには %2 本のバーとありますが、ファイルには %3 本しかありません</translation>
    </message>
</context>
<context>
    <name>PriceImport</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be started: %2</source>
        <translation>&quot;%1&quot; を起動できませんでした: %2</translation>
    </message>
    <message>
        <source>Importing %1 from %2 …</source>
        <translation>%2 から %1 を取込中 …</translation>
    </message>
    <message>
        <source>Making the yen values of your pairs again …</source>
        <translation>通貨ペアの円換算値を作り直しています …</translation>
    </message>
    <message>
        <source>%1
The bars imported before cannot be read, so the new ones cannot be added to them; import the file again and choose Replace.</source>
        <translation>%1
前に取り込んだバーを読めないため、新しいバーを加えられません。もう一度取り込んで「置換」を選んでください。</translation>
    </message>
    <message>
        <source>The bars of &quot;%1&quot; and the new ones of %2 lie too far apart to be kept in one file: the empty time between them would take over %3 MB. Import the file again and choose Replace.</source>
        <translation>&quot;%1&quot; のバーと新しい %2 のバーは離れすぎていて、一つのファイルに収められません: 間の空いた時間に %3 MB を超える容量が要ります。もう一度取り込んで「置換」を選んでください。</translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>&quot;%1&quot; を &quot;%2&quot; に移せません: %3</translation>
    </message>
    <message>
        <source>Cannot make a staging folder in &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; に作業用フォルダーを作れません: %2</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; を作れません: %2</translation>
    </message>
</context>
<context>
    <name>PriceSeries</name>
    <message>
        <source>Two price series of different time steps or grids cannot be laid over each other (%1 from %2, %3 from %4)</source>
        <translation>タイムスケールか時刻の刻みが違う二つの価格系列は重ねられません (%2 からの %1、%4 からの %3)</translation>
    </message>
    <message>
        <source>The price file &quot;%1&quot; does not exist</source>
        <translation>価格ファイル &quot;%1&quot; がありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: its header names %2 %3, not %4 %5</source>
        <translation>&quot;%1&quot;: ヘッダーには %4 %5 ではなく %2 %3 と書かれています</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>The settings were not saved. %1</source>
        <translation>設定を保存できませんでした。%1</translation>
    </message>
    <message>
        <source>No test can start: %1</source>
        <translation>テストを始められません: %1</translation>
    </message>
    <message>
        <source>The new language takes effect when Candora starts again.

Restart Candora now? A test in progress is kept and goes on after the restart.</source>
        <translation>新しい言語は Candora を次に起動したときから使われます。

今すぐ Candora を再起動しますか? 途中のテストは保存され、再起動後に続きから始まります。</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>今すぐ再起動</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>あとで</translation>
    </message>
    <message>
        <source>Price data can be imported on the START page, between tests.</source>
        <translation>価格データはテストとテストの間に START ページで取り込めます。</translation>
    </message>
    <message>
        <source>Abandon this test?

The answers given so far stay in the score history as an unfinished test, and START begins a new one.</source>
        <translation>このテストを中断しますか？

それまでの回答は未完了のテストとしてスコア履歴に残り、「はじめる」で新しいテストを始められます。</translation>
    </message>
</context>
<context>
    <name>RecordFile</name>
    <message>
        <source>it is a folder</source>
        <translation>フォルダーです</translation>
    </message>
    <message>
        <source>it is a named pipe</source>
        <translation>名前付きパイプです</translation>
    </message>
    <message>
        <source>it is a device</source>
        <translation>デバイスです</translation>
    </message>
    <message>
        <source>it is a socket</source>
        <translation>ソケットです</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; を開けません: %2</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2, not a file</source>
        <translation>&quot;%1&quot; を読めません: ファイルではなく、%2</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; を読めません: %2</translation>
    </message>
    <message>
        <source>Read beyond end of file &quot;%1&quot; at byte %2: the file is shorter than its header promises</source>
        <translation>ファイル &quot;%1&quot; の終わりを越えて %2 バイト目を読もうとしました: ファイルがヘッダーの示す長さより短いです</translation>
    </message>
</context>
<context>
    <name>ResultCard</name>
    <message>
        <source>%1%   (%2, %3, %4)</source>
        <extracomment>The test so far: win rate, then the counts of wins, losses and evens.</extracomment>
        <translation>%1%   (%2 %3 %4)</translation>
    </message>
    <message>
        <source>%1 yen</source>
        <extracomment>The test&apos;s gross total so far.</extracomment>
        <translation>%1円 </translation>
    </message>
    <message>
        <source>%1 pips</source>
        <translation>%1 ピップス</translation>
    </message>
</context>
<context>
    <name>ReviewNavigator</name>
    <message>
        <source>Review</source>
        <translation>振り返り</translation>
    </message>
    <message>
        <source>Review — Test %1 · %2/%3</source>
        <extracomment>The Review window&apos;s title: the test&apos;s number, then the session shown of the test&apos;s 20.</extracomment>
        <translation>振り返り — テスト %1 · %2/%3</translation>
    </message>
</context>
<context>
    <name>ReviewTexts</name>
    <message>
        <source>%1 yen</source>
        <translation>%1 円</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>Seconds with one decimal: &quot;3.4 s&quot;.</extracomment>
        <translation>%1 秒</translation>
    </message>
    <message numerus="yes">
        <source>%n bar(s) ahead</source>
        <translation>
            <numerusform>%n本後</numerusform>
        </translation>
    </message>
    <message>
        <source>Gross %1 · net %2 · entry %3 → exit %4 · answered in %5</source>
        <extracomment>Profit gross and net of the spread, entry and exit rate, and the time the answer took.</extracomment>
        <translation>総収支 %1 · 純収支 %2 · 約定 %3 → 決済 %4 · 回答時間 %5</translation>
    </message>
    <message>
        <source>Test %1 · %2</source>
        <translation>テスト %1 · %2</translation>
    </message>
    <message>
        <source>Session %1 · %2 · %3</source>
        <extracomment>A session of the review: its number, how far ahead it asked and the answer (LONG, SHORT, STAY).</extracomment>
        <translation>セッション %1 · %2 · %3</translation>
    </message>
    <message>
        <source>Gross %1 · net %2 · %3, %4, %5</source>
        <extracomment>A test&apos;s total profit gross and net of the spread, then its wins, losses and evens.</extracomment>
        <translation>総収支 %1 · 純収支 %2 · %3 %4 %5</translation>
    </message>
    <message>
        <source>Rating %1</source>
        <translation>評価 %1</translation>
    </message>
    <message>
        <source> · mirrored: the market went %1 → %2</source>
        <translation> · 反転: 実際の相場は %1 → %2</translation>
    </message>
    <message>
        <source>blind</source>
        <translation>ブラインド</translation>
    </message>
    <message>
        <source>mirror</source>
        <translation>反転</translation>
    </message>
</context>
<context>
    <name>ScoreFile</name>
    <message>
        <source>date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>pair</source>
        <translation>通貨ペア</translation>
    </message>
    <message>
        <source>time step</source>
        <translation>タイムスケール</translation>
    </message>
    <message>
        <source>chart start time</source>
        <translation>チャートの開始時刻</translation>
    </message>
    <message>
        <source>entry time</source>
        <translation>約定時刻</translation>
    </message>
    <message>
        <source>exit time</source>
        <translation>決済時刻</translation>
    </message>
    <message>
        <source>entry rate</source>
        <translation>約定レート</translation>
    </message>
    <message>
        <source>exit rate</source>
        <translation>決済レート</translation>
    </message>
    <message>
        <source>position</source>
        <translation>回答</translation>
    </message>
    <message>
        <source>answer time</source>
        <translation>回答時間</translation>
    </message>
    <message>
        <source>session %1 %2</source>
        <extracomment>A field of one session of a score line: &quot;session 3 entry rate&quot;.</extracomment>
        <translation>セッション %1 の%2</translation>
    </message>
    <message>
        <source>field %1 (%2)</source>
        <translation>%1 番目の欄 (%2)</translation>
    </message>
    <message>
        <source>%1 fields, %2 expected</source>
        <translation>欄が %1 個あります。%2 個のはずです</translation>
    </message>
    <message>
        <source>%1 is not a date yyyy/mm/dd</source>
        <translation>%1 は yyyy/mm/dd の日付ではありません</translation>
    </message>
    <message>
        <source>%1 is not a time hh:nn:ss</source>
        <translation>%1 は hh:nn:ss の時刻ではありません</translation>
    </message>
    <message>
        <source>%1 is not a decimal integer</source>
        <translation>%1 は10進の整数ではありません</translation>
    </message>
    <message>
        <source>%1 is outside 0 to %2</source>
        <translation>%1 は 0〜%2 の範囲外です</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; を読めません: %2</translation>
    </message>
    <message numerus="yes">
        <source>The score history &quot;%1&quot; has %n unreadable line(s), left out of the history:</source>
        <translation>
            <numerusform>スコア履歴 &quot;%1&quot; に読めない行が %n 行あり、履歴から除外しました:</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>%1 行目: %2</translation>
    </message>
    <message numerus="yes">
        <source>and %n more, lines %1 to %2</source>
        <translation>
            <numerusform>ほか %n 行 (%1 行目から %2 行目)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScoreHistory</name>
    <message>
        <source>No test to add to the score history</source>
        <translation>スコア履歴に加えるテストがありません</translation>
    </message>
</context>
<context>
    <name>ScoreMenu</name>
    <message>
        <source>Test Result</source>
        <translation>Test Result</translation>
    </message>
    <message>
        <source>Total Result</source>
        <translation>Total Result</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Rating</translation>
    </message>
    <message>
        <source>Max Profit</source>
        <translation>Max Profit</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Pair</translation>
    </message>
    <message>
        <source>Time Scale</source>
        <translation>Time Scale</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Bar</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Edge</translation>
    </message>
    <message>
        <source>Shows the score of your latest test</source>
        <translation>最後に行ったテストのスコアを表示します</translation>
    </message>
    <message>
        <source>Shows the totals of all your tests so far</source>
        <translation>これまでのテスト結果を集計して表示します</translation>
    </message>
    <message>
        <source>Shows the average rating by pair and time scale</source>
        <translation>平均レーティングをペアとタイムスケール別に表示します</translation>
    </message>
    <message>
        <source>Shows the highest profit by pair and time scale</source>
        <translation>最高収益額をペアとタイムスケール別に表示します</translation>
    </message>
    <message>
        <source>Shows the rating of each pair</source>
        <translation>ペア毎にレーティングを表示します</translation>
    </message>
    <message>
        <source>Shows the rating of each time scale</source>
        <translation>タイムスケールごとにレーティングを表示します</translation>
    </message>
    <message>
        <source>Shows the rating for each number of bars ahead</source>
        <translation>予測先バー数ごとにレーティングを表示します</translation>
    </message>
    <message>
        <source>Shows whether your calls beat chance and simple rules</source>
        <translation>あなたの予測が偶然や単純ルールに勝っているかを表示します</translation>
    </message>
</context>
<context>
    <name>ScoreStore</name>
    <message>
        <source>Cannot keep a copy of &quot;%1&quot; as &quot;%2&quot; before replacing it. %3</source>
        <translation>&quot;%1&quot; を置き換える前に &quot;%2&quot; として写しを残せません。%3</translation>
    </message>
    <message>
        <source>Cannot keep a copy of &quot;%1&quot; as &quot;%2&quot; before replacing it: %3</source>
        <translation>&quot;%1&quot; を置き換える前に &quot;%2&quot; として写しを残せません: %3</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: cannot create its folder: %2</source>
        <translation>&quot;%1&quot; に書き込めません: フォルダーを作れません: %2</translation>
    </message>
    <message>
        <source>%1. The score history starts empty; the file is kept as it is.</source>
        <translation>%1。スコア履歴は空で始まります。ファイルはそのまま残します。</translation>
    </message>
    <message>
        <source>%1. The score history starts empty; the file is moved aside as &quot;%2&quot; when the new history is first saved.</source>
        <translation>%1。スコア履歴は空で始まります。新しい履歴を初めて保存するときに、ファイルは &quot;%2&quot; として脇に移します。</translation>
    </message>
    <message>
        <source>The file as it is now is kept beside it as &quot;%1&quot; before the history is saved again.</source>
        <translation>履歴を次に保存する前に、いまのファイルを &quot;%1&quot; として隣に残します。</translation>
    </message>
    <message>
        <source>The score history could not be saved. %1</source>
        <translation>スコア履歴を保存できませんでした。%1</translation>
    </message>
    <message>
        <source>%1. Every test counts as a plain one.</source>
        <translation>%1。すべてのテストを通常のテストとして扱います。</translation>
    </message>
    <message>
        <source>Those tests count as plain ones.</source>
        <translation>これらのテストは通常のテストとして扱います。</translation>
    </message>
    <message>
        <source>The file is kept beside it as &quot;%1&quot; before it is written again.</source>
        <translation>書き直す前に、このファイルを &quot;%1&quot; として横に残します。</translation>
    </message>
</context>
<context>
    <name>SessionDisplay</name>
    <message numerus="yes">
        <source>Question of session %1: %2 %3, the last %n bars. %4</source>
        <translation>
            <numerusform>セッション %1 の問題: %2 %3、直近 %n 本のバー。%4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Answer of session %1: %2 %3, the question&apos;s bars and the %n bars after them, the price at the question and at the end marked. %4 %5</source>
        <translation>
            <numerusform>セッション %1 の回答: %2 %3、問題のバーとその後の %n 本のバー。問題の時点と最後の価格に線を引いています。%4 %5</numerusform>
        </translation>
    </message>
    <message>
        <source>a hidden pair</source>
        <translation>伏せた通貨ペア</translation>
    </message>
</context>
<context>
    <name>SessionTexts</name>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n 分</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n 時間</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n 日</numerusform>
        </translation>
    </message>
    <message>
        <source>Where will the price be %1 (%2) ahead?</source>
        <extracomment>The question of a session, e.g. &quot;Where will the price be 10 bars (10 hours) ahead?&quot;</extracomment>
        <translation>%1 ( %2 ) 後を予想しなさい。</translation>
    </message>
    <message numerus="yes">
        <source>%n bar(s)</source>
        <translation>
            <numerusform>%n Bar</numerusform>
        </translation>
    </message>
    <message>
        <source>   [Profit]  %1 yen (%2 yen)  [Entry]  %3  %4    [Exit]  %5  %6    </source>
        <extracomment>The chart&apos;s top line after an answer: profit gross (net) in yen, then entry and exit rate and time.</extracomment>
        <translation>   [収支]  %1円 (%2円)  [約定]  %3  %4    [決済]  %5  %6    </translation>
    </message>
    <message>
        <source>   [Total profit]  %1 yen (%2 yen)   [Win rate]  %3%  %4, %5, %6    [Rating]  %7</source>
        <extracomment>The chart&apos;s bottom line: the test&apos;s total profit gross (net), win rate, counts and rating.</extracomment>
        <translation>   [総収支]  %1円 (%2円)   [勝率]  %3％  %4 %5 %6    [評価]  %7</translation>
    </message>
    <message>
        <source>Session %1</source>
        <translation>Session %1</translation>
    </message>
    <message>
        <source>Mirrored</source>
        <translation>反転</translation>
    </message>
    <message>
        <source>The market itself: %1 → %2</source>
        <translation>実際の相場: %1 → %2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>%1. The default settings are used.</source>
        <translation>%1。既定の設定を使います。</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, setting lineChartSetupListString: %2. The extra line charts read before it are kept.</source>
        <translation>&quot;%1&quot; の設定 lineChartSetupListString: %2。それより前に読み込んだ追加チャートはそのまま使います。</translation>
    </message>
</context>
<context>
    <name>SheetFile</name>
    <message>
        <source>The score history holds no answered test</source>
        <translation>スコア履歴に回答のあるテストがありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a test number nor &quot;last&quot;</source>
        <translation>&quot;%1&quot; はテストの番号でも &quot;last&quot; でもありません</translation>
    </message>
    <message>
        <source>The score history holds no test %1</source>
        <translation>スコア履歴にテスト %1 はありません</translation>
    </message>
    <message>
        <source>The data folder &quot;%1&quot; does not exist</source>
        <translation>データフォルダー &quot;%1&quot; がありません</translation>
    </message>
    <message>
        <source>The score history &quot;%1&quot; does not exist or cannot be read</source>
        <translation>スコア履歴 &quot;%1&quot; がないか、読めません</translation>
    </message>
    <message>
        <source>The pair information &quot;%1&quot; does not exist or cannot be read</source>
        <translation>通貨ペア情報 &quot;%1&quot; がないか、読めません</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Candora is already running.</source>
        <translation>すでに起動されています。</translation>
    </message>
    <message>
        <source>Already running</source>
        <translation>二重起動のテスト</translation>
    </message>
</context>
<context>
    <name>SlotWindow</name>
    <message>
        <source>A window slot %1 bars from the file&apos;s first time lies beyond the times a bar can carry</source>
        <translation>ファイルの最初の時刻から %1 本目の枠は、バーが持てる時刻の範囲を超えています</translation>
    </message>
</context>
<context>
    <name>SoundEffect</name>
    <message>
        <source>Some answer sounds will stay silent.%1</source>
        <translation>一部の効果音は鳴りません。%1</translation>
    </message>
    <message>
        <source>The answer sounds stay silent: the sound module %1 could not be loaded (%2).</source>
        <translation>解答の効果音は鳴りません。サウンドモジュール %1 を読み込めませんでした（%2）。</translation>
    </message>
</context>
<context>
    <name>StartupCheck</name>
    <message>
        <source>Candora found no data to practise on in &quot;%1&quot;. Missing:%2

The data folder lies beside the program. Build the program and its sample data with &quot;make run&quot; in the project folder, or make the data with
  %3</source>
        <translation>Candora は &quot;%1&quot; に練習用のデータを見つけられませんでした。見つからないもの:%2

データフォルダーはプログラムと同じ場所にあります。プロジェクトのフォルダーで &quot;make run&quot; を実行してプログラムとサンプルデータを作るか、次のコマンドでデータを作ってください:
  %3</translation>
    </message>
</context>
<context>
    <name>Tally</name>
    <message numerus="yes">
        <source>%n win(s)</source>
        <translation>
            <numerusform>%n勝</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n loss(es)</source>
        <translation>
            <numerusform>%n敗</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n even</source>
        <translation>
            <numerusform>%n引分</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TestSheet</name>
    <message>
        <source>Unfinished: %1 of %2 sessions answered</source>
        <translation>未完了: %2 セッション中 %1 に回答</translation>
    </message>
    <message>
        <source>Session %1 · not answered</source>
        <translation>セッション %1 · 未回答</translation>
    </message>
    <message>
        <source>Chart not drawn:</source>
        <translation>チャートを描けません:</translation>
    </message>
    <message>
        <source>Session %1: %2</source>
        <translation>セッション %1: %2</translation>
    </message>
    <message>
        <source>Cannot write the picture &quot;%1&quot;</source>
        <translation>画像 &quot;%1&quot; を書き込めません</translation>
    </message>
</context>
<context>
    <name>TextParsing</name>
    <message>
        <source>%1: %2 is not a valid integer</source>
        <translation>%1: %2 は整数ではありません</translation>
    </message>
    <message>
        <source>%1 is not a valid integer</source>
        <translation>%1 は整数ではありません</translation>
    </message>
    <message>
        <source>%1: %2 is out of the integer range</source>
        <translation>%1: %2 は整数の範囲外です</translation>
    </message>
    <message>
        <source>%1 is out of the integer range</source>
        <translation>%1 は整数の範囲外です</translation>
    </message>
    <message>
        <source>%1: %2 is not a valid number</source>
        <translation>%1: %2 は数値ではありません</translation>
    </message>
    <message>
        <source>%1 is not a valid number</source>
        <translation>%1 は数値ではありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; line %2</source>
        <translation>&quot;%1&quot; の %2 行目</translation>
    </message>
    <message>
        <source>%1 field %2</source>
        <translation>%1 の %2 番目の欄</translation>
    </message>
    <message>
        <source>%1: %2 fields, %3 expected</source>
        <translation>%1: 欄が %2 個あります。%3 個のはずです</translation>
    </message>
</context>
<context>
    <name>TimeStep</name>
    <message>
        <source>1 minute</source>
        <translation>1分足</translation>
    </message>
    <message>
        <source>2 minutes</source>
        <translation>2分足</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5分足</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10分足</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30分足</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1時間足</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>2時間足</translation>
    </message>
    <message>
        <source>6 hours</source>
        <translation>6時間足</translation>
    </message>
    <message>
        <source>12 hours</source>
        <translation>12時間足</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1日足</translation>
    </message>
    <message>
        <source>2 days</source>
        <translation>2日足</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7日足</translation>
    </message>
    <message>
        <source>15 days</source>
        <translation>15日足</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30日足</translation>
    </message>
</context>
<context>
    <name>UserFiles</name>
    <message>
        <source>--user-dir needs the folder that keeps the score history and the settings</source>
        <translation>--user-dir には、スコア履歴と設定を保存するフォルダーを指定してください</translation>
    </message>
    <message>
        <source>Unknown argument &quot;%1&quot;. Usage: candora [--user-dir FOLDER]</source>
        <translation>不明な引数 &quot;%1&quot;。使い方: candora [--user-dir フォルダー]</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied to &quot;%2&quot;: %3</source>
        <translation>&quot;%1&quot; を &quot;%2&quot; にコピーできませんでした: %3</translation>
    </message>
    <message>
        <source>Candora now keeps your score history and settings in your own folders:
%1The files beside the program are left as they were.</source>
        <translation>Candora はスコア履歴と設定をユーザーフォルダーに保存するようになりました:
%1プログラムと同じ場所にあるファイルはそのまま残してあります。</translation>
    </message>
    <message>
        <source>--user-dir &quot;%1&quot; cannot hold the score history and the settings: &quot;%2&quot; is a file, not a folder. Name a folder, or one that does not exist yet.</source>
        <translation>--user-dir &quot;%1&quot; にはスコア履歴と設定を保存できません: &quot;%2&quot; はフォルダーではなくファイルです。フォルダー(またはまだ存在しないフォルダー)を指定してください。</translation>
    </message>
</context>
<context>
    <name>ValueFile</name>
    <message>
        <source>&quot;%1&quot;: the header&apos;s %2 is not a whole number</source>
        <translation>&quot;%1&quot;: ヘッダーの%2が整数ではありません</translation>
    </message>
    <message>
        <source>time step</source>
        <translation>タイムスケール</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the header names time step %2, which does not exist</source>
        <translation>&quot;%1&quot;: ヘッダーのタイムスケール %2 は存在しません</translation>
    </message>
    <message>
        <source>first time</source>
        <translation>最初の時刻</translation>
    </message>
    <message>
        <source>last time</source>
        <translation>最後の時刻</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the header&apos;s first and last time do not lie on one grid</source>
        <translation>&quot;%1&quot;: ヘッダーの最初と最後の時刻が同じ刻みにそろっていません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is shorter than the header of an indicator file</source>
        <translation>&quot;%1&quot; は指標ファイルのヘッダーより短いです</translation>
    </message>
    <message>
        <source>Read beyond end of file &quot;%1&quot;: the header promises %2 values, the file holds %3</source>
        <translation>ファイル &quot;%1&quot; の終わりを越えて読もうとしました: ヘッダーには %2 個の値とありますが、ファイルには %3 個しかありません</translation>
    </message>
</context>
<context>
    <name>ValueList</name>
    <message>
        <source>Value index %1 is outside the %2 loaded values</source>
        <translation>値の番号 %1 は読み込んだ %2 個の範囲外です</translation>
    </message>
    <message>
        <source>%1: line %2 is outside its values</source>
        <translation>%1: 線の番号 %2 は範囲外です</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: its header&apos;s time step differs from the close file&apos;s</source>
        <translation>&quot;%1&quot;: ヘッダーのタイムスケールが終値ファイルのものと違います</translation>
    </message>
</context>
<context>
    <name>ValueListWriter</name>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>unknown time step</source>
        <translation>不明なタイムスケールです</translation>
    </message>
    <message>
        <source>first and last time do not lie on one grid of %1</source>
        <translation>最初と最後の時刻が %1 の刻みにそろっていません</translation>
    </message>
    <message>
        <source>times before %1 or after %2 cannot be stored</source>
        <translation>%1 より前と %2 より後の時刻は保存できません</translation>
    </message>
    <message>
        <source>%1 values given for %2 slots</source>
        <translation>%2 個の枠に %1 個の値が渡されました</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>WIN</source>
        <translation>勝</translation>
    </message>
    <message>
        <source>LOSS</source>
        <translation>敗</translation>
    </message>
    <message>
        <source>EVEN</source>
        <translation>引分</translation>
    </message>
</context>
<context>
    <name>Vocabulary</name>
    <message>
        <source>%1: ordinal %2 is outside its values</source>
        <translation>%1: 番号 %2 は範囲外です</translation>
    </message>
</context>
<context>
    <name>WaveSound</name>
    <message>
        <source>its format header is too short</source>
        <translation>フォーマットヘッダーが短すぎます</translation>
    </message>
    <message>
        <source>its extensible format header is too short</source>
        <translation>拡張フォーマットヘッダーが短すぎます</translation>
    </message>
    <message>
        <source>%1-bit samples are not supported (8, 16 or 32-bit are)</source>
        <translation>%1 ビットのサンプルには対応していません (対応するのは 8、16、32 ビット)</translation>
    </message>
    <message>
        <source>it is compressed or uses an unsupported sample encoding (format tag %1, %2 bits)</source>
        <translation>圧縮されているか、対応していないサンプル形式です (フォーマットタグ %1、%2 ビット)</translation>
    </message>
    <message>
        <source>it declares %1 channels</source>
        <translation>チャンネル数が %1 になっています</translation>
    </message>
    <message>
        <source>it declares a sample rate of %1 Hz</source>
        <translation>サンプリングレートが %1 Hz になっています</translation>
    </message>
    <message>
        <source>its frame size %1 does not match its channels and sample size</source>
        <translation>フレームサイズ %1 がチャンネル数とサンプルサイズに合いません</translation>
    </message>
    <message>
        <source>it is not a WAV file</source>
        <translation>WAV ファイルではありません</translation>
    </message>
    <message>
        <source>its format header is cut off</source>
        <translation>フォーマットヘッダーが途中で切れています</translation>
    </message>
    <message>
        <source>its samples come before their format header</source>
        <translation>サンプルデータがフォーマットヘッダーより前にあります</translation>
    </message>
    <message>
        <source>it has no format header</source>
        <translation>フォーマットヘッダーがありません</translation>
    </message>
    <message>
        <source>it has no sample data</source>
        <translation>サンプルデータがありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be played: %2</source>
        <translation>&quot;%1&quot; を再生できません: %2</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; を開けません: %2</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; を読み込めません: %2</translation>
    </message>
</context>
<context>
    <name>candora::ChartWindow</name>
    <message>
        <source>Chart</source>
        <translation>チャート</translation>
    </message>
    <message>
        <source>No question yet.</source>
        <translation>まだ問題はありません。</translation>
    </message>
</context>
<context>
    <name>candora::ExtraChartsDialog</name>
    <message>
        <source>Extra charts</source>
        <translation>チャートの追加と削除</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Adds the chosen line to the chart</source>
        <translation>選んだ線をチャートに追加します</translation>
    </message>
    <message>
        <source>Deletes the selected line</source>
        <translation>選択中の線を削除します</translation>
    </message>
    <message>
        <source>Deletes every line</source>
        <translation>すべての線を削除します</translation>
    </message>
    <message>
        <source>Kind of line</source>
        <translation>線の種類</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>期間</translation>
    </message>
    <message>
        <source>Lines on the chart</source>
        <translation>チャートの線</translation>
    </message>
    <message>
        <source>A chart shows at most %1 extra line charts. Delete one to add another.</source>
        <translation>追加チャートは %1 本までです。別のチャートを追加するには、どれかを削除してください。</translation>
    </message>
</context>
<context>
    <name>candora::HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>ヘルプのページ</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>目次</translation>
    </message>
    <message>
        <source>◀ Back</source>
        <translation>◀ 戻る</translation>
    </message>
    <message>
        <source>Back to the place read before</source>
        <translation>前に読んでいた場所に戻ります</translation>
    </message>
    <message>
        <source>Forward ▶</source>
        <translation>進む ▶</translation>
    </message>
    <message>
        <source>Forward again</source>
        <translation>もう一度進みます</translation>
    </message>
    <message>
        <source>The top of the help, with its contents</source>
        <translation>ヘルプの先頭の目次に戻ります</translation>
    </message>
    <message>
        <source>Find in page</source>
        <translation>ページ内を検索</translation>
    </message>
    <message>
        <source>Find in page (%1); Enter finds the next place</source>
        <translation>ページ内を検索します (%1)。Enter で次の場所を探します</translation>
    </message>
    <message>
        <source>Find the previous place</source>
        <translation>前の場所を探します</translation>
    </message>
    <message>
        <source>Find the next place</source>
        <translation>次の場所を探します</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>アドレスをコピー</translation>
    </message>
    <message>
        <source>Copy the address, to paste it into a browser</source>
        <translation>アドレスをコピーして、ブラウザーに貼り付けられるようにします</translation>
    </message>
    <message>
        <source>Hide this line</source>
        <translation>この行を隠します</translation>
    </message>
    <message>
        <source>The help page &quot;%1&quot; is missing: this copy of Candora is not installed completely.</source>
        <translation>ヘルプのページ「%1」がありません。Candora が完全にはインストールされていません。</translation>
    </message>
    <message>
        <source>No browser could be started for this address. Copy it and open it in a browser:
%1</source>
        <translation>このアドレスを開くブラウザーを起動できませんでした。アドレスをコピーしてブラウザーで開いてください:
%1</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>見つかりません</translation>
    </message>
</context>
<context>
    <name>candora::ImportDialog</name>
    <message>
        <source>UTC (times with Z or an offset are read as they say)</source>
        <translation>UTC (Z や時差の付いた時刻はその通りに読みます)</translation>
    </message>
    <message>
        <source>New York standard time all year (UTC−5)</source>
        <translation>ニューヨーク標準時 (通年 UTC−5)</translation>
    </message>
    <message>
        <source>server time: UTC+2, UTC+3 in New York&apos;s summer time</source>
        <translation>サーバー時間: UTC+2、ニューヨークの夏時間中は UTC+3</translation>
    </message>
    <message>
        <source>New York local time</source>
        <translation>ニューヨーク現地時間</translation>
    </message>
    <message>
        <source>London local time</source>
        <translation>ロンドン現地時間</translation>
    </message>
    <message>
        <source>Tokyo (UTC+9)</source>
        <translation>東京 (UTC+9)</translation>
    </message>
    <message>
        <source>Import price data — Candora</source>
        <translation>価格データの取込 — Candora</translation>
    </message>
    <message>
        <source>The pair the file&apos;s bars belong to</source>
        <translation>ファイルのバーの通貨ペア</translation>
    </message>
    <message>
        <source>What the file&apos;s times are in: an IANA name (Europe/Helsinki), an offset (-05:00) or a zone shifted by whole hours (America/New_York+7)</source>
        <translation>ファイルの時刻の基準: IANA のタイムゾーン名 (Europe/Helsinki)、時差 (-05:00)、または時間単位でずらしたゾーン (America/New_York+7)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>通貨ペア</translation>
    </message>
    <message>
        <source>Times in</source>
        <translation>時刻の基準</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>取込</translation>
    </message>
    <message>
        <source>Choose the pair the file&apos;s bars belong to: its name did not say.</source>
        <translation>ファイル名から通貨ペアがわかりませんでした。バーの通貨ペアを選んでください。</translation>
    </message>
</context>
<context>
    <name>candora::MainWindow</name>
    <message>
        <source>START</source>
        <translation>はじめる</translation>
    </message>
    <message>
        <source>Starts a test</source>
        <translation>テストを始めます</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>NEXT</translation>
    </message>
    <message>
        <source>Moves on to the next session</source>
        <translation>次のセッションに移ります</translation>
    </message>
    <message>
        <source>LONG</source>
        <translation>LONG</translation>
    </message>
    <message>
        <source>Long position</source>
        <translation>買いポジション</translation>
    </message>
    <message>
        <source>SHORT</source>
        <translation>SHORT</translation>
    </message>
    <message>
        <source>Short position</source>
        <translation>売りポジション</translation>
    </message>
    <message>
        <source>STAY</source>
        <translation>STAY</translation>
    </message>
    <message>
        <source>Stay out</source>
        <translation>見送る</translation>
    </message>
    <message>
        <source>Extra charts</source>
        <translation>チャートの追加と削除</translation>
    </message>
    <message>
        <source>Show the score</source>
        <translation>スコアを見る</translation>
    </message>
    <message>
        <source>Opens the score board; a second click closes it</source>
        <translation>スコアボードを開きます。再度クリックすると閉じます</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>アプリケーションを終了する</translation>
    </message>
    <message>
        <source>Open the help</source>
        <translation>ヘルプファイルを開く</translation>
    </message>
    <message>
        <source>Opens the help pages</source>
        <translation>ヘルプファイルを開きます</translation>
    </message>
    <message>
        <source>Open the web site</source>
        <translation>ウェブサイトを開く</translation>
    </message>
    <message>
        <source>Opens the web site</source>
        <translation>Web サイトを開きます</translation>
    </message>
    <message>
        <source>Import price data…</source>
        <translation>価格データの取り込み…</translation>
    </message>
    <message>
        <source>Imports price data from a CSV file (on the START page)</source>
        <translation>CSV の価格データを取り込みます (START ページで)</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>スコア</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>取込</translation>
    </message>
    <message>
        <source>Sound effects on / off</source>
        <translation>効果音の ON / OFF</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>効果音</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>The language of the windows; a change takes effect at the next start</source>
        <translation>画面の言語。変更は次に起動したときから有効になります</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Currency pair  Only pairs and time scales with data are listed (help, chapter 6)</source>
        <translation>通貨ペア  データのある通貨ペアと時間足だけが並びます (ヘルプの 6 章)</translation>
    </message>
    <message>
        <source>Time scale  Only pairs and time scales with data are listed (help, chapter 6)</source>
        <translation>時間足  データのある通貨ペアと時間足だけが並びます (ヘルプの 6 章)</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Pair</translation>
    </message>
    <message>
        <source>Time Scale</source>
        <translation>Time Scale</translation>
    </message>
    <message>
        <source>Shows or hides the extra-charts dialog (while a test runs)</source>
        <translation>ダイアログ「チャートの追加と削除」を表示・非表示にします（テストの間）</translation>
    </message>
    <message>
        <source>Abandon the test</source>
        <translation>テストを中断</translation>
    </message>
    <message>
        <source>Abandons the test; its answers stay in the score history as unfinished</source>
        <translation>テストを中断します。それまでの回答は未完了のテストとしてスコア履歴に残ります</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>線</translation>
    </message>
</context>
<context>
    <name>candora::PracticeModeBox</name>
    <message>
        <source>Blind</source>
        <translation>ブラインド</translation>
    </message>
    <message>
        <source>Blind  The questions show no dates and no price levels, only times of day and pips from the last close; the answer reveals them (help, chapter 2)</source>
        <translation>ブラインド  問題に日付と価格水準を出さず、時刻と直近の終値からのピップスだけを示します。回答後に明かします (ヘルプ 2 章)</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>反転</translation>
    </message>
    <message>
        <source>Mirror  About half the questions, at random, are shown upside down and judged as shown; the answer says which (help, chapter 2)</source>
        <translation>反転  問題のおよそ半分を無作為に上下逆にして出題し、見えたとおりに判定します。回答でどれが反転だったかを示します (ヘルプ 2 章)</translation>
    </message>
    <message>
        <source>Years  The years the charts of a test start in (help, chapter 2)</source>
        <translation>期間  テストのチャートを選ぶ年の範囲 (ヘルプ 2 章)</translation>
    </message>
</context>
<context>
    <name>candora::ReviewWindow</name>
    <message>
        <source>Review</source>
        <translation>振り返り</translation>
    </message>
    <message>
        <source>Chart of the session</source>
        <translation>セッションのチャート</translation>
    </message>
    <message>
        <source>|◀ First</source>
        <translation>|◀ 最初</translation>
    </message>
    <message>
        <source>First session (Home)</source>
        <translation>最初のセッション (Home)</translation>
    </message>
    <message>
        <source>◀ Previous</source>
        <translation>◀ 前へ</translation>
    </message>
    <message>
        <source>Previous session (Left, PageUp)</source>
        <translation>前のセッション (Left, PageUp)</translation>
    </message>
    <message>
        <source>Next ▶</source>
        <translation>次へ ▶</translation>
    </message>
    <message>
        <source>Next session (Right, PageDown)</source>
        <translation>次のセッション (Right, PageDown)</translation>
    </message>
    <message>
        <source>Last ▶|</source>
        <translation>最後 ▶|</translation>
    </message>
    <message>
        <source>Last session (End)</source>
        <translation>最後のセッション (End)</translation>
    </message>
    <message>
        <source>▲ Later test</source>
        <translation>▲ 後のテスト</translation>
    </message>
    <message>
        <source>The test taken after this one (Up)</source>
        <translation>このテストの後に行ったテスト (Up)</translation>
    </message>
    <message>
        <source>▼ Earlier test</source>
        <translation>▼ 前のテスト</translation>
    </message>
    <message>
        <source>The test taken before this one (Down)</source>
        <translation>このテストの前に行ったテスト (Down)</translation>
    </message>
    <message>
        <source>Losses only</source>
        <translation>敗のみ</translation>
    </message>
    <message>
        <source>Show only the sessions lost (M)</source>
        <translation>敗のセッションだけを表示します (M)</translation>
    </message>
    <message>
        <source>Save picture…</source>
        <translation>画像を保存…</translation>
    </message>
    <message>
        <source>Save the whole test as one picture (Ctrl+S)</source>
        <translation>テスト全体を 1 枚の画像に保存します (Ctrl+S)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Close the review (Escape)</source>
        <translation>振り返りを閉じます (Escape)</translation>
    </message>
    <message>
        <source>No losses in this test: every session is shown.</source>
        <translation>このテストに敗はありません。すべてのセッションを表示します。</translation>
    </message>
    <message>
        <source>No test has been answered yet.</source>
        <translation>回答したテストはまだありません。</translation>
    </message>
    <message>
        <source>Test %1 · %2</source>
        <translation>テスト %1 · %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 · unfinished, %n answered</source>
        <translation>
            <numerusform>%1 · 未完了、%n セッション回答済み</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 · losses only (%n)</source>
        <translation>
            <numerusform>%1 · 敗のみ (%n)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Session %1 · %n bars ahead · %2 · %3</source>
        <translation>
            <numerusform>セッション %1 · %n本後 · %2 · %3</numerusform>
        </translation>
    </message>
    <message>
        <source>The answer chart of the session: the question&apos;s bars and the bars after them. %1. %2</source>
        <translation>セッションの回答チャート: 問題のバーとその後のバー。%1。%2</translation>
    </message>
    <message>
        <source>Chart not drawn: %1</source>
        <translation>チャートを描けませんでした: %1</translation>
    </message>
    <message>
        <source>Save the test as one picture</source>
        <translation>テストを 1 枚の画像に保存</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG 画像 (*.png)</translation>
    </message>
    <message>
        <source>No test yet: press START (Enter)</source>
        <translation>テストはまだありません: 「はじめる」（Enter）を押してください</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>%1 に保存しました</translation>
    </message>
    <message numerus="yes">
        <source>Saved as %1; %n chart(s) could not be drawn: %2</source>
        <translation>
            <numerusform>%1 に保存しました。描けなかったチャートが %n 枚あります: %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>candora::ScoreMenuBar</name>
    <message>
        <source>Score board views</source>
        <translation>スコアボードの表示</translation>
    </message>
    <message>
        <source>%1 is shown: %2. Left and Right choose another view, Ctrl+1 to Ctrl+8 one by its place.</source>
        <translation>%1 を表示中: %2。左右の矢印キーで表示を切り替え、Ctrl+1 から Ctrl+8 で並び順の表示を選べます。</translation>
    </message>
</context>
<context>
    <name>candora::ScoreWindow</name>
    <message>
        <source>Review the tests…</source>
        <translation>テストを振り返る…</translation>
    </message>
    <message>
        <source>Score Board</source>
        <translation>Score Board</translation>
    </message>
    <message>
        <source>Score board: %1</source>
        <translation>スコアボード: %1</translation>
    </message>
    <message>
        <source>No test has been taken yet.</source>
        <translation>まだテストを行っていません。</translation>
    </message>
    <message>
        <source>The latest test: %1</source>
        <translation>最後のテスト: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n complete test(s) in the score history.</source>
        <translation>
            <numerusform>スコア履歴に完了したテストが %n 件あります。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1。%2</translation>
    </message>
    <message>
        <source>Go through the tests session by session (R)</source>
        <translation>テストをセッションごとに振り返ります (R)</translation>
    </message>
    <message>
        <source>No test yet: press START (Enter)</source>
        <translation>テストはまだありません: 「はじめる」（Enter）を押してください</translation>
    </message>
    <message>
        <source>Score Board — %1</source>
        <translation>Score Board — %1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Candora could not start again. Start it as you did before; it will speak the language you chose.</source>
        <translation>Candora を再起動できませんでした。前と同じ方法で起動してください。選んだ言語で表示されます。</translation>
    </message>
</context>
</TS>
