/*
 * Keeps a contentless FTS4 index over rule articles, exercise questions and case stems, and
 * answers phrase searches against it. Triggers on the three source tables record changed keys in
 * tab_sspend. update re-indexes just those keys in one transaction, and rebuilds everything when a
 * table or trigger is missing. indexOne is the single path into the index: it drops the key's
 * docid mapping, re-reads and tokenizes the source text, and inserts it under a fresh docid. find
 * brings the index up to date first, then runs separate article and question queries, each asking
 * for one row past the limit to learn whether more exist.
 */
#include "core/laws/BankSearch.h"

#include "core/CancelToken.h"
#include "core/laws/SearchText.h"
#include "core/store/Database.h"
#include "core/store/StoreError.h"

#include <QSet>

namespace vorlane {

namespace {

// These numbers are stored in tab_ssdoc.kind and are also written literally in the triggers and in
// find's queries (kind = 1, kind IN (2, 3)), so all of them must stay in step.
enum DocKind { ArticleDoc = 1, QuestionDoc = 2, StemDoc = 3 };

// tab_ss holds only the index (contentless): the text is read from the source rows. A changed
// row gets a new docid and its old one is dropped from tab_ssdoc, which every search joins, so
// the stale entry can never be listed. tab_sspend collects the keys the triggers noted.
const char TablesSql[] = R"sql(
CREATE VIRTUAL TABLE IF NOT EXISTS tab_ss USING fts4(content="", t);
CREATE TABLE IF NOT EXISTS tab_ssdoc (
  docid INTEGER PRIMARY KEY AUTOINCREMENT,
  kind  INTEGER NOT NULL,
  ref   TEXT NOT NULL,
  UNIQUE (kind, ref)
);
CREATE TABLE IF NOT EXISTS tab_sspend (
  kind INTEGER NOT NULL,
  ref  TEXT NOT NULL,
  PRIMARY KEY (kind, ref)
);
CREATE TRIGGER IF NOT EXISTS tab_ss_rule_ins AFTER INSERT ON tab_rule
  BEGIN INSERT OR IGNORE INTO tab_sspend VALUES (1, new.ftid); END;
CREATE TRIGGER IF NOT EXISTS tab_ss_rule_upd AFTER UPDATE OF ftid, sn, n ON tab_rule
  BEGIN INSERT OR IGNORE INTO tab_sspend VALUES (1, old.ftid); INSERT OR IGNORE INTO tab_sspend VALUES (1, new.ftid); END;
CREATE TRIGGER IF NOT EXISTS tab_ss_rule_del AFTER DELETE ON tab_rule
  BEGIN INSERT OR IGNORE INTO tab_sspend VALUES (1, old.ftid); END;
CREATE TRIGGER IF NOT EXISTS tab_ss_exer_ins AFTER INSERT ON tab_exer
  BEGIN INSERT OR IGNORE INTO tab_sspend VALUES (2, new.A1); END;
CREATE TRIGGER IF NOT EXISTS tab_ss_exer_upd AFTER UPDATE OF A1, A15 ON tab_exer
  BEGIN INSERT OR IGNORE INTO tab_sspend VALUES (2, old.A1); INSERT OR IGNORE INTO tab_sspend VALUES (2, new.A1); END;
CREATE TRIGGER IF NOT EXISTS tab_ss_exer_del AFTER DELETE ON tab_exer
  BEGIN INSERT OR IGNORE INTO tab_sspend VALUES (2, old.A1); END;
CREATE TRIGGER IF NOT EXISTS tab_ss_title_ins AFTER INSERT ON tab_title
  BEGIN INSERT OR IGNORE INTO tab_sspend VALUES (3, new.A1); END;
CREATE TRIGGER IF NOT EXISTS tab_ss_title_upd AFTER UPDATE OF A1, A15 ON tab_title
  BEGIN INSERT OR IGNORE INTO tab_sspend VALUES (3, old.A1); INSERT OR IGNORE INTO tab_sspend VALUES (3, new.A1); END;
CREATE TRIGGER IF NOT EXISTS tab_ss_title_del AFTER DELETE ON tab_title
  BEGIN INSERT OR IGNORE INTO tab_sspend VALUES (3, old.A1); END;
)sql";

// hasIndex compares the number of triggers named tab_ss_… with this list's length, so a trigger
// added to TablesSql needs its name added here too.
const char *const TriggerNames[]
    = { "tab_ss_rule_ins", "tab_ss_rule_upd", "tab_ss_rule_del", "tab_ss_exer_ins", "tab_ss_exer_upd",
          "tab_ss_exer_del", "tab_ss_title_ins", "tab_ss_title_upd", "tab_ss_title_del" };

} // namespace

