/*
 * Turns the PO files of the locale folders into one list of messages, in the order of the English
 * files and their entries. The first locale defines the messages, with the PO comments read as
 * directives; the entries of the other locales are then attached by key, and a last pass looks for
 * gaps. The definitions must therefore be complete before any translation is read. Mistakes in the
 * catalogues go into the caller's list and reading carries on, but a fatal syntax error throws.
 * The gettext handlers reach that list through a pointer that they share.
 */
#include "tools/text_compiler/catalogue.h"

#include "tools/text_compiler/utf8.h"

#include <gettext-po.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>

namespace texts {

namespace {

namespace fs = std::filesystem;

// One PO message: the key is its msgctxt, the English its msgid, the translation its msgstr, and
// the comments are the extracted ones, a line each.
struct Entry {
    std::string key;
    std::string english;
    std::string translation;
    std::string comments;
};

// The library's handlers take no context.
Errors* syntaxErrors = nullptr;

void reportSyntax(int severity, po_message_t /*message*/, const char* file, std::size_t line,
                  std::size_t /*column*/, int /*multiline*/, const char* text) {
    const std::string error =
        std::string(file != nullptr ? file : "") + ":" + std::to_string(line) + ": " + text;
    // The library requires that its handler does not return from a fatal error, hence the
    // exception. Lesser severities, warnings included, are collected as errors and reading goes
    // on.
    if (severity == PO_SEVERITY_FATAL_ERROR) {
        throw std::runtime_error(error);
    }
    syntaxErrors->push_back(error);
}

void reportSyntaxPair(int severity, po_message_t message, const char* file, std::size_t line,
                      std::size_t column, int multiline, const char* text, po_message_t /*other*/,
                      const char* /*file*/, std::size_t /*line*/, std::size_t /*column*/,
                      int /*multiline*/, const char* /*text*/) {
    reportSyntax(severity, message, file, line, column, multiline, text);
}

void readFile(const fs::path& path, std::vector<Entry>& entries, Errors& errors) {
    static constexpr po_xerror_handler kHandler{reportSyntax, reportSyntaxPair};
    // Must be set before the file is read, since the handlers write through it during the read.
    syntaxErrors = &errors;
    const std::unique_ptr<po_file, decltype(&po_file_free)> file(
        po_file_read(path.c_str(), &kHandler), po_file_free);
    if (!file) {
        errors.push_back(path.string() + ": cannot be read");
        return;
    }
    const std::unique_ptr<struct po_message_iterator, decltype(&po_message_iterator_free)> iterator(
        po_message_iterator(file.get(), nullptr), po_message_iterator_free);
    while (po_message_t message = po_next_message(iterator.get())) {
        const char* key = po_message_msgctxt(message);
        const std::string english = po_message_msgid(message);
        // The PO header has neither a context nor a msgid and is passed over in silence. Any other
        // message without a context is a mistake, because nothing could match it to its
        // translations.
        if (key != nullptr) {
            entries.push_back(
                {key, english, po_message_msgstr(message), po_message_extracted_comments(message)});
        } else if (!english.empty()) {
            errors.push_back(path.string() + ": \"" + english + "\" has no key");
        }
    }
}

std::vector<Entry> readLocale(const fs::path& folder, Errors& errors) {
    std::set<fs::path> files; // sorted, so that the ids do not depend on the file system
    std::error_code missing;
    // With the error code, a folder that does not exist gives an empty loop instead of an
    // exception. A regional variant may thus have no folder at all, while a language of its own
    // then has its messages reported as not translated.
    for (const fs::directory_entry& file : fs::directory_iterator(folder, missing)) {
        if (file.path().extension() == ".po") {
            files.insert(file);
        }
    }
    std::vector<Entry> entries;
    for (const fs::path& file : files) {
        readFile(file, entries, errors);
    }
    return entries;
}

// White space before an item is skipped, so "2, tr 1" gives "2" and "tr 1", repeated spaces count
// as one separator, and blank lines vanish when splitting at line ends. White space after an item
// stays, and a separator at the very end adds no empty item.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> items;
    std::istringstream stream(text);
    for (std::string item; std::getline(stream >> std::ws, item, separator);) {
        items.push_back(item);
    }
    return items;
}

// "LhsRow, LhsHeadline": the message must fit each, so the least room for its size counts.
void applyFields(Message& message, const std::string& names, Errors& errors) {
    for (const std::string& name : split(names, ',')) {
        const auto* field = std::ranges::find(design::kFields, name, &design::Field::name);
        if (field == std::end(design::kFields)) {
            errors.push_back(describe(message, 0, "there is no field " + name));
            continue;
        }
        design::Field& tightest = message.field;
        // The smallest character limit is tracked apart from the width, as it may belong to a
        // different field than the one with the least room. It is put back after that field has
        // been copied over.
        const int characters = tightest.name.empty()
                                   ? field->characters
                                   : std::min(tightest.characters, field->characters);
        // Compares width / size without dividing. Against a tightest field of 150 pixels at size
        // 10, one of 200 pixels at size 20 gives 200 * 10 = 2000 < 150 * 20 = 3000, so the wider
        // field is the tighter one. On a tie the earlier field stays.
        if (tightest.name.empty() || field->width * tightest.size < tightest.width * field->size) {
            tightest = *field;
        }
        tightest.characters = characters;
    }
}

// "2, tr 1, ru 3"
void applyValueLines(Message& message, const std::string& rules, Errors& errors) {
    for (const std::string& rule : split(rules, ',')) {
        const std::vector<std::string> words = split(rule, ' ');
        // Text that is no number becomes 0, which the checks below reject because lines count from
        // 1.
        const int line = std::atoi(words.back().c_str());
        const auto* locale = std::ranges::find(kLocales, words.front(), &Locale::name);
        if (line > 0 && words.size() == 1) {
            message.valueLine.fill(line);
        } else if (line > 0 && locale != kLocales.end()) {
            // Sets this locale alone. A regional variant does not take over the line given for its
            // parent.
            message.valueLine[locale - kLocales.begin()] = line;
        } else {
            errors.push_back(describe(message, 0, "bad value line \"" + rule + "\""));
        }
    }
}

Message defineMessage(const Entry& entry, Errors& errors) {
    Message message{.key = entry.key, .english = entry.english};
    message.texts.front() = widen(entry.english);
    bool hasNote = false;
    for (const std::string& comment : split(entry.comments, '\n')) {
        // The argument keeps the space after the colon, which split() skips. A comment without a
        // colon yields the whole comment, but the branches that use the argument all require one.
        const std::string argument = comment.substr(comment.find(':') + 1);
        if (comment.starts_with("field:")) {
            applyFields(message, argument, errors);
        } else if (comment.starts_with("value line:")) {
            applyValueLines(message, argument, errors);
        } else if (comment.starts_with("sample:")) {
            // The samples belong to the conversions in their order in the text, not counting %%.
            // Several sample comments add up.
            std::ranges::transform(split(argument, ','), std::back_inserter(message.samples),
                                   widen);
        } else if (comment == "shared") {
            message.shared = true;
        } else {
            hasNote = true;
        }
    }
    // Without a known field there is no width to set the text to. The message stays in the list,
    // so that its translations still find their key, but compile() does not typeset it.
    if (message.field.name.empty()) {
        errors.push_back(describe(message, 0, "names no field"));
    }
    if (!hasNote) {
        errors.push_back(describe(message, 0, "has no note for translators"));
    }
    return message;
}

// The first check that applies decides, so an entry yields one error at most. An empty translation
// leaves the text unset, which lets a regional variant fall back and makes readCatalogues() report
// any other language.
void addTranslation(Message& message, std::size_t language, const Entry& entry, Errors& errors) {
    if (entry.english != message.english) {
        errors.push_back(describe(message, language, "translates an older English wording"));
    } else if (message.shared) {
        errors.push_back(describe(message, language, "is shared and takes no translation"));
    } else if (message.texts[language]) {
        errors.push_back(describe(message, language, "is translated twice"));
    } else if (!entry.translation.empty()) {
        message.texts[language] = widen(entry.translation);
    }
}

} // namespace

