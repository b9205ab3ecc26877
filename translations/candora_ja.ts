<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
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
        <translation>START ページで %1 を選びました。START を押すと練習を始められます。</translation>
    </message>
    <message>
        <source>Bars as CSV (*.csv *.txt);;All files (*)</source>
        <translation>CSV のバー (*.csv *.txt);;すべてのファイル (*)</translation>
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
</context>
<context>
    <name>ResultCard</name>
    <message>
        <source>%1 pips</source>
        <translation>%1 ピップス</translation>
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
    <name>SoundEffect</name>
    <message>
        <source>Some answer sounds will stay silent.%1</source>
        <translation>一部の効果音は鳴りません。%1</translation>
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
    <message numerus="yes">
        <source>Saved; %n chart(s) could not be drawn: %1</source>
        <translation>
            <numerusform>保存しました。描けなかったチャートが %n 枚あります: %1</numerusform>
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