// Keys in the order the questions were listed.
QStringList SearchResult::questionIds() const
{
    QStringList ids;
    for (const SearchHit &hit : questions)
        ids << hit.key;
    return ids;
}

BankSearch::BankSearch(Database &db, CancelToken *cancel)
    : m_db(db)
    , m_cancel(cancel)
{
}

bool BankSearch::hasIndex()
{
    try {
        // Any of the three tables missing counts as no index, which makes update rebuild.
        if (!m_db.tableExists(QStringLiteral("tab_ss")) || !m_db.tableExists(QStringLiteral("tab_ssdoc"))
            || !m_db.tableExists(QStringLiteral("tab_sspend")))
            return false;
        // A source table that was made again loses its triggers: changes would go unnoticed.
        Statement triggers = m_db.prepare(QStringLiteral(
            "SELECT count(*) FROM sqlite_master WHERE type = 'trigger' AND name LIKE 'tab\\_ss\\_%' "
            "ESCAPE '\\'"));
        // count(*) always yields one row, so next() needs no check; the underscores are escaped
        // because in LIKE a bare '_' matches any character.
        triggers.next();
        return triggers.integer(0) == qint64(std::size(TriggerNames));
    } catch (const StoreError &error) {
        logStoreError(error, "search index triggers");
        return false;
    }
}

void BankSearch::createTables()
{
    // Every statement uses IF NOT EXISTS, so running the script over tables and triggers that
    // already exist leaves them as they are.
    m_db.execScript(QString::fromUtf8(TablesSql));
}

// The text indexed for one key. An article is its sn followed by the plain text of its n markup; a
// question or stem is the plain text of A15. A missing row or unknown kind gives an empty string,
// which indexOne takes as nothing to index.
QString BankSearch::sourceText(int kind, const QString &ref)
{
    switch (kind) {
    case ArticleDoc: {
        Statement query = m_db.cached("SELECT sn, n FROM tab_rule WHERE ftid = ?1");
        query.bind(1, ref);
        if (!query.next())
            return {};
        return query.text(0) + QLatin1Char(' ') + plainTextOfHtml(query.text(1));
    }
    case QuestionDoc: {
        Statement query = m_db.cached("SELECT A15 FROM tab_exer WHERE A1 = ?1");
        query.bind(1, ref);
        return query.next() ? plainTextOfHtml(query.text(0)) : QString();
    }
    case StemDoc: {
        Statement query = m_db.cached("SELECT A15 FROM tab_title WHERE A1 = ?1");
        query.bind(1, ref);
        return query.next() ? plainTextOfHtml(query.text(0)) : QString();
    }
    }
    return {};
}

void BankSearch::indexOne(int kind, const QString &ref)
{
    // Dropping the mapping first is what retires the old docid. Its FTS entry stays, but every
    // search joins tab_ssdoc, so it no longer matches. When the row is gone or its text has no
    // tokens, the key simply stays out of the index.
    m_db.cached("DELETE FROM tab_ssdoc WHERE kind = ?1 AND ref = ?2").bind(1, kind).bind(2, ref).exec();
    const QString tokens = searchTokens(sourceText(kind, ref));
    if (tokens.isEmpty())
        return;
    // AUTOINCREMENT keeps a docid from ever being handed out again, so the orphaned FTS entries of
    // earlier docids cannot attach to this document.
    m_db.cached("INSERT INTO tab_ssdoc (kind, ref) VALUES (?1, ?2)").bind(1, kind).bind(2, ref).exec();
    const qint64 docid = m_db.lastInsertRowId();
    // The FTS row takes the mapping's docid, which is how find's joins tie a match back to its
    // kind and ref; only tokens are given, since the table keeps no content.
    m_db.cached("INSERT INTO tab_ss (docid, t) VALUES (?1, ?2)").bind(1, docid).bind(2, tokens).exec();
}

// Documents indexed between two looks at a cancel: a few milliseconds' work.
constexpr int CancelEvery = 100;