std::vector<Message> readCatalogues(const std::string& folder, Errors& errors) {
    std::vector<Message> messages;
    std::map<std::string, std::size_t> indexByKey;
    for (const Entry& entry : readLocale(fs::path(folder) / kLocales.front().name, errors)) {
        // The index is the size of the list before the message is added. For a key that is already
        // there emplace() changes nothing, so the first definition stands and the second is
        // reported.
        if (indexByKey.emplace(entry.key, messages.size()).second) {
            messages.push_back(defineMessage(entry, errors));
        } else {
            errors.push_back(describe({.key = entry.key}, 0, "is defined twice"));
        }
    }
    // Language 0 is the English that defined the messages, so translations start at 1.
    for (std::size_t language = 1; language < kLocales.size(); ++language) {
        for (const Entry& entry : readLocale(fs::path(folder) / kLocales[language].name, errors)) {
            if (const auto index = indexByKey.find(entry.key); index != indexByKey.end()) {
                addTranslation(messages[index->second], language, entry, errors);
            } else {
                errors.push_back(describe({.key = entry.key}, language, "is not an English key"));
            }
        }
    }
    // A regional variant falls back to its parent; a language of its own must say everything.
    for (const Message& message : messages) {
        for (std::size_t language = 1; language < kLocales.size(); ++language) {
            if (!message.shared && !kLocales[language].parent && !message.texts[language]) {
                errors.push_back(describe(message, language, "is not translated"));
            }
        }
    }
    return messages;
}

std::string describe(const Message& message, std::size_t language, const std::string& what) {
    return message.key + " (" + std::string(kLocales[language].name) + "): " + what;
}

} // namespace texts
