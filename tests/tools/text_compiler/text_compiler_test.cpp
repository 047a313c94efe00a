/*
 * Runs message catalogues through the whole text compiler and reads the packed table back. A test
 * first collects entries with define() and translate(), then calls compile(), which writes them to
 * a temporary folder, reads, typesets and packs them. After that read() looks a text up in the
 * table that compile() left behind. Mistakes come back as a list of strings, so one run can check
 * several of them.
 */
#include "tests/support/temporary_folder.h"
#include "tools/text_compiler/table_writer.h"

#include <gmock/gmock.h>

// The catalogue library keeps a few bytes of every file that it has read.
extern "C" const char* __lsan_default_suppressions() { return "leak:libgettextpo"; }

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Catalogues in, and the packed table read back with the process's own decoder.
class TextCompiler : public testing::Test {
protected:
    // The English text is the message id and its own translation stays empty. The comments go out
    // as extracted comment lines, so a further "\n#. " inside them starts another one, as in
    // "field: LhsLine\n#. shared".
    void define(const std::string& key, const std::string& english, const std::string& comments) {
        mCatalogues["en_GB"] += "#. " + comments + "\n#. A note.\n" + entry(key, english, "");
    }

    // The English text is repeated here because a translation is matched against it: a different
    // wording is reported as translating an older text.
    void translate(const std::string& locale, const std::string& key, const std::string& english,
                   const std::string& text) {
        mCatalogues[locale] += entry(key, english, text);
    }

    // Every message gets a field of the test's own, so that the design may change its fields.
    // Most tests translate only the languages that they look at.
    texts::Errors compile(int lines = 1, bool untranslatedAllowed = true) {
        // The folder lives until the end of this call, which is long enough, since the texts are
        // taken into messages before packing.
        const TemporaryFolder folder;
        for (const auto& [locale, entries] : mCatalogues) {
            folder.write(locale + "/test.po", kHeader + entries);
        }
        texts::Errors errors;
        texts::Typesetter typesetter;
        std::vector<texts::TypesetMessage> messages;
        for (texts::Message& message : texts::readCatalogues(folder.path(), errors)) {
            // Replaces whatever field the catalogue names, so line breaking depends on these sizes
            // and on the lines that the test asks for.
            message.field = {.name = "Test", .size = 27, .width = 240, .lines = lines};
            messages.push_back(typesetter.set(message, errors));
        }
        // Packs even if there were errors, so a test should assert an empty list before it trusts
        // what read() returns.
        mTable = texts::pack(messages);
        // Dropped by the end of the message, so other errors of the same key and language remain.
        if (untranslatedAllowed) {
            std::erase_if(errors, [](const std::string& error) {
                return error.ends_with(": is not translated");
            });
        }
        return errors;
    }

    // The capacity counts the terminator: with 4 only three characters of a text come back, with 1
    // an empty string. A key that is not in the table makes at() throw.
    std::wstring read(const std::string& key, Language language, int line = 0,
                      std::size_t capacity = 30) const {
        u32 id = mTable.ids.at(key);
        for (int skipped = 0; skipped < line; ++skipped) {
            id = text_format::nextEntry(mTable.bytes, id);
        }
        // Filled with a visible character, so the terminator in the result has to come from
        // readText() and not from the buffer.
        std::vector<wchar_t> out(capacity, L'#');
        EXPECT_EQ(text_format::readText(mTable.bytes, id, static_cast<u8>(language), out),
                  text_format::kTextWritten);
        return out.data();
    }

    texts::PackedTable mTable;

private:
    // The entry with the empty id is the catalogue's header. Its charset tells the reader to take
    // the texts as UTF-8.
    static constexpr const char* kHeader =
        "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n";

    // The key travels as the message context. Texts are inserted unescaped, so a "\\n" in a test
    // reaches the catalogue as an escape and is read as a line break.
    static std::string entry(const std::string& key, const std::string& english,
                             const std::string& text) {
        return "msgctxt \"" + key + "\"\nmsgid \"" + english + "\"\nmsgstr \"" + text + "\"\n\n";
    }

    std::map<std::string, std::string> mCatalogues;
};

TEST_F(TextCompiler, EveryScriptSurvivesPackingAndVariantsFallBack) {
    define("Settings", "Settings", "field: LhsLine");
    translate("fr", "Settings", "Settings", "Réglages");
    translate("pl", "Settings", "Settings", "Światła");
    translate("ru", "Settings", "Settings", "Меню 2");
    translate("ar", "Settings", "Settings", "الإعدادات 2");
    translate("zh_TW", "Settings", "Settings", "設定");
    translate("nb", "Settings", "Settings", "Innstillinger");
    ASSERT_THAT(compile(), IsEmpty());

    EXPECT_EQ(read("Settings", Language::EnglishUk), L"Settings");
    // No catalogue exists for this variant, so it shows the British text, just as Canadian French
    // below shows the French one.
    EXPECT_EQ(read("Settings", Language::EnglishUs), L"Settings");
    EXPECT_EQ(read("Settings", Language::FrenchCanada), L"Réglages");
    EXPECT_EQ(read("Settings", Language::Polish), L"Światła");
    EXPECT_EQ(read("Settings", Language::Russian), L"Меню 2");
    EXPECT_EQ(read("Settings", Language::Arabic), L"الإعدادات 2");
    EXPECT_EQ(read("Settings", Language::ChineseTraditional), L"設定");
    EXPECT_EQ(read("Settings", Language::Norwegian), L"Innstillinger");

    EXPECT_EQ(read("Settings", Language::Polish, 0, 4), L"Świ");
    EXPECT_EQ(read("Settings", Language::FrenchCanada, 0, 1), L"");
}

