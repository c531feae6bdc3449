/*
 * Looks up translated texts in a database where each language is a column and tid identifies the
 * row. openDatabase must come first: it fills the language lists, and an index into them yields
 * the column name that the queries select. Single texts are queried at each call, while dialog
 * texts and source translations are loaded whole and kept. Translations load at the first request
 * and are dropped when their language index changes; dialog texts stay until they are cleared or
 * another load replaces them.
 */
#include "KOBAR_TranslationDB.h"

#include "KobarMessageBox.h"

#include <cwchar>

namespace {

// An index outside the list becomes an empty name, which the lookups take as "no such language"
// and answer with their fallback instead of building a query.
CString nameAt(const CStringArray& names, int index)
{
    return index >= 0 && index < names.GetSize() ? names[index] : CString();
}

} // namespace

CString textAddress(int number)
{
    CString text;
    text.Format(L"%03d", number);
    return text;
}

bool KOBAR_TranslationDB::openDatabase(const CString& folder, int applLanguage)
{
    applLanguage_ = applLanguage;
    // A file without the language lists (empty, damaged, another database) is told as a missing one.
    if (!db_.openExisting(folder + L"\\Translation.db3") ||
        !loadLanguages(L"tbl_AppLanguage", applLanguages_, &applLanguageTexts_) ||
        !loadLanguages(L"tbl_WorkLanguage", workLanguages_, nullptr)) {
        // The file may have opened before a language list failed to load, so it is closed again
        // here.
        db_.close();
        kobarMessageBox(L"Error opening Translation.db3.", MB_OK | MB_ICONWARNING);
        return false;
    }
    return true;
}

bool KOBAR_TranslationDB::loadLanguages(const CString& table, CStringArray& names, CStringArray* secondTexts)
{
    names.RemoveAll();
    if (secondTexts != nullptr)
        secondTexts->RemoveAll();
    // The position in the list is the language index, so the order by tid decides which language
    // an index means.
    if (!runQuery(L"SELECT * FROM " + table + L" ORDER by tid"))
        return false;
    for (int row = 0; row < result_.rows; ++row) {
        names.Add(result_.cell(row, 1));
        if (secondTexts != nullptr)
            secondTexts->Add(result_.cell(row, 2));
    }
    clearQuery();
    return true;
}

CString KOBAR_TranslationDB::applLanguageName() const
{
    return nameAt(applLanguages_, applLanguage_);
}

void KOBAR_TranslationDB::setApplLanguage(int index)
{
    if (index == applLanguage_)
        return;
    // Resetting the pairs also sets loaded to false, which makes the next getTranslation read the
    // table in the new language.
    applLanguage_ = index;
    applTranslations_ = Translations();
}

CString KOBAR_TranslationDB::getApplLanguageName() const
{
    return nameAt(applLanguageTexts_, applLanguage_);
}

void KOBAR_TranslationDB::setWorkLanguage(int index)
{
    if (index == workLanguage_)
        return;
    workLanguage_ = index;
    workTranslations_ = Translations();
}

bool KOBAR_TranslationDB::runQuery(const CString& sql, SqlValues values)
{
    result_.clear();
    return db_.query(sql, values, result_);
}

CString KOBAR_TranslationDB::getText(const CString& tablePrefix, int group, int number, CString& tag) const
{
    const CString groupText = textAddress(group);
    const CString numberText = textAddress(number);
    // Set before the early returns, so that getMessageText can show the address even when the text
    // is missing: group 7, number 12 gives "? (007/012)".
    tag = L" (" + groupText + L"/" + numberText + L")";
    const CString language = applLanguageName();
    if (language.IsEmpty())
        return L"?";
    SqlTableResult rows;
    if (!db_.query(L"SELECT tid, " + sqlIdentifier(language) + L" FROM " + sqlIdentifier(tablePrefix + groupText) +
                       L" WHERE tid = ?",
                   {numberText}, rows))
        return L"?";
    return rows.cell(0, 1);
}

CString KOBAR_TranslationDB::getText(const CString& tablePrefix, int group, int number) const
{
    CString tag;
    return getText(tablePrefix, group, number, tag);
}

CString KOBAR_TranslationDB::getMessageText(int group, int number) const
{
    CString tag;
    const CString text = getText(L"tbl_MessageText_", group, number, tag);
    return text + tag;
}

