<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>AnswerChances</name>
    <message>
        <source>每道题都做过，预测全部来自各题的记忆状态。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没做过的题按首次答题的正确率估计：%1 章用本章的正确率。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没做过的题按首次答题的正确率估计：%1 章首答不足 %2 题，用本科目的 %3%。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没做过的题按首次答题的正确率估计：%1 章用本章的正确率，%2 章首答不足 %3 题，用本科目的 %4%。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AnswerEncoding</name>
    <message>
        <source>选择一个选项作为正确答案</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择两个或者多个选项作为正确答案</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>填写正确答案，答案间用“,”隔开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>根据判断选择“正确”或者“错误”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>根据自己实际情况选择“会”或者“不会”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择若干个选项作为正确答案</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>单选</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>多选</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>填空</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>判断</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主观</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>配伍</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不定项</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>对</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>错</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不会</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>会</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AnswerTimes</name>
    <message>
        <source>科目编号错误：%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BankCheck</name>
    <message>
        <source>正在核对习题数目…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在核对章节统计…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在核对考点统计…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在核对试卷列表…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在核对记忆状态…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在检查每日记录…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>章节的“已做题数”与做题记录不符</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>章节的“已做道次”与做题记录不符</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>章节的“做错道次”超出做题记录允许的范围</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>章节的“综合成绩”没有按已做、做错道次计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>章节、法规或考点的习题数目与试题不符</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>考点的做题统计与做题记录不符</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>法规及其类别的做题统计与做题记录不符</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>试卷列表中有试卷的内容已经不在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>有试卷内容不在试卷列表中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>每日记录中数字不可能的日子</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>做过的题没有答题记录（已按最后一次答案补记）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>题目的记忆状态与答题记录不符</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>题库文件已损坏，无法修复。
请在“数据备份”中恢复一个完好的备份。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检查已取消，题库没有改动。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>题库正被另一个程序使用，现在无法检查，题库没有改动。
请等它用完（或关闭它）后再检查；不要为此恢复备份。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检查完毕：题库完好，统计数字与做题记录一致。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检查完毕，已修复以下问题：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检查完毕，发现以下问题（未修复）：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>发现以下问题，但没有修复（%1）：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  %1：%2 处</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>每日记录中有 %1 天的数字不可能（如负数、做错题数多于做过题数），无法从做题记录重算，已保留原样：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>、</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>修复前的题库已备份为：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在检查数据页…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在备份题库…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>磁盘空间不足，无法先备份题库</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法先备份题库</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在修复…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>题库文件不能写入，无法修复</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>修复失败，题库没有改变</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检查完毕</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法检查题库：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>题库文件不能写入；页面检查通过，但无法复制题库来核对统计数字。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>题库文件或其所在的磁盘不能写入，无法修复</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BankFiles</name>
    <message>
        <source>找不到随程序提供的题库：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法建立数据文件夹：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法复制题库到：%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BankSnapshots</name>
    <message>
        <source>文件已存在：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法改名为：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法备份题库到 %1。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>题库文件已损坏：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法建立备份文件夹：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>备份文件无法使用：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>恢复失败，题库没有改变。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法复制备份文件到：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法改名：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>每日备份</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除试卷前</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>升级题库前</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>修复数据前</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>恢复备份前</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BankStartup</name>
    <message>
        <source>可以恢复一个自动备份的题库，或重新安装本软件。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请检查题库文件及其文件夹的权限，使它们可以写入。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请关闭正在使用题库的其他程序后再运行本软件。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请腾出一些磁盘空间后再运行本软件。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请使用新版本的本软件。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请稍后再试；如果问题依旧，请重新安装本软件。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法连接数据库！