// Drops and recreates the three tables, then indexes every source row, all inside one transaction
// that is committed only at the end.
Status BankSearch::rebuild(const Progress &progress)
{
    try {
        Transaction transaction(m_db);
        m_db.execScript(QStringLiteral("DROP TABLE IF EXISTS tab_ss; DROP TABLE IF EXISTS tab_ssdoc; "
                                       "DROP TABLE IF EXISTS tab_sspend;"));
        createTables();
        // Articles first, then questions in the order the chapter lists use: hits come back in
        // docid order, which is then the order a reader expects.
        QList<std::pair<int, QString>> items;
        // All keys are collected before indexing starts. Docids are handed out in insertion order,
        // so this order becomes the order of hits.
        for (const auto &[kind, sql] : {
                 // The LEFT JOIN keeps exercises without a tab_answ row; SQLite sorts their null
                 // A10 ahead of all others.
                 std::pair { int(ArticleDoc), "SELECT ftid FROM tab_rule ORDER BY ftid" },
                 std::pair { int(QuestionDoc),
                     "SELECT e.A1 FROM tab_exer e LEFT JOIN tab_answ a ON a.A1 = e.A1 "
                     "ORDER BY a.A10, a.xx, e.A1" },
                 std::pair { int(StemDoc), "SELECT A1 FROM tab_title ORDER BY A1" },
             }) {
            Statement query = m_db.prepare(QString::fromLatin1(sql));
            while (query.next())
                items.append({ kind, query.text(0) });
        }
        for (qsizetype i = 0; i < items.size(); ++i) {
            // A cancel is looked at before items 0, 100, 200 and so on.
            if (i % CancelEvery == 0)
                CancelToken::checkpoint(m_cancel);
            indexOne(items.at(i).first, items.at(i).second);
            // Progress fires after items 1, 1001, 2001, … and after the last. For example, 2500
            // items report (1, 2500), (1001, 2500), (2001, 2500) and (2500, 2500).
            if (progress && (i % 1000 == 0 || i + 1 == items.size()))
                progress(int(i + 1), int(items.size()));
        }
        CancelToken::checkpoint(m_cancel);
        // FTS4's 'optimize' merges the index segments into one before the commit.
        m_db.execScript(QStringLiteral("INSERT INTO tab_ss(tab_ss) VALUES('optimize');"));
        // Marks the point up to which a cancel is honoured, just before the commit.
        CancelToken::beginCommit(m_cancel);
        transaction.commit();
        return {};
    } catch (const StoreError &error) {
        return storeFailure(error, StoreAction::Write);
    }
}

Status BankSearch::update(const Progress &progress)
{
    // With no usable index, a full rebuild stands in for applying the pending keys.
    if (!hasIndex())
        return rebuild(progress);
    try {
        Transaction transaction(m_db);
        QList<std::pair<int, QString>> pending;
        {
            // The primary key on (kind, ref) means a key noted several times, such as old and new
            // on an update, is read once.
            Statement query = m_db.cached("SELECT kind, ref FROM tab_sspend");
            while (query.next())
                pending.append({ int(query.integer(0)), query.text(1) });
        }
        // Nothing noted since the last search: returns success without committing, which ends the
        // transaction's scope.
        if (pending.isEmpty())
            return {};
        for (qsizetype i = 0; i < pending.size(); ++i) {
            if (i % CancelEvery == 0)
                CancelToken::checkpoint(m_cancel);
            // For a deleted source row sourceText is empty, so indexOne only drops its mapping.
            indexOne(pending.at(i).first, pending.at(i).second);
        }
        // The pending keys are cleared in the same transaction as their re-indexing, so an update
        // that fails or is cancelled leaves them for the next attempt.
        m_db.cached("DELETE FROM tab_sspend").exec();
        CancelToken::beginCommit(m_cancel);
        transaction.commit();
        return {};
    } catch (const StoreError &error) {
        return storeFailure(error, StoreAction::Write);
    }
}

