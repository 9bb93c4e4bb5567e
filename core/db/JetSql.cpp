/*
 * Translates Jet-dialect SQL into SQLite SQL. tokenize splits the text into kinds, keeping spaces,
 * so untouched tokens are copied verbatim. Translator walks the tokens: it counts placeholders,
 * turns & into ||, requotes bracketed or quoted names through Schema::quoted, and prefixes the
 * table after FROM, UPDATE or INTO with a schema. It also rewrites IsNull calls and Like operands
 * and drops the "*" of "Delete * From". translateJetSql records where each token landed in the
 * output, so the select list, from clause and tail of a single-table SELECT are cut from the
 * translated text.
 */
#include "JetSql.h"
#include "Schema.h"
#include <set>

namespace talvern::db {

namespace {

enum class Tok { Space, Word, Number, String, Name, Param, Symbol };

struct Token {
    Tok kind;
    QString text;
};

bool isWordStart(QChar c)
{
    return c.isLetter() || c == QLatin1Char('_');
}

bool isWordChar(QChar c)
{
    // $ may appear inside a word but cannot start one.
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

std::vector<Token> tokenize(const QString& s)
{
    std::vector<Token> out;
    const qsizetype n = s.size();
    qsizetype i = 0;
    auto take = [&](Tok kind, qsizetype end) {
        out.push_back({kind, s.mid(i, end - i)});
        i = end;
    };
    while (i < n) {
        const QChar c = s[i];
        qsizetype j = i + 1;
        if (c.isSpace()) {
            while (j < n && s[j].isSpace())
                ++j;
            take(Tok::Space, j);
        } else if (isWordStart(c)) {
            while (j < n && isWordChar(s[j]))
                ++j;
            take(Tok::Word, j);
        } else if (c.isDigit() || (c == QLatin1Char('.') && j < n && s[j].isDigit())) {
            while (j < n && (s[j].isDigit() || s[j] == QLatin1Char('.')))
                ++j;
            take(Tok::Number, j);
        } else if (c == QLatin1Char('\'')) {
            // A doubled quote stays inside the string, so 'O''Neil' is one token; a string with no
            // closing quote runs to the end.
            while (j < n) {
                if (s[j] == QLatin1Char('\'')) {
                    if (j + 1 < n && s[j + 1] == QLatin1Char('\'')) {
                        j += 2;
                        continue;
                    }
                    ++j;
                    break;
                }
                ++j;
            }
            take(Tok::String, j);
        } else if (c == QLatin1Char('[') || c == QLatin1Char('"') || c == QLatin1Char('`')) {
            // [x] closes with ], while "x" and `x` close with the same mark; an unclosed name runs
            // to the end.
            const QChar close = c == QLatin1Char('[') ? QLatin1Char(']') : c;
            while (j < n && s[j] != close)
                ++j;
            take(Tok::Name, std::min(j + 1, n));
        } else if (c == QLatin1Char('?')) {
            take(Tok::Param, j);
        } else {
            static const QStringList pairs = {QStringLiteral("<>"), QStringLiteral("<="), QStringLiteral(">="),
                                              QStringLiteral("||"), QStringLiteral("!="), QStringLiteral("==")};
            // Only these two-character operators are joined; any other character is a
            // one-character Symbol.
            if (j < n && pairs.contains(s.mid(i, 2)))
                ++j;
            take(Tok::Symbol, j);
        }
    }
    return out;
}

bool isWord(const Token& t, const char* word)
{
    return t.kind == Tok::Word && t.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

bool isSymbol(const Token& t, const char* symbol)
{
    return t.kind == Tok::Symbol && t.text == QLatin1String(symbol);
}

bool isAnyWord(const Token& t, std::initializer_list<const char*> words)
{
    for (const char* w : words) {
        if (isWord(t, w))
            return true;
    }
    return false;
}

QString unquoteString(const QString& literal)
{
    // Drops the quotes and undoubles inner quotes: 'it''s' gives it's. Without a closing quote,
    // everything after the opening one is kept.
    QString inner = literal.mid(1, literal.size() >= 2 && literal.endsWith(QLatin1Char('\'')) ? literal.size() - 2 : -1);
    inner.replace(QLatin1String("''"), QLatin1String("'"));
    return inner;
}

QString quoteString(const QString& text)
{
    QString inner = text;
    inner.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + inner + QLatin1Char('\'');
}

QString nameText(const Token& t)
{
    if (t.kind != Tok::Name)
        return t.text;
    // Strips the first and last character of a Name token: "[Dr Cr]" gives Dr Cr.
    const bool closed = t.text.size() >= 2;
    return t.text.mid(1, closed ? t.text.size() - 2 : -1);
}

class Translator {
public:
    Translator(const std::vector<Token>& tokens, const QString& schema) : t_(tokens), schema_(schema)
    {
        // Tables are qualified only when a schema is given.
        if (!schema_.isEmpty())
            markTablesToQualify();
    }

    // Translates tokens [begin, end) onto out; pos (when given) receives out's length before each token.
    void translateRange(size_t begin, size_t end, QString& out, std::vector<qsizetype>* pos = nullptr)
    {
        for (size_t i = begin; i < end; ++i) {
            if (pos)
                (*pos)[i] = out.size();
            const Token& tok = t_[i];
            if (tok.kind == Tok::Param) {
                ++params_;
                out += QLatin1Char('?');
            } else if (isSymbol(tok, "&")) {
                out += QLatin1String("||");
            } else if (tok.kind == Tok::Name || (tok.kind == Tok::Word && qualify_.count(i))) {
                if (qualify_.count(i))
                    out += Schema::quoted(schema_) + QLatin1Char('.');
                out += tok.kind == Tok::Name ? Schema::quoted(nameText(tok)) : tok.text;
            } else if (isWord(tok, "isnull") && isNullCall(i, end)) {
                i = emitIsNull(i, end, out);
            } else if (isWord(tok, "like")) {
                i = emitLike(i, end, out);
            } else if (isWord(tok, "delete") && nextSolid(i + 1, end) < end && isSymbol(t_[nextSolid(i + 1, end)], "*")) {
                out += tok.text;
                i = nextSolid(i + 1, end);  // drop the "*" of "Delete * From"
            } else {
                out += tok.text;
            }
        }
        if (pos)
            (*pos)[end] = out.size();
    }

    int parameterCount() const { return params_; }
    const std::vector<int>& likeParameters() const { return likeParams_; }

    size_t nextSolid(size_t i, size_t end) const
    {
        while (i < end && t_[i].kind == Tok::Space)
            ++i;
        return i;
    }

    // Index of the parenthesis closing the one at open, or end.
    size_t matching(size_t open, size_t end) const
    {
        // Returns end when the parentheses never balance within the range.
        int depth = 0;
        for (size_t i = open; i < end; ++i) {
            if (isSymbol(t_[i], "("))
                ++depth;
            else if (isSymbol(t_[i], ")") && --depth == 0)
                return i;
        }
        return end;
    }

private:
    void markTablesToQualify()
    {
        for (size_t i = 0; i < t_.size(); ++i) {
            // Only the first name after each keyword is marked. "or", as in UPDATE OR REPLACE, is
            // skipped, and so is a name directly followed by "." or "(".
            if (!isAnyWord(t_[i], {"from", "update", "into"}))
                continue;
            const size_t n = nextSolid(i + 1, t_.size());
            if (n >= t_.size() || (t_[n].kind != Tok::Word && t_[n].kind != Tok::Name) || isWord(t_[n], "or"))
                continue;
            const size_t after = nextSolid(n + 1, t_.size());
            if (after < t_.size() && (isSymbol(t_[after], ".") || isSymbol(t_[after], "(")))
                continue;
            qualify_.insert(n);
        }
    }

    bool isNullCall(size_t i, size_t end) const
    {
        const size_t open = nextSolid(i + 1, end);
        return open < end && isSymbol(t_[open], "(") && matching(open, end) < end;
    }

    // IsNull(x), optionally compared with True or False, becomes (x IS NULL) or (x IS NOT NULL).
    size_t emitIsNull(size_t i, size_t end, QString& out)
    {
        const size_t open = nextSolid(i + 1, end);
        const size_t close = matching(open, end);
        QString inner;
        // The argument is translated recursively, so names and placeholders inside it are
        // rewritten and counted in order.
        translateRange(open + 1, close, inner);
        bool isNullWanted = true;
        size_t last = close;
        const size_t op = nextSolid(close + 1, end);
        if (op < end && (isSymbol(t_[op], "=") || isSymbol(t_[op], "<>"))) {
            const size_t v = nextSolid(op + 1, end);
            if (v < end) {
                const Token& value = t_[v];
                // Jet truth accepts True, 1 or -1 and falsehood accepts False or 0. "IsNull(x) =
                // False" gives "(x IS NOT NULL)", "IsNull(x) <> True" gives the same, and
                // "IsNull(x) = -1" gives "(x IS NULL)".
                const bool isTrue = isWord(value, "true") || (value.kind == Tok::Number && value.text == QLatin1String("1"));
                const bool isFalse = isWord(value, "false") || (value.kind == Tok::Number && value.text == QLatin1String("0"));
                // The -1 form needs the 1 right after the minus sign, with no space.
                const bool minusOne = isSymbol(value, "-") && v + 1 < end && t_[v + 1].text == QLatin1String("1");
                if (isTrue || isFalse || minusOne) {
                    isNullWanted = (isSymbol(t_[op], "=")) == (isTrue || minusOne);
                    last = minusOne ? v + 1 : v;
                }
            }
        }
        out += QLatin1Char('(') + inner.trimmed() + (isNullWanted ? QLatin1String(" IS NULL)") : QLatin1String(" IS NOT NULL)"));
        // Returns the last token consumed; the caller's loop increment resumes after it.
        return last;
    }

    // The operand of Like: quoted patterns and placeholders joined by & or ||.
    size_t emitLike(size_t i, size_t end, QString& out)
    {
        // Each operand string is rewritten by jetLikePattern and requoted; each operand
        // placeholder is counted and its zero-based index is recorded in likeParams_. Joins become
        // ||, and one ESCAPE '\' follows the whole operand, matching the backslashes
        // jetLikePattern writes. For example, Like 'A*' becomes Like 'A%' ESCAPE '\'.
        out += t_[i].text;
        size_t last = i;
        bool any = false;
        size_t k = i + 1;
        while (true) {
            const size_t s = nextSolid(k, end);
            if (s >= end || (t_[s].kind != Tok::String && t_[s].kind != Tok::Param))
                break;
            for (size_t w = k; w < s; ++w)
                out += t_[w].text;
            if (t_[s].kind == Tok::String) {
                out += quoteString(jetLikePattern(unquoteString(t_[s].text)));
            } else {
                // params_++ yields zero-based indexes: the statement's first placeholder is 0.
                likeParams_.push_back(params_++);
                out += QLatin1Char('?');
            }
            any = true;
            last = s;
            const size_t join = nextSolid(s + 1, end);
            if (join >= end || !(isSymbol(t_[join], "&") || isSymbol(t_[join], "||")))
                break;
            for (size_t w = s + 1; w < join; ++w)
                out += t_[w].text;
            out += QLatin1String("||");
            last = join;
            k = join + 1;
        }
        if (any)
            out += QLatin1String(" ESCAPE '\\'");
        return last;
    }

    // Only a reference is held, so the token vector must outlive the Translator.
    const std::vector<Token>& t_;
    QString schema_;
    std::set<size_t> qualify_;
    int params_ = 0;
    std::vector<int> likeParams_;
};

// Where the parts of a "SELECT <list> FROM <table> [alias] <tail>" lie; found is false for any
// other statement (joins, grouping, unions, aggregates, DISTINCT).
struct SelectShape {
    bool found = false;
    size_t listBegin = 0, from = 0, table = 0, tailBegin = 0;
    QString tableName;
};

SelectShape findSingleTableSelect(const std::vector<Token>& t, const Translator& tr)
{
    SelectShape shape;
    const size_t end = t.size();
    size_t i = tr.nextSolid(0, end);
    if (i >= end || !isWord(t[i], "select"))
        return shape;
    i = tr.nextSolid(i + 1, end);
    // ALL is skipped, while DISTINCT, DISTINCTROW and TOP refuse the shape.
    if (i < end && isWord(t[i], "all"))
        i = tr.nextSolid(i + 1, end);
    if (i >= end || isAnyWord(t[i], {"distinct", "distinctrow", "top"}))
        return shape;
    shape.listBegin = i;
    int depth = 0;
    size_t from = end;
    for (size_t k = i; k < end; ++k) {
        // The list is scanned to the first top-level FROM. A placeholder anywhere in it, or an
        // aggregate call at the top level, refuses the shape.
        if (isSymbol(t[k], "("))
            ++depth;
        else if (isSymbol(t[k], ")"))
            --depth;
        else if (t[k].kind == Tok::Param)
            return shape;
        else if (depth == 0 && isAnyWord(t[k], {"count", "sum", "avg", "min", "max", "total", "group_concat", "first", "last"})) {
            const size_t n = tr.nextSolid(k + 1, end);
            if (n < end && isSymbol(t[n], "("))
                return shape;
        } else if (depth == 0 && isWord(t[k], "from")) {
            from = k;
            break;
        }
    }
    if (from >= end)
        return shape;
    size_t table = tr.nextSolid(from + 1, end);
    if (table >= end || (t[table].kind != Tok::Word && t[table].kind != Tok::Name))
        return shape;
    size_t afterName = table + 1;
    QString tableName = nameText(t[table]);
    const size_t dot = tr.nextSolid(afterName, end);
    // For schema.table, the second name is the table.
    if (dot < end && isSymbol(t[dot], ".")) {  // schema.table
        const size_t second = tr.nextSolid(dot + 1, end);
        if (second >= end || (t[second].kind != Tok::Word && t[second].kind != Tok::Name))
            return shape;
        tableName = nameText(t[second]);
        afterName = second + 1;
    }
    size_t tail = afterName;
    size_t alias = tr.nextSolid(afterName, end);
    if (alias < end && isWord(t[alias], "as"))
        alias = tr.nextSolid(alias + 1, end);
    const auto clauseWords = {"where", "order", "group", "having", "limit", "union", "intersect", "except", "join",
                              "inner", "left", "right", "full", "cross", "natural", "on", "using", "window"};
    // An alias, with or without AS, is one word or name that is not a clause keyword; the tail
    // starts after it.
    if (alias < end && (t[alias].kind == Tok::Word || t[alias].kind == Tok::Name) && !isAnyWord(t[alias], clauseWords))
        tail = alias + 1;
    depth = 0;
    // The tail is refused if it holds, at the top level, a comma, a semicolon, a join word, GROUP,
    // HAVING or a set operation. WHERE and ORDER pass.
    for (size_t k = tail; k < end; ++k) {
        if (isSymbol(t[k], "("))
            ++depth;
        else if (isSymbol(t[k], ")"))
            --depth;
        else if (depth == 0 && (isSymbol(t[k], ",") || isSymbol(t[k], ";")
                                || isAnyWord(t[k], {"join", "group", "having", "union", "intersect", "except",
                                                    "natural", "cross", "inner", "left", "right", "full"})))
            return shape;
    }
    shape = {true, shape.listBegin, from, table, tail, tableName};
    return shape;
}

} // namespace

QString jetLikePattern(const QString& pattern)
{
    QString out;
    out.reserve(pattern.size() + 4);
    auto literal = [&out](QChar c) {
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\'))
            out += QLatin1Char('\\');
        out += c;
    };
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == QLatin1Char('*'))
            out += QLatin1Char('%');
        else if (c == QLatin1Char('?'))
            out += QLatin1Char('_');
        else if (c == QLatin1Char('[') && i + 2 < pattern.size() && pattern[i + 2] == QLatin1Char(']')) {
            // A bracketed single character such as [*] or [?] is kept literally, escaped if
            // needed.
            literal(pattern[i + 1]);  // "[*]" stands for the character itself
            i += 2;
        } else
            literal(c);
    }
    // "50%*" gives "50\%%", "a_b" gives "a\_b", and "[*]x" gives "*x".
    return out;
}

TranslatedSql translateJetSql(const QString& sql, const QString& schema)
{
    const std::vector<Token> tokens = tokenize(sql);
    // Schema "main" is treated like none, so no prefix is added.
    Translator tr(tokens, schema == QLatin1String("main") ? QString() : schema);
    TranslatedSql result;
    // pos has one slot past the last token for the end; slots of tokens consumed inside a rewrite
    // stay -1.
    std::vector<qsizetype> pos(tokens.size() + 1, -1);
    tr.translateRange(0, tokens.size(), result.text, &pos);
    result.parameterCount = tr.parameterCount();
    result.likeParameters = tr.likeParameters();

    // The shape is found on the original tokens but cut from the translated text, so each part
    // carries the rewrites. For example, SELECT * FROM [Acc] a WHERE x Like 'A*' gives the select
    // list "*", the from clause with Acc in Schema::quoted's form followed by "a", and the tail
    // WHERE x Like 'A%' ESCAPE '\'.
    const SelectShape shape = findSingleTableSelect(tokens, tr);
    if (shape.found) {
        result.singleTable = true;
        // The table name is unquoted and carries no schema.
        result.table = shape.tableName;
        result.selectList = result.text.mid(pos[shape.listBegin], pos[shape.from] - pos[shape.listBegin]).trimmed();
        result.selectAll = result.selectList == QLatin1String("*");
        result.fromClause = result.text.mid(pos[shape.table], pos[shape.tailBegin] - pos[shape.table]).trimmed();
        result.tail = result.text.mid(pos[shape.tailBegin]).trimmed();
    }
    return result;
}

} // namespace talvern::db