%1

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>题库的位置上是一个文件夹，不是题库文件：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>找不到题库文件：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>题库文件是只读的，不能写入：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>题库所在的文件夹不能写入：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>题库所在的磁盘是只读的：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>题库所在的磁盘已满（只剩 %1 KB）：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这不是本软件的题库文件，或者密码不符、文件已损坏：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>题库文件已损坏：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>题库正被另一个程序使用：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>题库文件不能写入：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>题库所在的磁盘已满：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法写入题库文件：%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BankUpgrade</name>
    <message>
        <source>请点击文件夹按钮选择升级文件！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法打开升级文件！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>升级文件不属于本软件！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>您已升级过了！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>升级失败！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已取消，数据未作任何改动。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>升级成功！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>升级文件含有视图或触发器：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>升级文件缺少数据表 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据表 %1 不是普通数据表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据表 %1 的列与题库不同</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>找不到文件：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>升级文件已损坏，题库没有改动。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这不是可以读取的 SQLite 数据库文件。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>升级文件中有题库里已有的条目，这次的改动没有保存，题库里原有的数据没有受影响。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CatalogueWindow</name>
    <message>
        <source>练习新题</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>错题重做</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>习题重温</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>系统设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>试题录入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导入试题</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>背题</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>我的收藏</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CsvReader</name>
    <message>
        <source>第%1行：引号后面不能紧跟其他字符！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第%1行：引号只能出现在字段开头！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第%1行：引号没有结束！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件的编码无法识别，请保存为UTF-8或GB18030编码的CSV文件！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件不是UTF-8编码，本系统无法读取GB18030编码！</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>找不到题库文件：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件已存在：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法打开题库文件：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 不是题库文件：其中没有任何数据表。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
密码不符，或者文件已损坏、不是题库文件。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>题库文件已损坏：%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DisplaySettings</name>
    <message>
        <source>保存设置失败！</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DocxPackage</name>
    <message>
        <source>无法写入文件：%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DocxWriter</name>
    <message>
        <source>图片 %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExamForecast</name>
    <message>
        <source>%1：答题太少（做过 %2 题，至少要 %3 题），还无法预测成绩。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>预计 %1 分（十次有八次在 %2～%3 分之间），及格（%4 分）把握 %5%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1：今天考%2；考试日若不再复习%3。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1：今天考%2。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有这个科目。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExamPaper</name>
    <message>
        <source>无法打开试卷！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>发生错误！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>找不到该试题！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法打开试题！</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExamPointPicker</name>
    <message>
        <source>试题对应考点最多为10条！
如果要去掉考点，请选中要
去掉的考点，再按键盘上的
[Delete]键！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>试题对应知识点最多为10条！
如果要去掉知识点，请选中要
去掉的知识点，再按键盘上的
[Delete]键！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请选择对应考点，退出请按关闭按钮！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>对应考点最多不能超过7条，已有考点%1条！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>使用方法如下：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   首先将试题的内容填写在试题内容框内，这是必须填写项，如果试题有对应的</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>讲解，请把内容填写进解析框内。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   然后选择或录入待选答案的个数，主要是选择题，例如试题：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   7月有几天？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   A. 30</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   B. 28</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   C. 31</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   这里的待选答案是A B C，共为3个，也就是我们这里的待选答案个数为3。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   接下来填入答案：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   如果是单选，例如上面的试题，就填写C；</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   如果是多选把答案直接填入框内。例如答案是ABD那么答案框内就写ABD；</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   如果是判断题则答案正确填写A，答案错误填写B；</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   如果试题是主观题，则把实际答案同解析内容一起填入解析栏中。答案框中自</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>动填写1；</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FailureText</name>
    <message>
        <source>磁盘空间已满，%1。