Result<SearchResult> BankSearch::find(const QString &phrase, int limit)
{
    SearchResult result;
    const QString match = phraseQuery(phrase);
    // A phrase with no tokens, only blanks or ASCII punctuation, returns an empty result without
    // updating or querying the index.
    if (match.isEmpty())
        return result;
    // A failed or cancelled update becomes this search's failure.
    if (const Status updated = update(); !updated)
        return updated;
    try {
        // Articles and questions are two queries so that a phrase found in thousands of
        // questions still lists its few articles.
        Statement articles = m_db.cached(
            "SELECT r.ftid, r.id, r.sn, f.n FROM tab_ss s JOIN tab_ssdoc d ON d.docid = s.docid "
            "JOIN tab_rule r ON r.ftid = d.ref LEFT JOIN tab_fgmc f ON f.id = r.id "
            "WHERE s.t MATCH ?1 AND d.kind = 1 ORDER BY s.docid LIMIT ?2");
        // The one row beyond the limit only tells that there are more. With limit 200, 201 rows
        // are asked for, and the 201st sets moreArticles.
        articles.bind(1, match).bind(2, limit + 1);
        while (articles.next()) {
            if (result.articles.size() == limit) {
                result.moreArticles = true;
                break;
            }
            QString title = articles.text(2);
            while (!title.isEmpty() && title.back().isSpace())
                title.chop(1);
            // The title whole, with the phrase marked when the title holds it.
            const int whole = int(title.size());
            // With before and length both equal to the title's size, the excerpt starts at 0 and
            // covers the whole title, without ellipses. matchStart stays -1 when the phrase
            // matched the article's body and not its title.
            const TextExcerpt marked = excerptAround(title, phrase, whole, whole);
            result.articles.append(SearchHit { SearchHit::Kind::Article, articles.text(0), articles.text(1),
                articles.text(3).trimmed(), title, marked.matchStart, marked.matchLength });
        }

        // A stem found lists each question of its case; the start shown is the stem's.
        Statement questions
            = m_db.cached("SELECT d.kind, d.ref FROM tab_ss s JOIN tab_ssdoc d ON d.docid = s.docid "
                          "WHERE s.t MATCH ?1 AND d.kind IN (2, 3) ORDER BY s.docid LIMIT ?2");
        // One extra document is asked for here too, but a stem can expand to many questions, so
        // the count of documents and the count of questions differ.
        questions.bind(1, match).bind(2, limit + 1);
        QList<std::pair<int, QString>> found;
        while (questions.next())
            found.append({ int(questions.integer(0)), questions.text(1) });
        // A question can match both through its own body and through its case stem; only its first
        // appearance is listed.
        QSet<QString> listed;
        // At most `limit` documents are expanded into questions.
        for (qsizetype f = 0; f < found.size() && f < limit; ++f) {
            const auto &[kind, ref] = found.at(f);
            QList<std::pair<QString, QString>> ids; // question id, chapter name
            if (kind == QuestionDoc) {
                Statement row
                    = m_db.cached("SELECT a.A1, k.C2 FROM tab_answ a LEFT JOIN tab_kmmc k ON k.C1 = a.A10 "
                                  "WHERE a.A1 = ?1");
                row.bind(1, ref);
                // A question document without a tab_answ row yields no id and is skipped.
                if (row.next())
                    ids.append({ row.text(0), row.text(1) });
            } else {
                // Sub-questions are the stem's id, "-" and a number: the range "-" to "." holds them.
                Statement rows
                    = m_db.cached("SELECT a.A1, k.C2 FROM tab_answ a LEFT JOIN tab_kmmc k ON k.C1 = a.A10 "
                                  "WHERE a.A1 > ?1 || '-' AND a.A1 < ?1 || '.' ORDER BY a.A1");
                // For stem "A100" this takes every A1 above "A100-" and below "A100.", such as
                // "A100-1" and "A100-12". Because '.' follows '-', "A100-" itself and other stems
                // are left out. Text order puts "A100-10" before "A100-2".
                rows.bind(1, ref);
                while (rows.next())
                    ids.append({ rows.text(0), rows.text(1) });
            }
            if (ids.isEmpty())
                continue;
            // Computed once per document and shared by each question it yields, so every
            // sub-question of a stem shows the stem's text.
            const TextExcerpt around = excerptAround(sourceText(kind, ref), phrase, LeadLength, StartLength);
            for (const auto &[id, chapter] : ids) {
                if (listed.contains(id))
                    continue;
                // The list is full and a further new id exists, so the search stops there with
                // more flagged.
                if (result.questions.size() == limit) {
                    result.moreQuestions = true;
                    return result;
                }
                listed.insert(id);
                result.questions.append(SearchHit { SearchHit::Kind::Question, id, QString(),
                    chapter.trimmed(), around.text, around.matchStart, around.matchLength });
            }
        }
        // Otherwise there are more only when the document query returned its extra row.
        result.moreQuestions = found.size() > limit;
        return result;
    } catch (const StoreError &error) {
        return storeFailure(error, StoreAction::Read);
    }
}

} // namespace vorlane