TEST_F(TextCompiler, OnlyARegionalVariantMayLackATranslation) {
    define("Settings", "Settings", "field: LhsLine");
    // A shared text needs no translation, so this key must not appear among the errors although no
    // language translates it.
    define("Kph", "km/h", "field: LhsLine\n#. shared");
    // Translates into each language that has no parent to fall back on, apart from English itself
    // and Czech. Czech must then be the one complaint.
    for (const texts::Locale& locale : texts::kLocales) {
        if (!locale.parent && locale.name != "en_GB" && locale.name != "cs") {
            translate(std::string(locale.name), "Settings", "Settings", "Menu");
        }
    }
    EXPECT_THAT(compile(1, false), ElementsAre("Settings (cs): is not translated"));
}

TEST_F(TextCompiler, SharedTextsExistOnceForAllLanguages) {
    define("Kph", "km/h", "field: LhsLine\n#. shared");
    ASSERT_THAT(compile(), IsEmpty());

    EXPECT_LE(mTable.ids.at("Kph"), text_format::kLastSharedId);
    EXPECT_EQ(read("Kph", Language::Norwegian), L"km/h");
    // The test does not define this key: the table brings it along, as a single space.
    EXPECT_EQ(read("Blank", Language::Czech), L" ");
}

TEST_F(TextCompiler, ReferencesReachBeyondSixteenBits) {
    for (int number = 0; number < 1000; ++number) {
        define("Key" + std::to_string(number), "Text " + std::to_string(number), "field: LhsLine");
    }
    ASSERT_THAT(compile(), IsEmpty());

    // Makes sure that the last id really exceeds 16 bits, without which the read below would prove
    // nothing.
    ASSERT_GT(mTable.ids.at("Key999"), 0xFFFFU);
    EXPECT_EQ(read("Key999", Language::Danish), L"Text 999");
}

TEST_F(TextCompiler, BreaksIntoBalancedLinesAndKeepsExplicitBreaks) {
    define("Oil", "Low engine oil pressure now", "field: LhsLine");
    // Two breaks in a row ask for an empty line in the middle.
    translate("de", "Oil", "Low engine oil pressure now", "Öl\\n\\nprüfen");
    translate("it", "Oil", "Low engine oil pressure now", "Olio");
    translate("nl", "Oil", "Low engine oil pressure now", "Olietemperatuur -20°C/onvoldoende");
    ASSERT_THAT(compile(3), IsEmpty());

    const auto linesIn = [&](Language language) {
        return std::vector{read("Oil", language, 0), read("Oil", language, 1),
                           read("Oil", language, 2)};
    };
    // An unused line reads as a single space. Two lines of three start at the top, with 14 and 12
    // characters here, while a single line, as in Italian, goes to the middle.
    EXPECT_THAT(linesIn(Language::EnglishUs),
                ElementsAre(L"Low engine oil", L"pressure now", L" "));
    EXPECT_THAT(linesIn(Language::German), ElementsAre(L"Öl", L" ", L"prüfen"));
    EXPECT_THAT(linesIn(Language::Italian), ElementsAre(L" ", L"Olio", L" "));
    // The break falls on the space, and neither the minus sign nor the slash is taken as a place
    // to break.
    EXPECT_THAT(linesIn(Language::Dutch),
                ElementsAre(L"Olietemperatuur", L"-20°C/onvoldoende", L" "));
}

TEST_F(TextCompiler, NamesKeyAndLanguageOfEveryMistake) {
    const std::string english = "Off in\\n%lu s";
    define("Off", english, "field: LhsLine\n#. value line: 2, tr 1");
    // One word that is too wide for the field and has no space to break at.
    translate("de", "Off", english, "Motorabschaltautomatikverzögerung %lu");
    translate("it", "Off", english, "Tra\\n%ls s");
    translate("fr", "Off", english, "ᚠ\\n%lu s");
    translate("es", "Off", "Older wording", "En\\n%lu s");
    translate("tr", "Off", english, "Kapanma\\n%lu sn");
    // "On" is not defined in English, so there is nothing that this could translate.
    translate("nl", "On", english, "Aan");

    // The matcher wants exactly these six, so an additional complaint about one of the entries
    // would fail the test too.
    EXPECT_THAT(compile(2),
                testing::UnorderedElementsAre(HasSubstr("Off (de): \"Motorabschalt"),
                                              HasSubstr("Off (it): its conversions differ"),
                                              HasSubstr("Off (fr): the fonts lack \"ᚠ\""),
                                              HasSubstr("Off (es): translates an older"),
                                              HasSubstr("Off (tr): the value belongs on line 1"),
                                              HasSubstr("On (nl): is not an English key")));
}

} // namespace
