#pragma once
// The translated texts of the translation database (Translation.db3): texts addressed by a group
// and a number in the application language, dialog element texts, local command names, property
// texts, and translations into the drawings' work languages.
#include "SqliteDatabase.h"

#include "rx/AcArray.h"

class KOBAR_TranslationDB {
public:
    // Opens folder\Translation.db3 and reads its application and work languages. applLanguage is
    // the position of the application language in the application language list.
    bool openDatabase(const CString& folder, int applLanguage);

    int applLanguageIndex() const { return applLanguage_; }
    // Another application language; the translations loaded in the one before are dropped.
    void setApplLanguage(int index);
    // The application languages' column names, in the order of their index.
    const CStringArray& applLanguageNames() const { return applLanguages_; }
    // The application language's column name; empty when the index lies outside the list.
    CString applLanguageName() const;
    // The application language's own name (the suffix of its menu files); empty when the index lies
    // outside the list.
    CString getApplLanguageName() const;
    const CStringArray& workLanguageNames() const { return workLanguages_; }
    // The work language of the drawing texts; a change drops the loaded work translations.
    void setWorkLanguage(int index);

    // The text of row `number` of table prefix + group (three digits at least) in the application
    // language: "?" when the table or the language is missing, empty when only the row is.
    // tag receives " (group/number)".
    CString getText(const CString& tablePrefix, int group, int number, CString& tag) const;
    CString getText(const CString& tablePrefix, int group, int number) const;
    // The message text followed by its tag.
    CString getMessageText(int group, int number) const;
    // A command-line prompt: a line break before, one blank after, every "$" replaced by the
    // decimals of the drawing's linear units. The keywords between its first "[" and first "]"
    // go to keywordText (separated by blanks) and to keywords (one each; emptied first).
    CString getCommandText(int group, int number, int unitPrecision, CString& keywordText,
                           AcArray<CString>& keywords) const;

    // The element texts of a dialog (element 0 is its caption), kept until clearDialogData.
    bool loadDialogData(int dialog);
    CString getDialogElement(int index) const;
    void clearDialogData();

    // The local name of a global command; the global name itself when it has none.
    CString getCmdTranslation(const CString& globalName) const;
    // The three texts of a property entry (empty where a row is missing).
    AcArray<CString> getPropManText(int entry) const;
    // A source text in the application language (work = false) or in the work language set last;
    // "?" when there is no translation.
    CString getTranslation(const CString& source, bool work);
    // A layer, linetype or text style name of the system in the work language of that index
    // (tables tbl_LayerNames, tbl_LinetypeNames, tbl_StyleNames); the name itself when missing.
    CString getTableLangName(const CString& table, const CString& name, int workLanguage) const;

    // Runs a query into the reader's result, in place of what an earlier query left (a caller that
    // ran out of memory before it cleared it); the caller clears it.
    bool runQuery(const CString& sql, SqlValues values = {});
    const SqlTableResult& queryResult() const { return result_; }
    void clearQuery() { result_.clear(); }

private:
    // The (source, translation) pairs of a translation table in one language.
    struct Translations {
        SqlTableResult pairs;
        bool loaded = false;
    };
    bool loadLanguages(const CString& table, CStringArray& names, CStringArray* secondTexts);
    bool loadTranslations(const CString& table, const CString& language, Translations& translations) const;
    // One text cell by single-row query; `fallback` when the query does not give exactly one cell.
    CString singleCell(const CString& sql, SqlValues values, const CString& fallback) const;

    SqliteDatabase db_;
    int applLanguage_ = 0;
    int workLanguage_ = 0;
    CStringArray applLanguages_;
    CStringArray applLanguageTexts_;
    CStringArray workLanguages_;
    SqlTableResult result_;
    SqlTableResult dialog_;
    Translations applTranslations_;
    Translations workTranslations_;
};

// A number of a text address: at least three digits, zeros in front (7 -> 007).
CString textAddress(int number);