CString KOBAR_TranslationDB::getCommandText(int group, int number, int unitPrecision, CString& keywordText,
                                            AcArray<CString>& keywords) const
{
    CString prompt = L"\n" + getText(L"tbl_CommandText_", group, number) + L" ";
    CString precision;
    precision.Format(L"%d", unitPrecision);
    // Done before the keywords are cut out, so that a "$" between the brackets is replaced in them
    // too.
    prompt.Replace(L"$", precision);

    keywords.removeAll();
    keywordText.Empty();
    const int open = prompt.Find(L'[');
    const int close = prompt.Find(L']');
    // Without a "]" behind the "[" no keywords are taken, and the prompt is returned with both
    // outputs empty, as it is for "[]".
    if (open >= 0 && close > open)
        keywordText = prompt.Mid(open + 1, close - open - 1);
    if (keywordText.IsEmpty())
        return prompt;
    int start = 0;
    // Splits "Yes/No" into "Yes" and "No"; the last keyword has no slash behind it and is added
    // after the loop. The slashes may turn into blanks only after this split, which searches for
    // them.
    for (int slash = keywordText.Find(L'/'); slash >= 0; slash = keywordText.Find(L'/', start)) {
        keywords.append(keywordText.Mid(start, slash - start));
        start = slash + 1;
    }
    keywords.append(keywordText.Mid(start));
    keywordText.Replace(L'/', L' ');
    return prompt;
}

bool KOBAR_TranslationDB::loadDialogData(int dialog)
{
    // Dialog 7 reads tbl_DialogElement_007. getDialogElement later fetches by row position, so an
    // element's index is its rank in the tid order and not the tid itself.
    dialog_.clear();
    const CString language = applLanguageName();
    return !language.IsEmpty() &&
           db_.query(L"SELECT tid, " + sqlIdentifier(language) + L" FROM " +
                         sqlIdentifier(L"tbl_DialogElement_" + textAddress(dialog)) + L" ORDER by tid",
                     dialog_);
}

CString KOBAR_TranslationDB::getDialogElement(int index) const
{
    return dialog_.cell(index, 1);
}

void KOBAR_TranslationDB::clearDialogData()
{
    dialog_.clear();
}

CString KOBAR_TranslationDB::singleCell(const CString& sql, SqlValues values, const CString& fallback) const
{
    SqlTableResult rows;
    // Asking for exactly one row makes a duplicate tid use the fallback, just like a missing row
    // or a failed query.
    if (db_.query(sql, values, rows) && rows.rows == 1 && rows.columns == 1)
        return rows.cell(0, 0);
    return fallback;
}

CString KOBAR_TranslationDB::getCmdTranslation(const CString& globalName) const
{
    const CString language = applLanguageName();
    if (language.IsEmpty())
        return globalName;
    return singleCell(L"SELECT " + sqlIdentifier(language) + L" FROM tbl_ApplCommands WHERE tid = ?", {globalName},
                      globalName);
}

AcArray<CString> KOBAR_TranslationDB::getPropManText(int entry) const
{
    // One place for each sid from 0 to 2. Rows with a sid outside that range are skipped, and if
    // only sid 2 exists the result is two empty texts and then that one.
    AcArray<CString> texts{CString(), CString(), CString()};
    const CString language = applLanguageName();
    SqlTableResult rows;
    if (language.IsEmpty() ||
        !db_.query(L"SELECT tid, sid, " + sqlIdentifier(language) + L" FROM tbl_PropManager WHERE tid = ? ORDER BY sid",
                   {entry}, rows))
        return texts;
    // Each text in its own place: an entry that lacks one text does not shift the others.
    for (int row = 0; row < rows.rows; ++row) {
        const int sid = static_cast<int>(std::wcstol(rows.cell(row, 1).GetString(), nullptr, 10));
        if (sid >= 0 && sid < texts.length())
            texts[sid] = rows.cell(row, 2);
    }
    return texts;
}

bool KOBAR_TranslationDB::loadTranslations(const CString& table, const CString& language,
                                           Translations& translations) const
{
    translations.pairs.clear();
    // A failed read or an empty language leaves loaded false, so the next request tries again.
    translations.loaded =
        !language.IsEmpty() &&
        db_.query(L"SELECT tid, " + sqlIdentifier(language) + L" FROM " + table + L" ORDER by tid", translations.pairs);
    return translations.loaded;
}

CString KOBAR_TranslationDB::getTranslation(const CString& source, bool work)
{
    Translations& translations = work ? workTranslations_ : applTranslations_;
    if (!translations.loaded) {
        const CString language = work ? nameAt(workLanguages_, workLanguage_) : applLanguageName();
        if (!loadTranslations(work ? L"tbl_WorkTranslation" : L"tbl_ApplTranslation", language, translations))
            return L"?";
    }
    // Sources are compared exactly, and the first matching row is the one returned.
    for (int row = 0; row < translations.pairs.rows; ++row)
        if (translations.pairs.cell(row, 0) == source)
            return translations.pairs.cell(row, 1);
    return L"?";
}

CString KOBAR_TranslationDB::getTableLangName(const CString& table, const CString& name, int workLanguage) const
{
    // The language comes from the argument and not from setWorkLanguage, so a name can be looked
    // up in another language without dropping the loaded work translations.
    const CString language = nameAt(workLanguages_, workLanguage);
    if (language.IsEmpty())
        return name;
    return singleCell(L"SELECT " + sqlIdentifier(language) + L" FROM " + sqlIdentifier(table) + L" WHERE tid = ?",
                      {name}, name);
}
