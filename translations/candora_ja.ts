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
    <name>PriceImport</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Making the yen values of your pairs again …</source>
        <translation>通貨ペアの円換算値を作り直しています …</translation>
    </message>
    <message>
        <source>Importing %1 from %2 …</source>
        <translation>%2 から %1 を取り込んでいます …</translation>
    </message>
</context>
<context>
    <name>candora::ExtraChartsDialog</name>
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
        <source>Choose the pair the file&apos;s bars belong to: its name did not say.</source>
        <translation>ファイル名から通貨ペアがわかりませんでした。バーの通貨ペアを選んでください。</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>取込</translation>
    </message>
</context>
</TS>
