<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>AnswerTimes</name>
    <message>
        <source>科目编号错误：%1</source>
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
    <name>DocxPackage</name>
    <message>
        <source>无法写入文件：%1</source>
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
    <name>PracticeSession</name>
    <message>
        <source>找不到试题内容：%1</source>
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
        <source>含答案 (*.docx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不含答案 (*.docx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>错题 (*.docx)</source>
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
        <source>试题内容过长（最多%1K字符），请删减后再保存！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>试题解析过长（最多%1K字符），请删减后再保存！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>题目过长（最多%1K字符），请删减后再保存！</source>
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
</context>
<context>
    <name>Subject</name>
    <message>
        <source>科目%1</source>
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
        <source>本试卷成绩低于及格分数，关闭后将不予保存。</source>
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
