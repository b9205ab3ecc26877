<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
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
</TS>