请腾出一些磁盘空间后再试；题库里原有的数据没有受影响。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>题库正被另一个程序使用，%1。
请等它用完（或关闭它）后再试；题库没有损坏，也没有改动。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>题库文件不能写入，%1。
请检查题库文件及其所在磁盘是否允许写入。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>读写磁盘时出错，%1。
请检查磁盘后再试。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>题库文件读出错误，%1。
请用“检查数据”检查题库。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已取消，数据未作任何改动。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LawsBrowser</name>
    <message>
        <source>虽然针对该内容的习题没有，您仍要仔细阅读！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>相关题数：%1题  已做题数：%2题  已做道次：%3次  做错道次：%4次</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Migrations</name>
    <message>
        <source>这个题库由较新版本的本软件保存（题库版本 %1，本软件只认识到版本 %2），本软件无法安全地使用它。请安装新版本的本软件。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这个题库需要先升级到本软件的格式，但题库文件不能写入。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>题库格式升级失败，题库没有改变。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PaperCalibration</name>
    <message>
        <source>还没有带预测的已评分试卷。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 张已评分试卷（不及格被删除的也算在内）：预测平均误差 %2 分，实际比预测平均高 %3 分；及格概率的 Brier 分数 %4（0 最好，0.25 相当于瞎猜）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 张已评分试卷（不及格被删除的也算在内）：预测平均误差 %2 分，实际比预测平均低 %3 分；及格概率的 Brier 分数 %4（0 最好，0.25 相当于瞎猜）。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PaperDiagnosis</name>
    <message>
        <source>无法打开试卷！</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PaperDocument</name>
    <message>
        <source>、</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>答案：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第%1题</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>试题答案：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>试题解析：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>考点：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1[错%2题，每题%3分]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1[共%2题，每题%3分，总计%4分]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1；</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>；</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出试题发生错误，请退出后重试！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1（错题）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本卷没有做错的试题！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>试卷</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（不含答案）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（错题）</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PaperGenerator</name>
    <message>
        <source>%1年%2月%3日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未知题型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 每题%2分 共%3分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>一、</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>二、</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>三、</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>四、</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>五、</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>建立数据表时发生错误！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在初始化数据...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有发现题目！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在建立数据表...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在整理数据...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提取数据时发生错误！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法打开试卷！</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PracticeSession</name>
    <message>
        <source>找不到试题内容：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>科目编号错误：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有指定题目列表。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PracticeWindow</name>
    <message>
        <source>章节练习</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>题目作废</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请先做出答案！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本题作废</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>题还没做呢！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>考点练习</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

找到 %1 的自动备份。要用它恢复题库吗？打不开的题库文件会改名保留，不会删除。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>恢复</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>退出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>找不到主菜单文件，请重新安装本软件！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>推荐您在小字体下使用本软件，请在设置后重新运行！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请选择具体章节目录！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导入试题</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV 文件 (*.csv);;所有文件 (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上次的模拟考试“%1”没有结束（已答 %2/%3 题，用时 %4）。要继续答这份试卷么？
选“取消”则把它作为未评分的试卷保存在“查阅试卷”中。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>生成文档</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在导出试卷，请等待...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>警告</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出试题发生错误，请退出后重试！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有找到打开文档的程序，文档已保存到：
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没发现声卡！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法播放背景音乐！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本软件已经在运行，打开的是题库“%1”。要打开题库“%2”，请先退出本软件，再重新启动。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>还未完成今日学习计划，要退出吗？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>恭喜完成今日学习计划！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>超额完成学习计划，要注意休息呦！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>法规选编</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>联系方式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>使用帮助</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>试看提示框</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>整套试卷（含答案）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>只有题目（不含答案）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>只含错题</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>要生成哪一种文档？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word 文档 (*.docx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不能把试卷导出到题库文件上，请换一个文件名！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>题数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>错题</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>失分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>得分率</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>今日复习</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>今天没有要复习的题，明天再来吧！</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuestionAuthoring</name>
    <message>
        <source>保存试题出现错误！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>题型“%1”不存在，请从列表中选择题型！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请选择具体章节目录！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>章节“%1”不存在！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>考点“%1”不存在！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>试题“%1”不存在！</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuestionDraft</name>
    <message>
        <source>多选题的答案应为不重复的大写字母（A～%1），按字母顺序填写！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>单选题的答案应为一个大写字母（A～%1）！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请填写试题内容！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请填写试题答案！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>试题答案最多%1个字符！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请选择题型！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>待选答案个数应为%1到%2！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1”题的待选答案个数应为1，答案应为“1”（实际答案请写在解析中）！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>试题答案的前后不能有空格！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>试题对应考点最多为%1条！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>考点不能为空！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>考点“%1”重复！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>试题内容</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>试题解析</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>题目</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuestionImport</name>
    <message>
        <source>章节代码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>题型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>试题内容</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>待选答案个数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>试题答案</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>试题解析</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>对应考点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法打开文件：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件太大，不是试题文件！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件是空的！第一行应为：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件的标题行不对，不是试题文件。
第一行应为：%1
实为：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>列数不对：应为%1列，实为%2列</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有章节代码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1”是科目或篇的标题，不是具体章节</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>题型“%1”不存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>待选答案个数“%1”应为%2到%3的整数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有可以导入的试题！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最多只能录入9999道题！现在还能录入%1道，文件中有%2道。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第%1行：%2
没有导入任何试题。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这是题库文件，不是试题文件！</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Readiness</name>
    <message>
        <source>%1年%2月%3日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>题库中还没有可做的题目。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>题库中的 %1 道题都已至少做过一遍。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>题库共有 %1 道题，还有 %2 道从未做过。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最近 %1 天平均每天做题 %2 道次。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最近 %1 天没有做题，无法估计何时能把题目都做一遍。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>照这个速度，%1能把所有题目都做一遍。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>照这个速度，%1能把所有题目都做一遍，比考试日早 %2 天。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>照这个速度，%1能把所有题目都做一遍，正好赶上考试日。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>照这个速度，%1能把所有题目都做一遍，比考试日晚 %2 天。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>要在考试前做完，每天至少需要做 %1 道新题。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>做过的题目中，最近一次答错的有 %1 道，占 %2%。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>还没有模拟考试成绩。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最近 %1 次模拟考试得分：%2（及格线 %3 分），%4 次及格，成绩在上升。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最近 %1 次模拟考试得分：%2（及格线 %3 分），%4 次及格，成绩在下降。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最近 %1 次模拟考试得分：%2（及格线 %3 分），%4 次及格，成绩基本持平。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最近 %1 次模拟考试得分：%2（及格线 %3 分），%4 次及格。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>、</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RichText</name>
    <message>
        <source>%1过长（最多%2K字符），请删减后再保存！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1的格式过于繁杂（最多%2个标记），请删减后再保存！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1中的表格嵌套过深（最多%2层），请删减后再保存！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1的格式嵌套过深（最多%2层），请删减后再保存！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1中的表格过大（最多%2个单元格），请删减后再保存！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1中的图片过多（最多%2张），请删减后再保存！</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Schema</name>
    <message>
        <source>%1 不是题库文件：缺少数据表 %2。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>、</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>题库文件已损坏：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>题库正被另一个程序使用：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法建立题库文件：%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartupRules</name>
    <message>
        <source>、</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>程序内部出错，操作没有完成。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreError</name>
    <message>
        <source>磁盘空间已满，这次的改动没有保存，题库里原有的数据没有受影响。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>磁盘空间已满，没能读出数据，题库没有改动。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>题库文件不能写入，这次的改动没有保存，题库里原有的数据没有受影响。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>题库文件不能写入，没能读出数据，题库没有改动。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>题库正被另一个程序占用，这次的改动没有保存，题库里原有的数据没有受影响。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>题库正被另一个程序占用，没能读出数据，题库没有改动。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>题库文件已损坏，这次的改动没有保存，题库里原有的数据没有受影响。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>题库文件已损坏，没能读出数据，题库没有改动。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>读写磁盘时出错，这次的改动没有保存，题库里原有的数据没有受影响。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>读写磁盘时出错，没能读出数据，题库没有改动。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>题库文件已损坏或不是题库文件，这次的改动没有保存，题库里原有的数据没有受影响。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>题库文件已损坏或不是题库文件，没能读出数据，题库没有改动。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已取消，数据未作任何改动。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>读写题库时出错，这次的改动没有保存，题库里原有的数据没有受影响。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>读写题库时出错，没能读出数据，题库没有改动。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoredPapers</name>
    <message>
        <source>[提示]：成绩少于 %1 分的试卷，不被保留。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存设置失败！</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StudyPlan</name>
    <message>
        <source>考试日期未知</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>考试已结束！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>祝考试成功！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>距离考试还有</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请选择一种学习计划！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>每天的题数和分钟数只能是 0 到 999 的整数！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>考试日期“%1”无效，请按 2027-06-12 的格式重新输入！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>目标记忆率只能在 0.70 到 0.97 之间！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存学习计划失败！</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Subject</name>
    <message>
        <source>科目%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TodayReview</name>
    <message>
        <source>到期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>考前巩固</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新题</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本次复习答了 %1 题，答对 %2 题。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>明天没有要复习的题。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>明天要复习 %1 题（到期 %2，考前巩固 %3，新题 %4）。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpgradeRows</name>
    <message>
        <source>%1过长（最多%2个字符）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1中有标记</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>空</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>升级文件数据表 %1 第%2行（%3）：%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>章节代码应为1、2、4或6位字母或数字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>章节标签</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>章节名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>章节辅导</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>法规代码应为1、2或6位字母或数字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>法规名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>考点代码应为6～12位字母或数字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>考点所属法规应为考点代码的前6位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>条文标题</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>法规条文</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>题目代码应为16位字母或数字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>题目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>试题代码不对</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>试题内容</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>试题解析</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有试题内容</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>待选答案个数和题型应为整数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>章节“%1”不存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>升级文件中没有这道题的内容</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>题目“%1”不存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>题型“%1”不存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>考点“%1”不存在</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserQuestionId</name>
    <message>
        <source>最多只能录入9999道题！</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorlane::ui::AboutWindow</name>
    <message>
        <source>关于</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorlane 执业资格考试学习系统</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>版本 %1
制作：Vorlane 开发组
用途：章节练习、模拟考试与法规学习
联系：见主菜单中的“联系方式”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>版权所有 © 2026 Vorlane 开发组。题库与软件仅供个人学习使用，未经许可不得复制或传播。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关 闭</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorlane::ui::AnswerPanel</name>
    <message>
        <source>会 / 不会</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自评：</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorlane::ui::ArticleTextView</name>
    <message>
        <source>（本条没有正文）</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorlane::ui::BackupWindow</name>
    <message>
        <source>数据备份</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>每天第一次运行、删除试卷、升级题库和修复数据之前，程序会自动备份题库。保留最近 7 天每天一份和之前 4 周每周一份。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>备份时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>原因</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>大小</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已做道次</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>立即备份</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>恢复</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>备份保存在：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法读取</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>备份失败。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在备份题库...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>即将用 %1 的备份替换现在的题库（现在的题库会先另存为一个备份），要继续么？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在恢复题库...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>恢复成功！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有备份题库</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorlane::ui::BankCheckWindow</name>
    <message>
        <source>检查数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检查题库文件的每一页，并用做题记录核对章节、考点和法规的统计数字、试卷列表和学习日志。发现不符的统计会先备份题库，再一次修复。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>再检查一次</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>题库完好。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已修复。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>发现问题，没有修复。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>题库文件已损坏。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>题库正被另一个程序使用。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorlane::ui::BankSearchWindow</name>
    <message>
        <source>全文检索：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出处</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>内容</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>法规条文</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>题目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查看条文(&amp;V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>练习找到的题(&amp;P)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭(&amp;C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1（前 %2 条）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorlane::ui::CalibrationView</name>
    <message>
        <source>无法读取预测记录：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>实际成绩</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出卷时的预测</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorlane::ui::CatalogueWindow</name>
    <message>
        <source>科目名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>章节名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>习题数目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已做题数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已做道次</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>做错道次</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>综合成绩</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>总习题数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已做题道次</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>做错题道次</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请选择具体章节目录！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>恭喜，习题已做完！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本章节下没有错题！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本章节习题还未曾做过！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>我的收藏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本科目还没有收藏的试题！练习时按“收藏”（F10）可以收藏试题。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本章节没有可背的试题！</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorlane::ui::ChartOutput</name>
    <message>
        <source>存为...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmaps图片 (*.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG图片 (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有发现打印机！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打印时发生错误！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法保存文件！</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorlane::ui::DailyLogModel</name>
    <message>
        <source>日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>做过题数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>做错题数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>做过道次</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>做错道次</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>总用时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>平均成绩</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorlane::ui::DailyLogWindow</name>
    <message>
        <source>日志</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已做习题
（道次）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>做错习题
（道次）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>综合成绩</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>错误</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorlane::ui::DailySnapshot</name>
    <message>
        <source>今天的自动备份没有完成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>今天的自动备份没有完成：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
之后可以在“数据备份”中点“立即备份”，再备份一次。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>知道了</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorlane::ui::ExamDateBox</name>
    <message>
        <source>点击右侧按钮--&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>点击设置日期</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorlane::ui::ExamPointPickerWindow</name>
    <message>
        <source>欢迎</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>考 点 选 择</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>考点：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>条文：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>使 用 说 明</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorlane::ui::ExamSettingsWindow</name>
    <message>
        <source>考试设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>与试卷总分数相关</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（单位：分钟）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保留试卷最低分数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>模拟考试答题时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>默认</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>先选择要恢复默认值的项</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存后退出本界面</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最低分数不能超过总分数！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>警告</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorlane::ui::ExamWindow</name>
    <message>
        <source>无法提取资源文件！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在出卷...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在提取试卷...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查阅试卷</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在答卷</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>得分：%1 分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>笔记</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>有内容</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本题已被您作废！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本题是您加入的题目！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>剩余 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>很遗憾，考试时间到了！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>恭喜你已经做完试卷，确定要交卷吗？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>你还有%1道题未做，确定要交卷吗？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>作废后本试卷及其答案将被删除，确定要作废吗？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在判卷...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>继续考试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>暂停考试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>恭喜你，做对了！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>很遗憾，做错了，请继续努力！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>返回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>答案</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本题曾被作废，现已被您取消！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消作废</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本题作废</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>你的答案：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正确答案：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上一题</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下一题</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>交卷</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>解析</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>考点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>生成文档</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>桌面</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭（Esc）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>用时：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>题</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消收藏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>收藏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本试卷成绩低于及格分数，关闭后将不予保存。
若要先生成文档，请按“取消”返回。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>失分分析</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorlane::ui::ExplanationWindow</name>
    <message>
        <source>解析</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorlane::ui::HelpWindow</name>
    <message>
        <source>使用帮助</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorlane::ui::ImportPreviewWindow</name>
    <message>
        <source>导入试题</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>共%1行：可以导入%2道，有错误%3行（红色，不导入）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>行号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>章节代码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>题型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>试题内容</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>答案</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检查结果</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>可以导入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已导入%1道试题。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在导入试题...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有导入任何试题</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorlane::ui::LawsBrowserWindow</name>
    <message>
        <source>法规考点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>考点目录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>在条文和题目中查找</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全文检索(&amp;T)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检索(&amp;F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选定(&amp;S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重点(&amp;M)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>练习(&amp;P)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>返回(&amp;B)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>退出(&amp;E)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  题  数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 已做题数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 已做道次</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 做错道次</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请选择具体章节!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>找不到考点!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>此考点暂无重点内容！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全部(&amp;A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>恭喜你，习题已做完！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>考 点 目 录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在建立全文检索索引，请稍候……</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有找到“%1”。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检索：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>考 点 名 称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>考点掌握</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>每个法规与考点的掌握程度，选中练习</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorlane::ui::MasteryLegend</name>
    <message>
        <source>掌握程度的颜色：红色没掌握，绿色掌握好</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>掌握 0%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100%</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorlane::ui::MasteryMapWindow</name>
    <message>
        <source>考点掌握</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>法规 / 考点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>题数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已做</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>掌握(今天)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>掌握(考试日)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>权重(分)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>考试日失分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>权重：一张试卷从这些题中预计能得的分（按抽题表）；考试日失分：权重 × (1 − 考试日掌握)。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>练习所选考点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法读取考点掌握情况：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>考试日 %1。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yyyy年M月d日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有设定考试日期，“考试日”按今天算。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>掌握 = 各题现在（或考试日）记得的机会的平均，没做过的题算 0；按考试日预计失分从多到少排列。选中考点或整部法规后练习，可多选。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>考点掌握：%1 题</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorlane::ui::MenuWindow</name>
    <message>
        <source>执业资格考试 · 章节练习 · 模拟考试 · 法规学习</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>退出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>结束学习，退出程序</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>考试科目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>学习工具</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>单击选择项目，或用方向键、Tab 键移动，回车键确认</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>章节练习</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按章节练习%1的试题</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>模拟考试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>随机组卷，进行%1的模拟考试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>学习与复习</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>法规学习</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>浏览法规条文，按考点练习</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查阅试卷</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查看、删除已保存的模拟试卷</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>学习日志</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>每天的练习记录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>成绩图表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>各章练习进度图表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>计划与设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>学习计划</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>每日学习目标与考试倒计时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>考试设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>及格分数与考试时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>答题时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>各题型每题的答题时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>背景音乐</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开关背景音乐，选择乐曲</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>题库升级</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>把升级文件中的新题并入题库</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检查数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检查题库，修复不符的统计数字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据备份</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>题库的自动备份，一键恢复</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>资料与帮助</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>法规选编</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>考试涉及的法律法规汇编</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>联系方式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>发行站及专业书店联系方式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>使用帮助</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本软件各项功能的说明</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关于</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关于本软件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>今日复习</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按记忆与考试日期安排的今天要做的题</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>考点掌握</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>每个法规与考点的掌握程度，选中练习</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>今日复习 %1 题</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorlane::ui::NoteWindow</name>
    <message>
        <source>笔记</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关  闭</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorlane::ui::PaperDiagnosisWindow</name>
    <message>
        <source>失分分析</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>练习失分考点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法分析这张试卷：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>满分 %1 分，失分 %2 分。按考点练习会列出这些考点的全部题目，不只是做错的，因为考试会抽到别的题。一道题涉及几个考点时，每个考点都记它的失分。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>题型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按题型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>章节</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按章节</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>法规</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按法规</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>考点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按考点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>练习失分考点：%1 题</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>失分的考点没有可以练习的题。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorlane::ui::PauseCover</name>
    <message>
        <source>考试已暂停</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>章节练习：按章节逐题练习，错题自动收集</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>法规学习：按考点浏览法规条文并练习</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>模拟考试：按大纲比例随机组卷，自动判分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>试卷查阅：回顾每一份试卷的答案与解析</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>学习记录：每日统计，学习计划与倒计时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>点击“继续考试”返回试卷</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorlane::ui::PracticeWindow</name>
    <message>
        <source>错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法提取资源文件！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主观</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>共%1组%2道题  第%3组</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本题已被您作废！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本题是您加入的题目！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本题被您修改过</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第%1题（第%2次出现）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法打开试题！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>有内容</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>笔记</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>答案</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>恭喜你，做对了！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>很遗憾，做错了，请继续努力！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>返回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>到时间了</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本题曾被作废，现已被您取消！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消作废</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>你的答案：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正确答案：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>题型指示板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>题目指示板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;-上一组</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下一组-&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>时钟</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上一题</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下一题</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>完成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>解析</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>考点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>桌面</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>修改本题</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭（Esc）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>任意</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消收藏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>收藏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>今日复习：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>今日复习</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorlane::ui::ProgressWindow</name>
    <message>
        <source>进度条</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请等待...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在取消...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消 (Esc)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorlane::ui::PromptDialog</name>
    <message>
        <source>提示框</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>作废</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorlane::ui::QuestionEditorWindow</name>
    <message>
        <source>试题修改</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>题目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>试题内容：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>试题解析：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>备选个数：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>答&#x3000;&#x3000;案：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>题&#x3000;&#x3000;型：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>使用说明</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorlane::ui::QuestionEntryWindow</name>
    <message>
        <source>试题录入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>试题录入 [</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>试题内容：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>试题解析：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>待选答案个数：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>试题答案：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>题    型：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>使用说明</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>清除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请填写试题内容！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请填写试题答案！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>答案</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请选择题型！</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorlane::ui::QuestionForm</name>
    <message>
        <source>添加考点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>点击&quot;Delete&quot;键可以删除考点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>对应考点：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorlane::ui::ReciteWindow</name>
    <message>
        <source>背题 - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上一题</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下一题</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>收藏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭（Esc）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消收藏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正确答案：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>试题解析：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第 %1 题，共 %2 题</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>错误</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorlane::ui::RelatedLawsWindow</name>
    <message>
        <source>相关考点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关  闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>错误</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorlane::ui::RichTextEditor</name>
    <message>
        <source>B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>粗体</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>斜体</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>U</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下划线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>颜色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文字颜色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>• 列表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>项目符号列表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. 列表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>编号列表</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorlane::ui::ScoreChartPage</name>
    <message>
        <source>已做题次</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>做错题次</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>习题总数:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>频 度 统 计 图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>频度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>章    节</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>题  次</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
已做题次：%2
做错题次：%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>习题分布统计图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>习题分布</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>进度统计图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>进度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>章   节</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>进度(%)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorlane::ui::ScoreChartWindow</name>
    <message>
        <source>成绩统计图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打印</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>存为...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>统计图类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>习题分布</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>频度统计</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>进度统计</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图例位置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上方</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下方</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左侧</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右侧</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示风格</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>立体显示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示图例</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示标签</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorlane::ui::StoredPapersWindow</name>
    <message>
        <source>查阅试卷</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>试卷名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>成绩</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>用时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查阅</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>考试次数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>及格次数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>平均成绩</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在初始化数据...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在提取数据...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>即将删除试卷，要继续么？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在备份题库...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除前无法备份题库：%1
仍要删除试卷么？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>发生错误！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>试卷</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>预测与实际</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorlane::ui::StudyPlanWindow</name>
    <message>
        <source>学习计划</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>考试日：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>离考试还差多少</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>天</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按作题数量制定学习计划</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>道题</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按作题时间制定学习计划</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分钟</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>每天</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法读取学习进度。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最近 %1 天每天做题道次（%2月%3日至%4月%5日）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>每天做题</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>考前做完所需</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最近做题</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>考前复习量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>成绩预测</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>今日复习的目标记忆率</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（0.70 至 0.97）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法计算考前复习量。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>到考试为止每天的复习量（含新题，共 %1 天）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>今后 %1 天每天的复习量（含新题；未设考试日）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复习量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>每天预算</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorlane::ui::SubjectForecastView</name>
    <message>
        <source>无法预测成绩：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>题库里还没有可以抽题的题目。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

预测按抽题表算遍每一种可能的试卷和答题结果；“十次有八次”是试卷抽题和答对与否带来的起伏。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在计算…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorlane::ui::SystemSettingsWindow</name>
    <message>
        <source>系统设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>背景音乐</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>声音列表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请选择</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>答题时间设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>答题时间设置（%1）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分钟</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存设置失败！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>乐曲%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文字大小</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>标准</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>大</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>特大</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>夜间模式</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vorlane::ui::UpgradeWindow</name>
    <message>
        <source>题库升级</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择升级方式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本地升级</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>升级文件的完整路径</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择升级文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>建议先下载升级题库，然后选择本地升级！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始升级</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>升级文件 (SQLite 数据库 *.db *.sqlite *.sqlite3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>所有文件 (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在升级题库，请等待...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新增试题 %1 道。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>升级前的题库已备份到：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>原因：%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
